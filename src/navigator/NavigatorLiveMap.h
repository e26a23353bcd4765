#pragma once
// Keeps a navigator's map in step with edits of its tree: it collects the
// areas the tree reports as changed and, a short pause after the last edit,
// has the navigator redraw them (or the whole map when the diagram's size
// changed).
#include <QTimer>
#include <vector>

#include "kiv/panel/control/KivPanelEvents.h"
#include "kiv/platform/KivTypes.h"

namespace kiv {

class TCustomTree;
class TTreeNavigator;

/// Keeps a navigator's map up to date with its tree's edits, region by region.
class TNavigatorLiveMap final : public IKivEventListener {
 public:
  // Pause after the last edit before the map is redrawn.
  static constexpr int PauseMilliseconds = 40;

  // Listens to Tree until destroyed.
  TNavigatorLiveMap(TTreeNavigator& Navigator, TCustomTree& Tree);
  ~TNavigatorLiveMap() override;
  TNavigatorLiveMap(const TNavigatorLiveMap&) = delete;
  TNavigatorLiveMap& operator=(const TNavigatorLiveMap&) = delete;

  void ReceiveEvent(TKivEvent& Event) override;
  // Lays out pending edits and redraws what they touched, now.
  void Flush();

 private:
  TTreeNavigator& FNavigator;
  TCustomTree& FTree;
  QTimer FPause;
  std::vector<TRectF> FAreas;
  // A layout found that anything may have changed, or the diagram's size did.
  bool FWhole = false;
  // The diagram's bounds after the last layout.
  TRectF FTotal;
};

}  // namespace kiv
