#pragma once
// Options of dragging shapes with the mouse within and between trees.
#include "kiv/component/Persistent.h"

namespace kiv {

/// Options of dragging shapes with the mouse within and between trees.
class TTreeDragDrop : public TPersistent {
  KIV_PERSISTENT(TTreeDragDrop)

 public:
  // Dragging starts by itself when a shape is pressed and moved.
  bool Automatic() const { return FAutomatic; }
  void SetAutomatic(bool Value) { FAutomatic = Value; }
  // A shape may be dropped on the background, becoming a root.
  bool DragToRoot() const { return FDragToRoot; }
  void SetDragToRoot(bool Value) { FDragToRoot = Value; }
  // Roots may be dragged.
  bool DragRoots() const { return FDragRoots; }
  void SetDragRoots(bool Value) { FDragRoots = Value; }
  bool FromOtherTree() const { return FFromOtherTree; }
  void SetFromOtherTree(bool Value) { FFromOtherTree = Value; }
  // A shape dropped on another tree leaves this one.
  bool RemoveNodes() const { return FRemove; }
  void SetRemoveNodes(bool Value) { FRemove = Value; }
  bool ToOtherTree() const { return FToOtherTree; }
  void SetToOtherTree(bool Value) { FToOtherTree = Value; }

  void Assign(const TPersistent& Source) override;

  // The view scrolls when a shape is dragged near an edge.
  bool AutoScroll() const { return FAutoScroll; }
  void SetAutoScroll(bool Value) { FAutoScroll = Value; }

 private:
  bool FAutoScroll = true;
  bool FAutomatic = false;
  bool FDragToRoot = true;
  bool FDragRoots = true;
  bool FFromOtherTree = true;
  bool FRemove = true;
  bool FToOtherTree = true;
};

}  // namespace kiv
