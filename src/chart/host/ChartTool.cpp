// TKivCustomTool: joining and leaving a chart's lists; handlers that do nothing.
#include "kiv/chart/host/ChartTool.h"

#include "kiv/chart/host/CustomAxisPanel.h"
#include "kiv/component/ClassBuilder.h"

namespace kiv {

const TClassInfo& TKivCustomTool::StaticClassInfo() {
  static const TClassInfo Info{"TKivCustomTool", &TCustomChartElement::StaticClassInfo(), {}, {}};
  return Info;
}

TKivCustomTool::TKivCustomTool(TComponent* AOwner) : TCustomChartElement(AOwner) {}

// The base destructor would not reach this class's list handling.
TKivCustomTool::~TKivCustomTool() { TKivCustomTool::SetParentChart(nullptr); }

// Moves the tool between charts in a fixed order: the old chart unlists it first, then the base
// setter records the new parent, and only then does the new chart list it. ListTool therefore
// sorts it into tools or animations after the parent has changed. Passing the current chart
// returns at once, so a tool is never listed twice.
void TKivCustomTool::SetParentChart(TCustomAxisPanel* Value) {
  TCustomAxisPanel* Old = ParentChart();
  if (Value == Old) return;
  if (Old) {
    Old->UnlistTool(*this);
    // The old chart is invalidated only when the tool leaves for no chart at all, not when it
    // moves to another one.
    if (!Value) Old->Invalidate();
  }
  TCustomChartElement::SetParentChart(Value);
  if (Value) Value->ListTool(*this);
}

// Each handler ignores its arguments and does nothing, and both descriptions are empty strings.
void TKivCustomTool::HandleChartEvent(TToolChartEvent) {}
void TKivCustomTool::HandleMouse(TToolMouseKind, TMouseButton, TShiftState, int, int) {}
void TKivCustomTool::HandleDragDrop(bool, const TDragObject&, TPointF, TDragOperation&) {}
void TKivCustomTool::HandleKey(TToolKeyKind, int, TShiftState, char16_t) {}
void TKivCustomTool::HandleWheel(TToolMouseKind, int, int, int) {}
QString TKivCustomTool::Description() const { return {}; }
QString TKivCustomTool::LongDescription() const { return {}; }

}  // namespace kiv
