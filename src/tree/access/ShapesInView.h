#pragma once
// The shapes a tree's view shows, as a screen reader is given them: in
// reading order (top to bottom, then left to right) and as a tree in which
// each shape hangs below its nearest ancestor in view.
#include <cstddef>
#include <unordered_map>
#include <vector>

#include "kiv/platform/KivTypes.h"

namespace kiv {

class TTreeNodeShape;
class TTreePaintIndex;

/// The shown shapes over an area of the diagram, as a tree of their own.
class TShapesInView {
 public:
  // Index of the view itself, the parent of shapes with no ancestor in view.
  static constexpr int Top = -1;

  // The visible shapes whose extent meets Area (diagram coordinates), found
  // through the paint index; at most Limit, the first in reading order.
  void Collect(TTreePaintIndex& Index, const TRectF& Area, std::size_t Limit);
  void Clear();

  int Count() const { return int(FShapes.size()); }
  TTreeNodeShape* Shape(int Index) const { return FShapes[std::size_t(Index)]; }
  // A shape's index, or -1 when it is not in view.
  int IndexOf(const TTreeNodeShape* Shape) const;
  // The index of the nearest ancestor in view, or Top.
  int ParentOf(int Index) const { return FParents[std::size_t(Index)]; }
  // The place of a shape among its parent's children in view.
  int PlaceOf(int Index) const { return FPlaces[std::size_t(Index)]; }
  // The children in view of a shape (Top: of the view), in reading order.
  const std::vector<int>& ChildrenOf(int Index) const;

 private:
  std::vector<TTreeNodeShape*> FShapes;
  std::unordered_map<const TTreeNodeShape*, int> FIndexes;
  std::vector<int> FParents;
  std::vector<int> FPlaces;
  std::vector<std::vector<int>> FChildren;
  std::vector<int> FTops;
};

}  // namespace kiv
