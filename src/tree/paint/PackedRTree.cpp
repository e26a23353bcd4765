// Packing tile by tile: the entries of a level are sorted across by their
// centres into vertical slices of about the square root of the nodes they
// make, each slice down its length, and cut into nodes of NodeSize in that
// order; the nodes make the next level the same way until one node's worth
// is left.
#include "tree/paint/PackedRTree.h"

#include <algorithm>
#include <cmath>

#include "tree/paint/AreaMath.h"

namespace kiv {

namespace {

// Entries a node holds: a leaf's items fill two cache lines of boxes' worth.
constexpr std::size_t NodeSize = 16;

float CentreAcross(const TRectF& R) { return R.Left * 0.5f + R.Right * 0.5f; }
float CentreDown(const TRectF& R) { return R.Top * 0.5f + R.Bottom * 0.5f; }

// Sorts Entries into tile order; BoxOf gives an entry's box.
template <class TEntry, class TBoxOf>
void SortTiles(std::span<TEntry> Entries, TBoxOf BoxOf) {
  const std::size_t Nodes = (Entries.size() + NodeSize - 1) / NodeSize;
  const auto Slices = std::size_t(std::ceil(std::sqrt(double(Nodes))));
  const std::size_t PerSlice = (Nodes + Slices - 1) / Slices * NodeSize;
  std::sort(Entries.begin(), Entries.end(), [&](const TEntry& A, const TEntry& B) {
    return CentreAcross(BoxOf(A)) < CentreAcross(BoxOf(B));
  });
  for (std::size_t First = 0; First < Entries.size(); First += PerSlice) {
    const auto Slice = Entries.subspan(First, std::min(PerSlice, Entries.size() - First));
    std::sort(Slice.begin(), Slice.end(),
              [&](const TEntry& A, const TEntry& B) { return CentreDown(BoxOf(A)) < CentreDown(BoxOf(B)); });
  }
}

// Nodes over consecutive runs of NodeSize of Entries (in tile order).
template <class TEntry, class TNode, class TBoxOf>
std::vector<TNode> NodesOver(std::span<const TEntry> Entries, TBoxOf BoxOf) {
  std::vector<TNode> Nodes;
  Nodes.reserve((Entries.size() + NodeSize - 1) / NodeSize);
  for (std::size_t First = 0; First < Entries.size(); First += NodeSize) {
    const std::size_t Count = std::min(NodeSize, Entries.size() - First);
    TRectF Box = BoxOf(Entries[First]);
    for (std::size_t I = First + 1; I < First + Count; ++I) Box = RectUnion(Box, BoxOf(Entries[I]));
    Nodes.push_back({Box, std::uint32_t(First), std::uint32_t(Count)});
  }
  return Nodes;
}

}  // namespace

void TPackedRTree::Pack(std::span<TTreeDrawItem> Items) {
  FItems = Items;
  FLevels.clear();
  if (Items.empty()) return;
  const auto ExtentOf = [](const TTreeDrawItem& Item) -> const TRectF& { return Item.Extent; };
  const auto BoxOf = [](const TNode& Node) -> const TRectF& { return Node.Box; };
  SortTiles(Items, ExtentOf);
  std::vector<TNode> Level = NodesOver<TTreeDrawItem, TNode>(std::span<const TTreeDrawItem>(Items), ExtentOf);
  while (Level.size() > NodeSize) {
    SortTiles(std::span<TNode>(Level), BoxOf);
    std::vector<TNode> Above = NodesOver<TNode, TNode>(std::span<const TNode>(Level), BoxOf);
    FLevels.push_back(std::move(Level));
    Level = std::move(Above);
  }
  FLevels.push_back(std::move(Level));
}

}  // namespace kiv
