#include "kiv/tree/node/ShapeAutoPosition.h"

#include "kiv/component/ClassBuilder.h"
#include "kiv/tree/node/TreeNodeShape.h"

namespace kiv {

TTreeShapeAutoPosition::TTreeShapeAutoPosition(TTreeNodeShape* AOwner) : IOwner(AOwner) {}

const TClassInfo& TTreeShapeAutoPosition::StaticClassInfo() {
  using A = TTreeShapeAutoPosition;
  const auto Never = [](const A&) { return false; };
  static const TClassInfo Info = TClassBuilder<A>("TTreeShapeAutoPosition", &TPersistent::StaticClassInfo())
                                     .Boolean("Left", &A::Left, &A::SetLeft, Never)
                                     .Boolean("Top", &A::Top, &A::SetTop, Never)
                                     .Build();
  return Info;
}

void TTreeShapeAutoPosition::SetLeft(bool Value) {
  if (Left() == Value) return;
  FNoLeft = !Value;
  Changed();
}

void TTreeShapeAutoPosition::SetTop(bool Value) {
  if (Top() == Value) return;
  FNoTop = !Value;
  Changed();
}

void TTreeShapeAutoPosition::Changed() {
  if (IOwner) IOwner->ElementChanged(this);
}

void TTreeShapeAutoPosition::Assign(const TPersistent& Source) {
  if (const auto* Other = dynamic_cast<const TTreeShapeAutoPosition*>(&Source)) {
    FNoLeft = Other->FNoLeft;
    FNoTop = Other->FNoTop;
    return;
  }
  TPersistent::Assign(Source);
}

}  // namespace kiv
