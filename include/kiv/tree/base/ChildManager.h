#pragma once
// TChildManager: what a child layout manager answers for the tree: where each
// node goes, where a node's expand/collapse box goes, and how automatic
// (csAuto) connections are drawn. The tree's default is the explorer layout
// (layout/ExplorerAlignChild.h).
#include <cstdint>

#include "kiv/platform/KivTypes.h"
#include "kiv/tree/base/TreeTypes.h"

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

}  // namespace kiv
