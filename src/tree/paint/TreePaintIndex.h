#pragma once
// Culling of the tree's drawing body. The first paint after a geometry
// change walks every shown shape, draws what touches the visible area and
// records each drawable item (shape, connection, cross box) with its extent
// and paint order. Later paints with the same geometry ask that index for the
// items overlapping the visible area and draw only those, in paint order, so
// the pixels are the same as a full walk; the total bounds take the recorded
// union of the connections' bounds and stay exact.
#include <cstdint>
#include <vector>

#include "kiv/platform/KivTypes.h"

namespace kiv {

class TCustomTree;
class TTreeConnection;
class TTreeNodeShape;

class TTreePaintIndex {
 public:
  // Draws every root's sub-tree (a failing connection stops only its root's
  // walk) and widens the tree's total bounds by the connections of every
  // visible shape. Runs after the layout pass.
  void DrawRoots(TCustomTree& Tree);

 private:
  enum class TItemKind : std::uint8_t { Shape, Connection, CrossBox };

  struct TItem {
    TRectF Extent;
    TTreeNodeShape* Shape;
    TTreeConnection* Connection;
    int Order;
    TItemKind Kind;
  };

  class TRecorder;

  void DrawAll(TCustomTree& Tree);
  void DrawIndexed(TCustomTree& Tree);
  // Sorts the recorded items for the range query.
  void Build();
  // False when a connection reports failure.
  static bool DrawItem(TCustomTree& Tree, const TItem& Item);

  bool IValid = false;
  std::uint64_t IGeometry = 0;
  // Narrow items by Extent.Left; wide ones are tested one by one.
  std::vector<TItem> IItems;
  std::vector<TItem> IWideItems;
  float IMaxWidth = 0;
  bool IHasConnectionBounds = false;
  TRectF IConnectionBounds;
  std::vector<const TItem*> IHits;
};

}  // namespace kiv
