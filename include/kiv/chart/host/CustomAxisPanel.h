#pragma once
// TCustomAxisPanel: the panel of a chart as a host of tools. It runs the
// chart's drawing pass, telling its tools of each moment of it, and passes
// mouse, key, wheel and drag input to them before it handles the input
// itself. Series, axes and walls are not drawn by this library: a chart
// without series draws its panel background and its tools.
#include <functional>
#include <memory>

#include "kiv/chart/host/ChartSignals.h"
#include "kiv/chart/host/ChartToolTypes.h"
#include "kiv/chart/host/ChartTools.h"
#include "kiv/chart/parts/ChartParts.h"
#include "kiv/panel/control/KivPanelExtended.h"

namespace kiv {

class TKivCustomTool;

class TCustomAxisPanel : public TCustomKivPanelExtended {
  KIV_PERSISTENT(TCustomAxisPanel)

 public:
  explicit TCustomAxisPanel(TComponent* AOwner);
  // Destroys the tools and animations in its lists.
  ~TCustomAxisPanel() override;

  // The drawing pass: background, then the chart's moments in order, each
  // told to the tools; the tools draw over everything at tceAfterDraw.
  void DrawContent(const TRectF& UserRect) override;

  // Every active tool, then every active animation, in list order, handles
  // the moment; nothing stops this.
  void NotifyTools(TToolChartEvent Event);

  TChartTools& Tools() { return *FTools; }
  const TChartTools& Tools() const { return *FTools; }
  TChartAnimations& Animations() { return *FAnimations; }
  const TChartAnimations& Animations() const { return *FAnimations; }

  // ---- parts and switches ----
  TChartAxes& Axes() { return FAxes; }
  bool AxisVisible() const { return FAxisVisible; }
  void SetAxisVisible(bool Value) { UpdateProperty(FAxisVisible, Value); }
  // Axes drawn before the series, else after them.
  bool AxisBehind() const { return FAxisBehind; }
  void SetAxisBehind(bool Value) { UpdateProperty(FAxisBehind, Value); }
  bool View3DWalls() const { return FView3DWalls; }
  void SetView3DWalls(bool Value) { UpdateProperty(FView3DWalls, Value); }
  // Depth of the 3D view, in percent.
  int Chart3DPercent() const { return FChart3DPercent; }
  void SetChart3DPercent(int Value) { UpdateProperty(FChart3DPercent, Value); }

  TKivPanelNotifyEvent OnBeforeDrawChart;
  TKivPanelNotifyEvent OnBeforeDrawAxes;
  TKivPanelNotifyEvent OnBeforeDrawSeries;
  TKivPanelNotifyEvent OnAfterDraw;

  // The chart's Qt face, made on the first call and owned by the chart: a
  // signal for each event, emitted right after the event's On… slot.
  TChartSignals& Signals();

 protected:
  std::unique_ptr<TKivPanelSignals> CreateSignals() const override;
  void MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) override;
  void MouseMove(TShiftState Shift, float X, float Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y) override;
  void DoMouseLeave() override;
  void MouseWheel(TShiftState Shift, int WheelDelta, bool& Handled) override;
  void KeyDown(int& Key, char16_t& KeyChar, TShiftState Shift) override;
  void KeyUp(int& Key, char16_t& KeyChar, TShiftState Shift) override;
  void DragOver(const TDragObject& Data, TPointF Point, TDragOperation& Operation) override;
  void DragDrop(const TDragObject& Data, TPointF Point) override;

 private:
  friend class TKivCustomTool;
  // A tool joins the list of its kind, and leaves whichever list holds it.
  void ListTool(TKivCustomTool& Tool);
  void UnlistTool(const TKivCustomTool& Tool);

  // Calls Handle for every active tool, then every active animation, in list
  // order; with StopOnCancel the first one that sets CancelMouse ends the
  // round. True when one did. A tool that leaves the lists meanwhile is
  // skipped.
  bool SendToTools(const std::function<void(TKivCustomTool&)>& Handle, bool StopOnCancel);
  // Tools first: true when one of them claimed the mouse action.
  bool ToolsClaimMouse(TToolMouseKind Kind, TMouseButton Button, TShiftState Shift, int X, int Y);
  // The axes' step of the pass, before or after the series.
  void DrawAxesStep();
  // The zoom drag's moving corner follows the mouse within the zoom's
  // direction and aspect ratio.
  void MoveZoomCorner(int X, int Y);
  // A zoom drag long enough zooms in, or out when it went back.
  void FinishZoomDrag();

  std::unique_ptr<TChartTools> FTools;
  std::unique_ptr<TChartAnimations> FAnimations;
  TChartAxes FAxes;
  bool FAxisBehind = true;
  bool FAxisVisible = true;
  bool FView3DWalls = true;
  int FChart3DPercent = 15;
};

}  // namespace kiv
