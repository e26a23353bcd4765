#pragma once
// Child layout managers: where the tree places each node, where a node's
// expand/collapse box goes, and how automatic (csAuto) connections are drawn.
// TTreeExplorerAlignChild, the tree's default, lays nodes out like a file
// explorer: children indented below their parent, stacked downwards, joined
// by a vertical line from the parent's cross column and a horizontal line
// into each child.
#include <cstdint>

#include "kiv/platform/KivTypes.h"
#include "kiv/tree/TreeTypes.h"

namespace kiv {

/// Places the children of a node, their expand/collapse boxes and their automatic connections.
class TChildManager {
 public:
  TChildManager() = default;
  TChildManager(const TChildManager&) = delete;
  TChildManager& operator=(const TChildManager&) = delete;
  virtual ~TChildManager() = default;

  // Centre of ANode's cross box, in canvas coordinates.
  virtual TPointF CalcXYCross(TTreeNodeShape* ANode, TTreeNodeShape* AParent) = 0;
  // Draws an automatic connection; false stops the painting of the tree.
  virtual bool DrawConnection(TTreeConnection* AConnection) = 0;
  // Sets an automatic connection's points as drawing would, without drawing.
  virtual void PlaceConnection(TTreeConnection*) {}
  // Changes whenever a setting that moves shapes changes.
  virtual std::uint64_t LayoutDigest() const { return 0; }
  // The new X0 (Y0) of ANode, the ABrotherIndex-th among its siblings (or
  // among the roots).
  virtual int XPosition(TTreeNodeShape* ANode, int ABrotherIndex) = 0;
  virtual int YPosition(TTreeNodeShape* ANode, int ABrotherIndex) = 0;
};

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
  int FirstRootLeft(TCustomTree& Tree, TTreeNodeShape& ANode);

  int FCrossMargin = 5;
  int FHorizMargin = 19;
  int FTopPos = 2;
  int FVertMargin = 1;
};

}  // namespace kiv
