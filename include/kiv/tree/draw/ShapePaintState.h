#pragma once
// What the tree's paint index keeps on each node shape: when it last changed,
// its place in the shape list, and, on roots, the sub-tree's share of the
// total bounds and the area its indexed items cover.
#include <cstdint>

#include "kiv/platform/KivTypes.h"

namespace kiv {

/// What the tree's paint index keeps on each node shape.
struct TShapePaintState {
  // Roots only.
  TRectF RootBounds;
  TRectF ItemsArea;
  // Stacking order of the shape list: higher is nearer the top.
  std::int64_t ListOrder = 0;
  // The index's update round in which the shape changed or was walked.
  std::uint32_t ChangeRound = 0;
  // Roots only: position among the roots at the last update. Shares its
  // word with the two flags: every shape carries this state.
  std::uint32_t RootRank : 30 = 0;
  // Roots only: the index holds items of this sub-tree.
  bool Indexed : 1 = false;
  // Roots only: placed from the left by the layout and showing a cross box,
  // as counted by the index.
  bool AutoCross : 1 = false;
};

}  // namespace kiv
