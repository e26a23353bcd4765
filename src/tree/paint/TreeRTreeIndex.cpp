// The spatial strategy: a Boost.Geometry R-tree of the items' extents,
// packed in one go when the whole diagram is indexed and updated item by
// item afterwards.
#include <boost/geometry.hpp>
#include <boost/geometry/index/rtree.hpp>
#include <boost/iterator/function_output_iterator.hpp>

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

class TTreeRTreeIndex final : public TTreeSpatialIndex {
 public:
  void Assign(std::vector<TTreeDrawItem> Items) override { FTree = TRTree(Items.begin(), Items.end()); }
  void Insert(const TTreeDrawItem& Item) override { FTree.insert(Item); }
  void RemoveRoot(const TTreeNodeShape* Root, const TRectF& Area) override {
    FFound.clear();
    FTree.query(bgi::intersects(BoxOf(Area)) &&
                    bgi::satisfies([Root](const TTreeDrawItem& Item) { return Item.Root == Root; }),
                std::back_inserter(FFound));
    for (const TTreeDrawItem& Item : FFound) FTree.remove(Item);
  }
  void QueryEach(const TRectF& Area, const std::function<void(const TTreeDrawItem&)>& Found) const override {
    FTree.query(bgi::intersects(BoxOf(Area)), boost::make_function_output_iterator(std::cref(Found)));
  }
  std::size_t Count() const override { return FTree.size(); }
  bool Spatial() const override { return true; }

 private:
  using TRTree = bgi::rtree<TTreeDrawItem, bgi::quadratic<16>, TItemBox>;
  TRTree FTree;
  std::vector<TTreeDrawItem> FFound;
};

}  // namespace

std::unique_ptr<TTreeSpatialIndex> CreateSpatialIndex(TTreeIndexKind Kind) {
  if (Kind == TTreeIndexKind::Linear) return CreateLinearIndex();
  return std::make_unique<TTreeRTreeIndex>();
}

}  // namespace kiv
