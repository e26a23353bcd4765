#pragma once
// TTreeGlobalFormat: a tree's GlobalFormat in a diagram file. A nested block
// of the tree whose properties read and write the formats of the tree that
// encloses it (pen, brush, font, connection template, cursor, cross,
// picture and transparency of new elements). It holds nothing itself.
#include "kiv/component/Component.h"

namespace kiv {

class TCustomTree;
class TTreeGlobal;

/// A tree's formats for new elements as a nested block of a diagram file.
class TTreeGlobalFormat : public TComponent {
  KIV_PERSISTENT(TTreeGlobalFormat)

 public:
  // Standing for Tree's format (writing), or for the format of the tree
  // whose block encloses it (reading).
  explicit TTreeGlobalFormat(TComponent* AOwner, TCustomTree* ATree = nullptr);

  // The format it stands for; EReadError outside a tree.
  TTreeGlobal& Format() const;

  void SetParentComponent(TComponent* Parent) override;
  bool HasParent() const override { return true; }
  TComponent* GetParentComponent() const override;

 private:
  TCustomTree* FTree;
};

// Copies the formats that a diagram file carries from one tree's
// GlobalFormat to another's.
void AssignGlobalFormat(TTreeGlobal& Target, const TTreeGlobal& Source);

}  // namespace kiv
