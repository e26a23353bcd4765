#pragma once
// The data of a drag that a control started: marked with the library's own
// MIME type and naming the control's widget, so that a drop in this process
// finds its source from the data alone, whoever delivers the drop event.
#include <QMimeData>
#include <QPointer>

class QDropEvent;

namespace kiv {

class TKivControl;
class TKivControlWidget;

class TControlDragData : public QMimeData {
 public:
  explicit TControlDragData(TKivControlWidget* Source);

  // The control a drop came from when it is one of this process's: named by
  // the data, else by the platform; null for a drag from elsewhere.
  static TKivControl* SourceOf(const QDropEvent& Event);

 private:
  QPointer<TKivControlWidget> FSource;  // cleared should the widget go
};

}  // namespace kiv
