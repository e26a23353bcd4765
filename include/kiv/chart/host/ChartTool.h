#pragma once
// TKivCustomTool: an object that draws over a chart at fixed moments of its
// drawing pass and receives the chart's mouse, key, wheel and drag input.
// A tool belongs to at most one chart and is listed once in its Tools.
#include <QString>

#include "kiv/chart/host/ChartElement.h"
#include "kiv/chart/host/ChartToolTypes.h"
#include "kiv/platform/KivDrag.h"
#include "kiv/platform/KivInput.h"

namespace kiv {

class TKivCustomTool : public TCustomChartElement {
  KIV_PERSISTENT(TKivCustomTool)

 public:
  explicit TKivCustomTool(TComponent* AOwner);
  // Leaves its chart's list.
  ~TKivCustomTool() override;

  // Leaves the list of the chart it had (repainting that chart when the new
  // value is none) and joins the new chart's list; the same chart again
  // changes nothing.
  void SetParentChart(TCustomAxisPanel* Value) override;

  // ---- virtual operations ----
  virtual void HandleChartEvent(TToolChartEvent Event);
  // A tool stops the rest of the handling of this one event by setting the
  // chart's CancelMouse.
  virtual void HandleMouse(TToolMouseKind Kind, TMouseButton Button, TShiftState Shift, int X, int Y);
  // Over (Dropped false: Operation may be set to accept) or dropped at Point.
  virtual void HandleDragDrop(bool Dropped, const TDragObject& Data, TPointF Point,
                              TDragOperation& Operation);
  virtual void HandleKey(TToolKeyKind Kind, int Key, TShiftState Shift, char16_t KeyChar);
  // Kind is tmkUp for a wheel turned away from the user, else tmkDown; X
  // and Y are the mouse position in local pixels.
  virtual void HandleWheel(TToolMouseKind Kind, int WheelDelta, int X, int Y);
  // Short and long names of the tool class, as a tool gallery shows them.
  virtual QString Description() const;
  virtual QString LongDescription() const;
  // An animation is listed in its chart's Animations instead of its Tools.
  virtual bool IsAnimation() const { return false; }
};

}  // namespace kiv
