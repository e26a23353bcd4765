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
  // With an owner the flags are the node's own (nearly every node has them,
  // and most never need this object); a change goes to its ElementChanged.
  // Without one the object keeps flags of its own.
  explicit TTreeShapeAutoPosition(TTreeNodeShape* AOwner = nullptr);

  bool Left() const;
  void SetLeft(bool Value);
  bool Top() const;
  void SetTop(bool Value);

  // Both flags, silently.
  void Assign(const TPersistent& Source) override;

  // An ownerless object with the given flags, never changed.
  static const TTreeShapeAutoPosition& Fixed(bool Left, bool Top);

 private:
  TTreeShapeAutoPosition(bool ALeft, bool ATop);

  TTreeNodeShape* IOwner;
  bool FNoLeft = false;
  bool FNoTop = false;
};

}  // namespace kiv
