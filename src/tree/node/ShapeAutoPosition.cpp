#include "kiv/tree/node/ShapeAutoPosition.h"

#include "kiv/component/ClassBuilder.h"

namespace kiv {

TTreeShapeAutoPosition::TTreeShapeAutoPosition(TNotifyEvent AOnChange) : IOnChange(std::move(AOnChange)) {}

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
  DoNotify(IOnChange, this);
}

void TTreeShapeAutoPosition::SetTop(bool Value) {
  if (Top() == Value) return;
  FNoTop = !Value;
  DoNotify(IOnChange, this);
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
