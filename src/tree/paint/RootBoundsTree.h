#pragma once
// The union of every root's share of a tree's total bounds, kept in a
// segment tree over blocks of roots in root order: after an edit the total
// costs the changed roots' blocks and a walk up the tree, not a pass over
// every root.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "kiv/platform/KivTypes.h"
#include "tree/paint/AreaMath.h"

namespace kiv {

class TNodeShapeList;

/// The union of the roots' shares of the total bounds, updated by block.
class TRootBoundsTree {
 public:
  // Roots per block; a block sums its roots' shares from their paint state.
  static constexpr std::uint32_t BlockSize = 64;

  // The roots from rank From on were added, removed or reordered, or have
  // new shares.
  void Resize(const TNodeShapeList& Roots, std::uint32_t From);
  // The root at Rank has a new share.
  void Refresh(const TNodeShapeList& Roots, std::uint32_t Rank);
  // The union of every root's share; Left and Top above Right and Bottom
  // when there are no roots.
  TRectF Total() const;

 private:
  TRectF SumBlock(const TNodeShapeList& Roots, std::uint32_t Block) const;
  // Node I of the tree: inner nodes below the block count, blocks above.
  const TRectF& At(std::size_t I) const;
  void Rise(std::uint32_t Block);

  std::vector<TRectF> FBlocks;
  // Node I covers nodes 2I and 2I + 1; node 0 is unused.
  std::vector<TRectF> FInner;
};

}  // namespace kiv
