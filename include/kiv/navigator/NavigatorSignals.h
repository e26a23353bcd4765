#pragma once
// TNavigatorSignals: the Qt face of a navigator's events. Navigator->Signals()
// makes it on first call; the navigator owns it.
#include "kiv/chart/host/ChartSignals.h"

namespace kiv {

/// Qt signals for a navigator's events, any number of slots each (beside
/// the chart's and the panel's).
///
/// Order: the navigator's On… slot runs first, then the signal, whose slots
/// run in the order they were connected.
class TNavigatorSignals : public TChartSignals {
  Q_OBJECT

 public:
  using TChartSignals::TChartSignals;

 Q_SIGNALS:
  // The frame was dragged or resized, or the map clicked, and the tree's
  // view followed (after OnSelectionMoved).
  void frameMoved();
  // A new map went into the back image (after OnMapRendered).
  void mapRendered();
  // Edited areas were redrawn into the map (after OnMapUpdated).
  void mapUpdated();
};

}  // namespace kiv
