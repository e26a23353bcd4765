#pragma once
// A static R-tree packed over a run of items, tile by tile (sort-tile-
// recursive): the items are put in leaf order where they lie, and the tree
// keeps only its nodes' boxes and runs, about two bytes an item. An item
// taken out stays where it is, marked gone, still inside its boxes; queries
// pass over it.
#include <cstdint>
#include <span>
#include <vector>

#include "kiv/platform/KivGeometry.h"
#include "tree/paint/TreeDrawItem.h"

namespace kiv {

class TPackedRTree {
 public:
  // Reorders Items into leaf order and packs the tree over them. The items
  // stay where they are for as long as the tree is used.
  void Pack(std::span<TTreeDrawItem> Items);
  // Calls Found with each item not gone whose extent overlaps Area
  // (touching counts); Found may mark it gone.
  template <class TFound>
  void Query(const TRectF& Area, TFound&& Found) const {
    if (FLevels.empty()) return;
    for (const TNode& Root : FLevels.back()) Visit(FLevels.size() - 1, Root, Area, Found);
  }

  static bool Gone(const TTreeDrawItem& Item) { return Item.Element == nullptr; }
  static void MarkGone(TTreeDrawItem& Item) { Item.Element = nullptr; }

 private:
  // A run of the level below (of items for a leaf) and the box holding it.
  struct TNode {
    TRectF Box;
    std::uint32_t First = 0;
    std::uint32_t Count = 0;
  };

  template <class TFound>
  void Visit(std::size_t Level, const TNode& Node, const TRectF& Area, TFound& Found) const {
    if (!RectsOverlap(Node.Box, Area)) return;
    if (Level == 0) {
      for (TTreeDrawItem& Item : FItems.subspan(Node.First, Node.Count))
        if (!Gone(Item) && RectsOverlap(Item.Extent, Area)) Found(Item);
      return;
    }
    for (const TNode& Child : std::span<const TNode>(FLevels[Level - 1]).subspan(Node.First, Node.Count))
      Visit(Level - 1, Child, Area, Found);
  }

  std::span<TTreeDrawItem> FItems;
  // The leaves first; the last level holds the roots.
  std::vector<std::vector<TNode>> FLevels;
};

}  // namespace kiv
