#include "navigator/NavigatorBinding.h"

#include <utility>

#include "kiv/navigator/TreeNavigator.h"
#include "kiv/tree/Tree.h"
#include "kiv/tree/paint/TreeAfterDrawEvent.h"

namespace kiv {

TNavigatorBinding::TNavigatorBinding(TTreeNavigator& Navigator, TCustomTree& Tree)
    : FNavigator(Navigator), FTree(Tree) {
  FTree.AddListener(this);
}

TNavigatorBinding::~TNavigatorBinding() { FTree.RemoveListener(this); }

void TNavigatorBinding::ReceiveEvent(TKivEvent& Event) {
  if (dynamic_cast<TKivScrollEvent*>(&Event) || dynamic_cast<TKivZoomEvent*>(&Event)) {
    FNavigator.Reposition();
    return;
  }
  if (!dynamic_cast<TTreeAfterDrawEvent*>(&Event) || FTree.Printing()) return;
  // The tree's first paint measured the diagram; later paints place the
  // frame when the view changed size (and, zoomed, its start).
  if (FNavigator.BackImage().IsEmpty())
    FNavigator.RefreshTreeMap();
  else if (std::exchange(FPaintedView, FTree.ChartBounds()) != FTree.ChartBounds())
    FNavigator.Reposition();
}

}  // namespace kiv
