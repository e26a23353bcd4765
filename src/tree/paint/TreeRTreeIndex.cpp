// The spatial strategy: Boost.Geometry R-trees over the items' extents. The
// items live in one array; the trees' leaves hold their numbers, so a large
// diagram's index is its items once plus a few bytes an item, also while it
// is packed. A whole diagram is packed in one go; a large one as two trees
// over the two halves of the diagram (split at the middle item across),
// packed on two threads of their own while the caller goes on (a map can be
// drawn by walking the diagram meanwhile); the first use of the index waits
// for them. Afterwards items are added and removed one by one, a removed
// item's place taken by the next added one. A query asks both trees.
#include <algorithm>
#include <array>
#include <boost/geometry.hpp>
#include <boost/geometry/index/rtree.hpp>
#include <boost/iterator/counting_iterator.hpp>
#include <boost/iterator/function_output_iterator.hpp>
#include <cstdint>
#include <future>
#include <limits>
#include <stdexcept>

#include "tree/paint/TreeSpatialIndex.h"

namespace kiv {

std::unique_ptr<TTreeSpatialIndex> CreateLinearIndex();

namespace {

namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;

using TPoint2 = bg::model::point<float, 2, bg::cs::cartesian>;
using TBox2 = bg::model::box<TPoint2>;
using TItemNumber = std::uint32_t;
using TItems = std::vector<TTreeDrawItem>;

TBox2 BoxOf(const TRectF& R) { return {{R.Left, R.Top}, {R.Right, R.Bottom}}; }

// A leaf's number as the box of the item it stands for. The array is reached
// through its owner, so that it may grow while the trees hold numbers.
class TItemBox {
 public:
  using result_type = TBox2;
  explicit TItemBox(const TItems* Items = nullptr) : FItems(Items) {}
  TBox2 operator()(TItemNumber Number) const { return BoxOf((*FItems)[Number].Extent); }

 private:
  const TItems* FItems;
};

float CentreAcross(const TTreeDrawItem& Item) { return Item.Extent.Left * 0.5f + Item.Extent.Right * 0.5f; }

class TTreeRTreeIndex final : public TTreeSpatialIndex {
 public:
  TTreeRTreeIndex() : FTrees{EmptyTree(), EmptyTree()} {}

  void Assign(std::vector<TTreeDrawItem> Items) override {
    Settle();
    if (Items.size() > MostItems) throw std::length_error("too many items for the paint index");
    for (TRTree& Tree : FTrees) Tree.clear();
    FItems = std::move(Items);
    FFree.clear();
    if (FItems.size() < TwoTreeItems) {
      FTrees[0] = Pack(0, FItems.size());
      return;
    }
    FPacking = std::async(std::launch::async, [this] { return PackHalves(); });
  }
  void Insert(const TTreeDrawItem& Item) override {
    Settle();
    TItemNumber Number;
    if (FFree.empty()) {
      if (FItems.size() == MostItems) throw std::length_error("too many items for the paint index");
      Number = TItemNumber(FItems.size());
      FItems.push_back(Item);
    } else {
      Number = FFree.back();
      FFree.pop_back();
      FItems[Number] = Item;
    }
    NearestTree(Item).insert(Number);
  }
  void RemoveRoot(const TTreeNodeShape* Root, const TRectF& Area) override {
    Settle();
    for (TRTree& Tree : FTrees) {
      FFound.clear();
      Tree.query(bgi::intersects(BoxOf(Area)) &&
                     bgi::satisfies([this, Root](TItemNumber Number) { return FItems[Number].Root == Root; }),
                 std::back_inserter(FFound));
      for (TItemNumber Number : FFound) {
        Tree.remove(Number);
        FFree.push_back(Number);
      }
    }
  }
  void QueryEach(const TRectF& Area, const std::function<void(const TTreeDrawItem&)>& Found) const override {
    Settle();
    const auto Each = [this, &Found](TItemNumber Number) { Found(FItems[Number]); };
    for (const TRTree& Tree : FTrees)
      Tree.query(bgi::intersects(BoxOf(Area)), boost::make_function_output_iterator(std::cref(Each)));
  }
  std::size_t Count() const override {
    Settle();
    return FTrees[0].size() + FTrees[1].size();
  }
  bool Spatial() const override { return true; }

 private:
  using TRTree = bgi::rtree<TItemNumber, bgi::quadratic<16>, TItemBox>;
  using TTrees = std::array<TRTree, 2>;
  static constexpr std::size_t MostItems = std::numeric_limits<TItemNumber>::max();

  TRTree EmptyTree() const { return TRTree(bgi::quadratic<16>(), TItemBox(&FItems)); }

  // A tree of the items numbered First up to Last.
  TRTree Pack(std::size_t First, std::size_t Last) const {
    return TRTree(boost::counting_iterator<TItemNumber>(TItemNumber(First)),
                  boost::counting_iterator<TItemNumber>(TItemNumber(Last)), bgi::quadratic<16>(),
                  TItemBox(&FItems));
  }

  // Puts the items in two halves across and packs them at once, the right
  // one on a thread of its own; returning waits for it, also when packing
  // the left half throws. Only reads the items.
  TTrees PackHalves() {
    const std::size_t Middle = FItems.size() / 2;
    std::nth_element(
        FItems.begin(), FItems.begin() + std::ptrdiff_t(Middle), FItems.end(),
        [](const TTreeDrawItem& A, const TTreeDrawItem& B) { return CentreAcross(A) < CentreAcross(B); });
    std::future<TRTree> Right =
        std::async(std::launch::async, [this, Middle] { return Pack(Middle, FItems.size()); });
    TRTree Left = Pack(0, Middle);
    return {std::move(Left), Right.get()};
  }

  // Takes the trees of a pack under way, once it is done.
  void Settle() const {
    if (FPacking.valid()) FTrees = FPacking.get();
  }

  // The tree whose bounds grow least by Item's extent.
  TRTree& NearestTree(const TTreeDrawItem& Item) {
    if (FTrees[1].empty()) return FTrees[0];
    const TBox2 Box = BoxOf(Item.Extent);
    const auto Growth = [&Box](const TRTree& Tree) {
      TBox2 Grown = Tree.bounds();
      const double Before = bg::area(Grown);
      bg::expand(Grown, Box);
      return bg::area(Grown) - Before;
    };
    return Growth(FTrees[1]) < Growth(FTrees[0]) ? FTrees[1] : FTrees[0];
  }

  // The items, with holes where removed ones were (listed in FFree until
  // taken again); the trees hold the numbers of the others.
  TItems FItems;
  std::vector<TItemNumber> FFree;
  // Trees and a pack under way are taken in by the first use, also by a
  // const one; the pack's future waits for it when the index goes.
  mutable TTrees FTrees;
  mutable std::future<TTrees> FPacking;
  std::vector<TItemNumber> FFound;
};

}  // namespace

std::unique_ptr<TTreeSpatialIndex> CreateSpatialIndex(TTreeIndexKind Kind) {
  if (Kind == TTreeIndexKind::Linear) return CreateLinearIndex();
  return std::make_unique<TTreeRTreeIndex>();
}

}  // namespace kiv
