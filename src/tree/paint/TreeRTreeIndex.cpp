// The spatial strategy: Boost.Geometry R-trees of the items' extents. A
// whole diagram is packed in one go; a large one as two trees over the two
// halves of the diagram (split at the middle item across), packed on two
// threads of their own while the caller goes on (a map can be drawn by
// walking the diagram meanwhile); the first use of the index waits for them.
// Afterwards items are added and removed one by one. A query asks both trees.
#include <algorithm>
#include <array>
#include <boost/geometry.hpp>
#include <boost/geometry/index/rtree.hpp>
#include <boost/iterator/function_output_iterator.hpp>
#include <future>

#include "tree/paint/TreeSpatialIndex.h"

namespace kiv {

std::unique_ptr<TTreeSpatialIndex> CreateLinearIndex();

namespace {

namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;

using TPoint2 = bg::model::point<float, 2, bg::cs::cartesian>;
using TBox2 = bg::model::box<TPoint2>;

TBox2 BoxOf(const TRectF& R) { return {{R.Left, R.Top}, {R.Right, R.Bottom}}; }

struct TItemBox {
  using result_type = TBox2;
  TBox2 operator()(const TTreeDrawItem& Item) const { return BoxOf(Item.Extent); }
};

float CentreAcross(const TTreeDrawItem& Item) { return Item.Extent.Left * 0.5f + Item.Extent.Right * 0.5f; }

class TTreeRTreeIndex final : public TTreeSpatialIndex {
 public:
  void Assign(std::vector<TTreeDrawItem> Items) override {
    Settle();
    if (Items.size() < TwoTreeItems) {
      FTrees[0] = TRTree(Items.begin(), Items.end());
      FTrees[1].clear();
      return;
    }
    for (TRTree& Tree : FTrees) Tree.clear();
    FPacking =
        std::async(std::launch::async, [Items = std::move(Items)]() mutable { return PackHalves(Items); });
  }
  void Insert(const TTreeDrawItem& Item) override {
    Settle();
    NearestTree(Item).insert(Item);
  }
  void RemoveRoot(const TTreeNodeShape* Root, const TRectF& Area) override {
    Settle();
    for (TRTree& Tree : FTrees) {
      FFound.clear();
      Tree.query(bgi::intersects(BoxOf(Area)) &&
                     bgi::satisfies([Root](const TTreeDrawItem& Item) { return Item.Root == Root; }),
                 std::back_inserter(FFound));
      for (const TTreeDrawItem& Item : FFound) Tree.remove(Item);
    }
  }
  void QueryEach(const TRectF& Area, const std::function<void(const TTreeDrawItem&)>& Found) const override {
    Settle();
    for (const TRTree& Tree : FTrees)
      Tree.query(bgi::intersects(BoxOf(Area)), boost::make_function_output_iterator(std::cref(Found)));
  }
  std::size_t Count() const override {
    Settle();
    return FTrees[0].size() + FTrees[1].size();
  }
  bool Spatial() const override { return true; }

 private:
  using TRTree = bgi::rtree<TTreeDrawItem, bgi::quadratic<16>, TItemBox>;
  using TTrees = std::array<TRTree, 2>;

  // Packs the two halves of Items at once, the right one on a thread of its
  // own; returning waits for it, also when packing the left half throws.
  static TTrees PackHalves(std::vector<TTreeDrawItem>& Items) {
    const auto Middle = Items.begin() + std::ptrdiff_t(Items.size() / 2);
    std::nth_element(Items.begin(), Middle, Items.end(), [](const TTreeDrawItem& A, const TTreeDrawItem& B) {
      return CentreAcross(A) < CentreAcross(B);
    });
    std::future<TRTree> Right = std::async(std::launch::async, [&] { return TRTree(Middle, Items.end()); });
    TRTree Left(Items.begin(), Middle);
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

  // Trees and a pack under way are taken in by the first use, also by a
  // const one; the pack's future waits for it when the index goes.
  mutable TTrees FTrees;
  mutable std::future<TTrees> FPacking;
  std::vector<TTreeDrawItem> FFound;
};

}  // namespace

std::unique_ptr<TTreeSpatialIndex> CreateSpatialIndex(TTreeIndexKind Kind) {
  if (Kind == TTreeIndexKind::Linear) return CreateLinearIndex();
  return std::make_unique<TTreeRTreeIndex>();
}

}  // namespace kiv
