// The linear strategy: every query returns every item.
#include <algorithm>

#include "tree/paint/TreeSpatialIndex.h"

namespace kiv {

namespace {

// Keeps items in insertion order. Spatial returns false, which tells callers that every query
// returns all the items.
class TTreeLinearIndex final : public TTreeSpatialIndex {
 public:
  void Assign(std::vector<TTreeDrawItem> Items) override { FItems = std::move(Items); }
  void Insert(const TTreeDrawItem& Item) override { FItems.push_back(Item); }
  void RemoveRoot(const TTreeNodeShape* Root, const TRectF&) override {
    // Scans every item and drops those met under Root; the area argument is not used.
    std::erase_if(FItems, [Root](const TTreeDrawItem& Item) { return Item.Root == Root; });
  }
  void QueryEach(const TRectF&, const std::function<void(const TTreeDrawItem&)>& Found) const override {
    for (const TTreeDrawItem& Item : FItems) Found(Item);
  }
  std::size_t Count() const override { return FItems.size(); }
  bool Spatial() const override { return false; }

 private:
  std::vector<TTreeDrawItem> FItems;
};

}  // namespace

// Each call makes a new, empty index.
std::unique_ptr<TTreeSpatialIndex> CreateLinearIndex() { return std::make_unique<TTreeLinearIndex>(); }

}  // namespace kiv
