// The navigator's live map: edits of the tree reach the map region by region,
// once per burst.
#include "navigator/NavigatorLiveMap.h"

#include <algorithm>
#include <utility>

#include "kiv/navigator/TreeNavigator.h"
#include "kiv/tree/Tree.h"
#include "kiv/tree/paint/TreeChangeEvents.h"
#include "tree/paint/TreePaintIndex.h"

namespace kiv {

TNavigatorLiveMap::TNavigatorLiveMap(TTreeNavigator& Navigator, TCustomTree& Tree)
    : FNavigator(Navigator), FTree(Tree) {
  FPause.setSingleShot(true);
  FPause.setInterval(PauseMilliseconds);
  QObject::connect(&FPause, &QTimer::timeout, [this] { Flush(); });
  FTree.AddListener(this);
}

TNavigatorLiveMap::~TNavigatorLiveMap() { FTree.RemoveListener(this); }

void TNavigatorLiveMap::ReceiveEvent(TKivEvent& Event) {
  if (dynamic_cast<TTreeEditedEvent*>(&Event)) {
    FPause.start();
    return;
  }
  auto* LaidOut = dynamic_cast<TTreeLaidOutEvent*>(&Event);
  // The navigator's own passes draw whatever they lay out.
  if (!LaidOut || FNavigator.IRefreshing) return;
  const TKivSize Size{std::max(0.0f, LaidOut->Total.Right), std::max(0.0f, LaidOut->Total.Bottom)};
  FWhole = FWhole || LaidOut->All || Size != FNavigator.IMapDiagram;
  FTotal = LaidOut->Total;
  if (!FWhole) FAreas.insert(FAreas.end(), LaidOut->Areas.begin(), LaidOut->Areas.end());
  FPause.start();
}

void TNavigatorLiveMap::Flush() {
  FPause.stop();
  FTree.PaintIndex().Update();
  const std::vector<TRectF> Areas = std::exchange(FAreas, {});
  if (std::exchange(FWhole, false)) {
    // The map takes its scale from the total bounds, which otherwise only
    // the tree's next paint would bring up to date.
    const TRectF& Was = FTree.TotalBounds();
    FTree.SetTotalBounds({std::min(Was.Left, FTotal.Left), std::min(Was.Top, FTotal.Top),
                          std::max(0.0f, FTotal.Right), std::max(0.0f, FTotal.Bottom)});
    FNavigator.RefreshTreeMap();
    FNavigator.Reposition();
  } else if (!Areas.empty())
    FNavigator.RedrawMapAreas(Areas);
}

}  // namespace kiv
