#pragma once
// Events a tree broadcasts to its listeners when its diagram changes, for
// views that mirror the diagram (a navigator's map).
#include <vector>

#include "kiv/panel/control/KivPanelEvents.h"
#include "kiv/platform/KivTypes.h"

namespace kiv {

// The first change since the last layout: what it touched is known once the
// tree lays out again (TTreeLaidOutEvent), at its next paint or hit test or
// when PaintIndex().Update() is called.
class TTreeEditedEvent : public TKivEvent {};

/// A layout brought changed parts of the diagram up to date.
class TTreeLaidOutEvent : public TKivEvent {
 public:
  // Areas whose drawing changed: the old and the new extents of what was laid
  // out again, in the coordinates of the tree's visible bounds.
  std::vector<TRectF> Areas;
  // Everything was laid out again: any part may have changed.
  bool All = false;
  // The diagram's bounds after the layout.
  TRectF Total;
};

}  // namespace kiv
