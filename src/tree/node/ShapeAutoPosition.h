#pragma once
// TTreeShapeAutoPosition: which coordinates of a node the child layout may
// set. The flags are never written to a stored form: the stored rules of the
// node's X0 and Y0 carry them.
#include "kiv/canvas/attributes/KivNotify.h"
#include "kiv/component/Persistent.h"

namespace kiv {

/// Which coordinates of a node the child layout may set.
class TTreeShapeAutoPosition : public TPersistent {
  KIV_PERSISTENT(TTreeShapeAutoPosition)

 public:
  explicit TTreeShapeAutoPosition(TNotifyEvent AOnChange = {});

  bool Left() const { return !FNoLeft; }
  void SetLeft(bool Value);
  bool Top() const { return !FNoTop; }
  void SetTop(bool Value);

  // Both flags, silently.
  void Assign(const TPersistent& Source) override;

 private:
  friend class TTreeNodeShape;  // switches flags off without notifying

  bool FNoLeft = false;
  bool FNoTop = false;
  TNotifyEvent IOnChange;
};

}  // namespace kiv
