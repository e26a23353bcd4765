#pragma once
// Keeps a navigator bound with Bind in step with its tree through the tree's
// broadcasts, leaving the tree's event slots to the host: the map is drawn
// after the tree's first paint when it could not be drawn at binding, and
// the frame is placed again when the tree scrolls, zooms or paints a view of
// another size.
#include "kiv/panel/control/KivPanelEvents.h"
#include "kiv/platform/KivTypes.h"

namespace kiv {

class TCustomTree;
class TTreeNavigator;

/// Follows a tree's paints, scrolls and zooms for its navigator.
class TNavigatorBinding final : public IKivEventListener {
 public:
  // Listens to Tree until destroyed.
  TNavigatorBinding(TTreeNavigator& Navigator, TCustomTree& Tree);
  ~TNavigatorBinding() override;
  TNavigatorBinding(const TNavigatorBinding&) = delete;
  TNavigatorBinding& operator=(const TNavigatorBinding&) = delete;

  void ReceiveEvent(TKivEvent& Event) override;

 private:
  TTreeNavigator& FNavigator;
  TCustomTree& FTree;
  // The tree's drawing area at its last paint, which the frame shows.
  TRectF FPaintedView;
};

}  // namespace kiv
