#pragma once
// TTreeShapeAutoPosition: which coordinates of a node the child layout may
// set. The flags are never written to a stored form: the stored rules of the
// node's X0 and Y0 carry them.
#include "kiv/component/Persistent.h"

namespace kiv {

class TTreeNodeShape;

/// Which coordinates of a node the child layout may set.
class TTreeShapeAutoPosition : public TPersistent {
  KIV_PERSISTENT(TTreeShapeAutoPosition)

 public:
  // A change of a flag goes to AOwner's ElementChanged. One owner pointer
  // rather than a callback: nearly every node has one of these.
  explicit TTreeShapeAutoPosition(TTreeNodeShape* AOwner = nullptr);

  bool Left() const { return !FNoLeft; }
  void SetLeft(bool Value);
  bool Top() const { return !FNoTop; }
  void SetTop(bool Value);

  // Turns the left (or else the top) flag off silently: a node moved by hand
  // keeps its place from the layout.
  void SwitchOff(bool Left) { (Left ? FNoLeft : FNoTop) = true; }

  // Both flags, silently.
  void Assign(const TPersistent& Source) override;

 private:
  void Changed();

  TTreeNodeShape* IOwner;
  bool FNoLeft = false;
  bool FNoTop = false;
};

}  // namespace kiv
