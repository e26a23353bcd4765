#pragma once
// TChartSignals: the Qt face of a chart's drawing events. Chart->Signals()
// makes it on first call; the chart owns it.
#include "kiv/panel/control/KivPanelSignals.h"

namespace kiv {

/// Qt signals for a chart's drawing moments, any number of slots each
/// (beside the scroll and zoom signals every panel has).
///
/// Order: the chart's On… slot runs first, then the signal, whose slots run
/// in the order they were connected.
class TChartSignals : public TKivPanelSignals {
  Q_OBJECT

 public:
  using TKivPanelSignals::TKivPanelSignals;

 Q_SIGNALS:
  void beforeDrawChart();
  void beforeDrawAxes();
  void beforeDrawSeries();
  void afterDraw();
};

}  // namespace kiv
