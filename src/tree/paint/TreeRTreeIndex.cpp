// The spatial strategy. A whole diagram's items are packed into static
// R-trees that keep the items in place and only their nodes' boxes beside
// them; a large diagram as two trees over its two halves (split at the
// middle item across), packed on two threads of their own while the caller
// goes on (paints walk the diagram meanwhile, see Ready); the first query
// waits for them. Items removed afterwards are marked gone
// in place; items added afterwards go to a Boost.Geometry R-tree of their
// own, whose leaves hold their numbers in a second array. A query asks all
// three trees.
#include <algorithm>
#include <array>
#include <boost/geometry.hpp>
#include <boost/geometry/index/rtree.hpp>
#include <boost/iterator/function_output_iterator.hpp>
#include <chrono>
#include <cstdint>
#include <future>
#include <limits>
#include <span>
#include <stdexcept>

#include "tree/paint/PackedRTree.h"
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
// through its owner, so that it may grow while the tree holds numbers.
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
  void Assign(std::vector<TTreeDrawItem> Items) override {
    Settle();
    FAdded.clear();
    FAddedItems.clear();
    FFree.clear();
    FItems = std::move(Items);
    FPackedCount = FItems.size();
    if (FItems.size() < TwoTreeItems) {
      FPacked[0].Pack(FItems);
      FPacked[1].Pack({});
      return;
    }
    FPacking = std::async(std::launch::async, [this] { PackHalves(); });
  }
  void Insert(const TTreeDrawItem& Item) override {
    Settle();
    TItemNumber Number;
    if (FFree.empty()) {
      if (FAddedItems.size() == MostAdded) throw std::length_error("too many items added to the paint index");
      Number = TItemNumber(FAddedItems.size());
      FAddedItems.push_back(Item);
    } else {
      Number = FFree.back();
      FFree.pop_back();
      FAddedItems[Number] = Item;
    }
    FAdded.insert(Number);
  }
  void RemoveRoot(const TTreeNodeShape* Root, const TRectF& Area) override {
    Settle();
    for (const TPackedRTree& Packed : FPacked)
      Packed.Query(Area, [this, Root](TTreeDrawItem& Item) {
        if (Item.Root != Root) return;
        TPackedRTree::MarkGone(Item);
        --FPackedCount;
      });
    FFound.clear();
    FAdded.query(bgi::intersects(BoxOf(Area)) && bgi::satisfies([this, Root](TItemNumber Number) {
                   return FAddedItems[Number].Root == Root;
                 }),
                 std::back_inserter(FFound));
    for (TItemNumber Number : FFound) {
      FAdded.remove(Number);
      FFree.push_back(Number);
    }
  }
  void QueryEach(const TRectF& Area, const std::function<void(const TTreeDrawItem&)>& Found) const override {
    Settle();
    for (const TPackedRTree& Packed : FPacked) Packed.Query(Area, Found);
    const auto Each = [this, &Found](TItemNumber Number) { Found(FAddedItems[Number]); };
    FAdded.query(bgi::intersects(BoxOf(Area)), boost::make_function_output_iterator(std::cref(Each)));
  }
  std::size_t Count() const override {
    Settle();
    return FPackedCount + FAdded.size();
  }
  bool Spatial() const override { return true; }
  bool Ready() const override {
    return !FPacking.valid() || FPacking.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  }

 private:
  using TAddedTree = bgi::rtree<TItemNumber, bgi::quadratic<16>, TItemBox>;
  static constexpr std::size_t MostAdded = std::numeric_limits<TItemNumber>::max();

  // Puts the items in two halves across and packs them at once, the right
  // one on a thread of its own; returning waits for it, also when packing
  // the left half throws.
  void PackHalves() {
    const auto Middle = FItems.begin() + std::ptrdiff_t(FItems.size() / 2);
    std::nth_element(
        FItems.begin(), Middle, FItems.end(),
        [](const TTreeDrawItem& A, const TTreeDrawItem& B) { return CentreAcross(A) < CentreAcross(B); });
    const std::span<TTreeDrawItem> All(FItems);
    const std::size_t Half = FItems.size() / 2;
    std::future<void> Right =
        std::async(std::launch::async, [this, &All, Half] { FPacked[1].Pack(All.subspan(Half)); });
    FPacked[0].Pack(All.first(Half));
    Right.get();
  }

  // Waits for a pack under way and takes what it threw.
  void Settle() const {
    if (FPacking.valid()) FPacking.get();
  }

  // The packed items in leaf order (the gone ones among them), as many as
  // FPackedCount not gone, and their trees.
  TItems FItems;
  std::size_t FPackedCount = 0;
  std::array<TPackedRTree, 2> FPacked;
  // The items added since, with holes where removed ones were (listed in
  // FFree until taken again); their tree holds the numbers of the others.
  TItems FAddedItems;
  std::vector<TItemNumber> FFree;
  TAddedTree FAdded{bgi::quadratic<16>(), TItemBox(&FAddedItems)};
  std::vector<TItemNumber> FFound;
  // A pack under way, taken in by the first use, also by a const one; the
  // future waits for it when the index goes.
  mutable std::future<void> FPacking;
};

}  // namespace

std::unique_ptr<TTreeSpatialIndex> CreateSpatialIndex(TTreeIndexKind Kind) {
  if (Kind == TTreeIndexKind::Linear) return CreateLinearIndex();
  return std::make_unique<TTreeRTreeIndex>();
}

}  // namespace kiv
