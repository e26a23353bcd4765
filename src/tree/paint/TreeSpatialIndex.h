#pragma once
// Where the tree keeps its drawable items: an exchangeable strategy. The
// R-tree answers area and point queries in logarithmic time; the linear one
// answers every query with every item, so that each item decides by itself
// as a plain walk would (tests compare the two).
#include <functional>
#include <memory>
#include <vector>

#include "tree/paint/TreeDrawItem.h"

namespace kiv {

/// Where the tree keeps its drawable items for area and point queries.
class TTreeSpatialIndex {
 public:
  TTreeSpatialIndex() = default;
  TTreeSpatialIndex(const TTreeSpatialIndex&) = delete;
  TTreeSpatialIndex& operator=(const TTreeSpatialIndex&) = delete;
  virtual ~TTreeSpatialIndex() = default;

  // Replaces every item by Items.
  virtual void Assign(std::vector<TTreeDrawItem> Items) = 0;
  virtual void Insert(const TTreeDrawItem& Item) = 0;
  // Removes the items of Root whose extents overlap Area.
  virtual void RemoveRoot(const TTreeNodeShape* Root, const TRectF& Area) = 0;
  // Calls Found with each item whose extent overlaps Area (touching counts);
  // the linear strategy with all of them. The items stay where they are
  // until the index changes.
  virtual void QueryEach(const TRectF& Area,
                         const std::function<void(const TTreeDrawItem&)>& Found) const = 0;
  // Appends copies of those items to Out.
  void Query(const TRectF& Area, std::vector<TTreeDrawItem>& Out) const {
    QueryEach(Area, [&Out](const TTreeDrawItem& Item) { Out.push_back(Item); });
  }
  virtual std::size_t Count() const = 0;
  // Whether Query filters by area.
  virtual bool Spatial() const = 0;
  // Whether a query would answer at once: not while a whole diagram is
  // being packed in the background.
  virtual bool Ready() const { return true; }
};

enum class TTreeIndexKind { Spatial, Linear };

// From this many items on, the spatial strategy packs a whole diagram as two
// trees at once, on two threads.
inline constexpr std::size_t TwoTreeItems = 65536;

std::unique_ptr<TTreeSpatialIndex> CreateSpatialIndex(TTreeIndexKind Kind);

}  // namespace kiv
