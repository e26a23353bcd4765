// TCustomAxisPanel: construction, the tool lists and the drawing pass.
#include "kiv/chart/host/CustomAxisPanel.h"

#include "kiv/canvas/contract/Canvas3D.h"
#include "kiv/chart/host/ChartTool.h"
#include "kiv/component/ClassBuilder.h"
#include "kiv/panel/zoom/KivZoom.h"
#include "panel/control/PanelScope.h"

namespace kiv {

const TClassInfo& TCustomAxisPanel::StaticClassInfo() {
  using T = TCustomAxisPanel;
  static const TClassInfo Info =
      TClassBuilder<T>("TCustomAxisPanel", &TCustomKivPanelExtended::StaticClassInfo())
          .Boolean("AxisBehind", &T::AxisBehind, &T::SetAxisBehind,
                   [](const T& C) { return !C.AxisBehind(); })
          .Boolean("AxisVisible", &T::AxisVisible, &T::SetAxisVisible,
                   [](const T& C) { return !C.AxisVisible(); })
          .Integer(
              "Chart3DPercent", &T::Chart3DPercent, &T::SetChart3DPercent,
              [](const T& C) { return C.Chart3DPercent() != 15; }, 0, 100)
          .Boolean("View3DWalls", &T::View3DWalls, &T::SetView3DWalls,
                   [](const T& C) { return !C.View3DWalls(); })
          .Build();
  return Info;
}

TCustomAxisPanel::TCustomAxisPanel(TComponent* AOwner)
    : TCustomKivPanelExtended(AOwner),
      FTools(std::make_unique<TChartTools>(*this)),
      FAnimations(std::make_unique<TChartAnimations>(*this)),
      FAxes([this] { return FAxisVisible; }, [this](bool Value) { SetAxisVisible(Value); }) {
  // Nothing repaints while the chart is being built; the chart turns it on.
  SetAutoRepaint(false);
}

TCustomAxisPanel::~TCustomAxisPanel() {
  BeginDestruction();
  // The tools leave the lists one by one; nothing of that needs a repaint.
  SetAutoRepaint(false);
  FAnimations->Clear();
  FTools->Clear();
}

// ---- tool lists ----

void TCustomAxisPanel::ListTool(TKivCustomTool& Tool) {
  TChartTools& List = Tool.IsAnimation() ? static_cast<TChartTools&>(*FAnimations) : *FTools;
  List.Append(&Tool);
}

void TCustomAxisPanel::UnlistTool(const TKivCustomTool& Tool) {
  FTools->Remove(&Tool);
  static_cast<TChartTools&>(*FAnimations).Remove(&Tool);
}

bool TCustomAxisPanel::SendToTools(const std::function<void(TKivCustomTool&)>& Handle, bool StopOnCancel) {
  for (const TChartTools* List :
       {static_cast<const TChartTools*>(FTools.get()), static_cast<const TChartTools*>(FAnimations.get())}) {
    // A tool may add or remove tools while it handles the call.
    const std::vector<TKivCustomTool*> Listed = List->List();
    for (TKivCustomTool* Tool : Listed) {
      if (List->IndexOf(Tool) < 0 || !Tool->Active()) continue;
      Handle(*Tool);
      if (StopOnCancel && CancelMouse()) return true;
    }
  }
  return false;
}

TChartSignals& TCustomAxisPanel::Signals() {
  return static_cast<TChartSignals&>(TCustomKivPanelExtended::Signals());
}

std::unique_ptr<TKivPanelSignals> TCustomAxisPanel::CreateSignals() const {
  return std::make_unique<TChartSignals>();
}

void TCustomAxisPanel::NotifyTools(TToolChartEvent Event) {
  SendToTools([Event](TKivCustomTool& Tool) { Tool.HandleChartEvent(Event); }, false);
}

// ---- drawing ----

namespace {

// The On… slot, then the signal.
void Fire(const TKivPanelNotifyEvent& Event, TCustomAxisPanel* Sender, void (TChartSignals::*Signal)()) {
  if (Event) Event(Sender);
  // A chart makes its face as a TChartSignals (TCustomAxisPanel::CreateSignals).
  if (auto* Signals = static_cast<TChartSignals*>(Sender->SignalsIfAny())) emit(Signals->*Signal)();
}

}  // namespace

void TCustomAxisPanel::DrawContent(const TRectF& UserRect) {
  const bool KeepAutoRepaint = AutoRepaint();
  SetAutoRepaint(false);
  TScopeExit RestoreAutoRepaint([&] { SetAutoRepaint(KeepAutoRepaint); });
  TCanvas3D& C = Canvas();
  if (!C.SupportsFullRotation()) PaintPanel(UserRect);
  NotifyTools(tceAfterBackground);
  Fire(OnBeforeDrawChart, this, &TChartSignals::beforeDrawChart);
  // Without series there is nothing to prepare, no room for axes, legend or
  // titles to take and no walls to draw: only the projection is set up.
  C.Projection(100, ChartBounds(), ChartBounds());
  if (FAxisBehind) DrawAxesStep();
  NotifyTools(tceBeforeSeries);
  Fire(OnBeforeDrawSeries, this, &TChartSignals::beforeDrawSeries);
  NotifyTools(tceAfterSeries);
  if (!FAxisBehind) DrawAxesStep();
  if (Zoom().Active()) DrawZoomRectangle();
  NotifyTools(tceAfterDraw);
  C.ResetState();
  Fire(OnAfterDraw, this, &TChartSignals::afterDraw);
}

void TCustomAxisPanel::DrawAxesStep() {
  NotifyTools(tceBeforeAxes);
  if (FAxisVisible) Fire(OnBeforeDrawAxes, this, &TChartSignals::beforeDrawAxes);
}

}  // namespace kiv
