// The spatial strategy: Boost.Geometry R-trees of the items' extents. A
// whole diagram is packed in one go, a large one as two trees over the two
// halves of the diagram (split at the middle item across), packed at the
// same time on two threads; afterwards items are added and removed one by
// one. A query asks both trees.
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
    if (Items.size() < TwoTreeItems) {
      FTrees[0] = TRTree(Items.begin(), Items.end());
      FTrees[1].clear();
      return;
    }
    const auto Middle = Items.begin() + std::ptrdiff_t(Items.size() / 2);
    std::nth_element(Items.begin(), Middle, Items.end(), [](const TTreeDrawItem& A, const TTreeDrawItem& B) {
      return CentreAcross(A) < CentreAcross(B);
    });
    // The other half is packed on a thread of its own; leaving this scope
    // waits for it, also when packing this half throws.
    std::future<TRTree> Right = std::async(std::launch::async, [&] { return TRTree(Middle, Items.end()); });
    FTrees[0] = TRTree(Items.begin(), Middle);
    FTrees[1] = Right.get();
  }
  void Insert(const TTreeDrawItem& Item) override { NearestTree(Item).insert(Item); }
  void RemoveRoot(const TTreeNodeShape* Root, const TRectF& Area) override {
    for (TRTree& Tree : FTrees) {
      FFound.clear();
      Tree.query(bgi::intersects(BoxOf(Area)) &&
                     bgi::satisfies([Root](const TTreeDrawItem& Item) { return Item.Root == Root; }),
                 std::back_inserter(FFound));
      for (const TTreeDrawItem& Item : FFound) Tree.remove(Item);
    }
  }
  void QueryEach(const TRectF& Area, const std::function<void(const TTreeDrawItem&)>& Found) const override {
    for (const TRTree& Tree : FTrees)
      Tree.query(bgi::intersects(BoxOf(Area)), boost::make_function_output_iterator(std::cref(Found)));
  }
  std::size_t Count() const override { return FTrees[0].size() + FTrees[1].size(); }
  bool Spatial() const override { return true; }

 private:
  using TRTree = bgi::rtree<TTreeDrawItem, bgi::quadratic<16>, TItemBox>;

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

  std::array<TRTree, 2> FTrees;
  std::vector<TTreeDrawItem> FFound;
};

}  // namespace

std::unique_ptr<TTreeSpatialIndex> CreateSpatialIndex(TTreeIndexKind Kind) {
  if (Kind == TTreeIndexKind::Linear) return CreateLinearIndex();
  return std::make_unique<TTreeRTreeIndex>();
}

}  // namespace kiv
