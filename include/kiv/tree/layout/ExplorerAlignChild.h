#pragma once
// TTreeExplorerAlignChild, the tree's default child layout manager, lays nodes
// out like a file explorer: children indented below their parent, stacked
// downwards, joined by a vertical line from the parent's cross column and a
// horizontal line into each child.
#include <cstdint>

#include "kiv/platform/KivTypes.h"
#include "kiv/tree/base/ChildManager.h"

namespace kiv {

class ITreeHost;

/// The default child layout: children indented below their parent, like a file explorer.
class TTreeExplorerAlignChild : public TChildManager {
 public:
  TPointF CalcXYCross(TTreeNodeShape* ANode, TTreeNodeShape* AParent) override;
  bool DrawConnection(TTreeConnection* AConnection) override;
  void PlaceConnection(TTreeConnection* AConnection) override;
  std::uint64_t LayoutDigest() const override;
  int XPosition(TTreeNodeShape* ANode, int ABrotherIndex) override;
  int YPosition(TTreeNodeShape* ANode, int ABrotherIndex) override;

  // Gap between a cross box and its node.
  int CrossMargin() const { return FCrossMargin; }
  void SetCrossMargin(int Value) { FCrossMargin = Value; }
  // Indentation of a child (plus CrossMargin).
  int HorizMargin() const { return FHorizMargin; }
  void SetHorizMargin(int Value) { FHorizMargin = Value; }
  // Y0 of the first automatically placed root.
  int TopPos() const { return FTopPos; }
  void SetTopPos(int Value) { FTopPos = Value; }
  // Gap between a node and what is above it.
  int VertMargin() const { return FVertMargin; }
  void SetVertMargin(int Value) { FVertMargin = Value; }

  // Angle of the end arrow of automatic connections (0 points toward +X).
  int ArrowToAngle() const { return FArrowToAngle; }
  void SetArrowToAngle(int Value) { FArrowToAngle = Value; }

 private:
  int FArrowToAngle = 0;
  // Left margin of the first automatically placed root.
  int FirstRootLeft(ITreeHost& Tree, TTreeNodeShape& ANode);

  int FCrossMargin = 5;
  int FHorizMargin = 19;
  int FTopPos = 2;
  int FVertMargin = 1;
};

}  // namespace kiv
