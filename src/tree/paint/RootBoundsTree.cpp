/*
 * Keeps the union of all roots' bounds shares as an implicit segment tree. Each block sums
 * BlockSize roots, the blocks are the leaves, and the inner nodes are unions of their two
 * children. Resize rebuilds the blocks from a rank on, Refresh resums one block, and both walk the
 * changed values up to node 1, which Total reads.
 */
#include "tree/paint/RootBoundsTree.h"

#include "kiv/tree/node/TreeLists.h"
#include "kiv/tree/node/TreeNodeShape.h"

namespace kiv {

namespace {

constexpr float Far = 3.0e38f;
// An inverted rectangle, so that a union with it gives back the other rectangle; it is also what
// Total returns when there are no roots.
constexpr TRectF Nothing{Far, Far, -Far, -Far};

}  // namespace

void TRootBoundsTree::Resize(const TNodeShapeList& Roots, std::uint32_t From) {
  const std::uint32_t Count = std::uint32_t(Roots.Count());
  const std::uint32_t Blocks = (Count + BlockSize - 1) / BlockSize;
  // A new block count moves every block within the tree: all inner nodes
  // are summed again, which is cheap beside the blocks themselves.
  const bool Reshaped = Blocks != FBlocks.size() || From == 0;
  FBlocks.resize(Blocks);
  FInner.resize(Blocks);
  // Only blocks from From's block on are resummed; earlier blocks keep their sums.
  for (std::uint32_t Block = From / BlockSize; Block < Blocks; ++Block) {
    FBlocks[Block] = SumBlock(Roots, Block);
    if (!Reshaped) Rise(Block);
  }
  // Going from the highest index down means both children are ready before their parent. For
  // example, with 3 blocks the leaves are nodes 3 to 5, node 2 is the union of nodes 4 and 5, and
  // node 1 is the union of nodes 2 and 3.
  if (Reshaped)
    for (std::size_t I = FInner.size(); I-- > 1;) FInner[I] = RectUnion(At(2 * I), At(2 * I + 1));
}

void TRootBoundsTree::Refresh(const TNodeShapeList& Roots, std::uint32_t Rank) {
  const std::uint32_t Block = Rank / BlockSize;
  FBlocks[Block] = SumBlock(Roots, Block);
  Rise(Block);
}

TRectF TRootBoundsTree::Total() const {
  if (FBlocks.empty()) return Nothing;
  // With one block FInner holds only the unused node 0, so the block itself is the total.
  return FBlocks.size() == 1 ? FBlocks[0] : FInner[1];
}

TRectF TRootBoundsTree::SumBlock(const TNodeShapeList& Roots, std::uint32_t Block) const {
  // The last block may be partial; for example, with 150 roots block 2 sums ranks 128 to 149.
  const int End = int(std::min(std::uint32_t(Roots.Count()), (Block + 1) * BlockSize));
  TRectF Sum = Nothing;
  for (int I = int(Block * BlockSize); I < End; ++I) Sum = RectUnion(Sum, Roots[I]->PaintState().RootBounds);
  return Sum;
}

const TRectF& TRootBoundsTree::At(std::size_t I) const {
  return I < FInner.size() ? FInner[I] : FBlocks[I - FInner.size()];
}

void TRootBoundsTree::Rise(std::uint32_t Block) {
  // Starts at the parent of leaf FInner.size() + Block; with a single block it starts at 0 and
  // does nothing.
  for (std::size_t I = (FInner.size() + Block) / 2; I >= 1; I /= 2)
    FInner[I] = RectUnion(At(2 * I), At(2 * I + 1));
}

}  // namespace kiv
