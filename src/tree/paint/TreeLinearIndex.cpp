// The linear strategy: every query returns every item.
#include <algorithm>

#include "tree/paint/TreeSpatialIndex.h"

namespace kiv {

namespace {

class TTreeLinearIndex final : public TTreeSpatialIndex {
 public:
  void Assign(std::vector<TTreeDrawItem> Items) override { FItems = std::move(Items); }
  void Insert(const TTreeDrawItem& Item) override { FItems.push_back(Item); }
  void RemoveRoot(const TTreeNodeShape* Root, const TRectF&) override {
    std::erase_if(FItems, [Root](const TTreeDrawItem& Item) { return Item.Root == Root; });
  }
  void Query(const TRectF&, std::vector<TTreeDrawItem>& Out) const override {
    Out.insert(Out.end(), FItems.begin(), FItems.end());
  }
  std::size_t Count() const override { return FItems.size(); }
  bool Spatial() const override { return false; }

 private:
  std::vector<TTreeDrawItem> FItems;
};

}  // namespace

std::unique_ptr<TTreeSpatialIndex> CreateLinearIndex() { return std::make_unique<TTreeLinearIndex>(); }

}  // namespace kiv
