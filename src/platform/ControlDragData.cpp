// TControlDragData: what a control puts on the platform's drag, and how a
// drop finds the control it came from.
#include "platform/ControlDragData.h"

#include <QDropEvent>

#include "platform/KivControlWidget.h"

namespace kiv {

namespace {

constexpr char ControlDragMimeType[] = "application/x-kiv-control";

}  // namespace

TControlDragData::TControlDragData(TKivControlWidget* Source) : FSource(Source) {
  setData(ControlDragMimeType, {});
}

TKivControl* TControlDragData::SourceOf(const QDropEvent& Event) {
  if (const auto* Mine = dynamic_cast<const TControlDragData*>(Event.mimeData()))
    return Mine->FSource ? Mine->FSource->Control() : nullptr;
  return TKivControlWidget::ControlOf(Event.source());
}

}  // namespace kiv
