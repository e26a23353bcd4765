/*
 * Holds a node's two layout flags, left and top. An instance with an owner keeps no flags of its
 * own: reads, writes and Assign are all routed to the owner's flag methods. An instance without an
 * owner stores the flags inverted in FNoLeft and FNoTop. Fixed hands out one of four shared
 * ownerless instances, one for each pair of flags.
 */
#include "kiv/tree/node/ShapeAutoPosition.h"

#include "kiv/component/ClassBuilder.h"
#include "kiv/tree/node/TreeNodeShape.h"

namespace kiv {

TTreeShapeAutoPosition::TTreeShapeAutoPosition(TTreeNodeShape* AOwner) : IOwner(AOwner) {}

const TClassInfo& TTreeShapeAutoPosition::StaticClassInfo() {
  using A = TTreeShapeAutoPosition;
  // Neither flag is ever written to a stored form.
  const auto Never = [](const A&) { return false; };
  static const TClassInfo Info = TClassBuilder<A>("TTreeShapeAutoPosition", &TPersistent::StaticClassInfo())
                                     .Boolean("Left", &A::Left, &A::SetLeft, Never)
                                     .Boolean("Top", &A::Top, &A::SetTop, Never)
                                     .Build();
  return Info;
}

bool TTreeShapeAutoPosition::Left() const { return IOwner ? IOwner->AutoPositionLeft() : !FNoLeft; }

bool TTreeShapeAutoPosition::Top() const { return IOwner ? IOwner->AutoPositionTop() : !FNoTop; }

void TTreeShapeAutoPosition::SetLeft(bool Value) {
  if (IOwner)
    IOwner->SetAutoPositionFlag(true, Value);
  else
    FNoLeft = !Value;
}

void TTreeShapeAutoPosition::SetTop(bool Value) {
  if (IOwner)
    IOwner->SetAutoPositionFlag(false, Value);
  else
    FNoTop = !Value;
}

void TTreeShapeAutoPosition::Assign(const TPersistent& Source) {
  if (const auto* Other = dynamic_cast<const TTreeShapeAutoPosition*>(&Source)) {
    if (IOwner) {
      // A single call hands both flags to the node.
      IOwner->StoreAutoPosition(Other->Left(), Other->Top());
    } else {
      FNoLeft = !Other->Left();
      FNoTop = !Other->Top();
    }
    return;
  }
  TPersistent::Assign(Source);
}

// The flags are stored inverted, so a false field means the flag is on.
TTreeShapeAutoPosition::TTreeShapeAutoPosition(bool ALeft, bool ATop)
    : IOwner(nullptr), FNoLeft(!ALeft), FNoTop(!ATop) {}

// Indexed by [Left][Top]: Fixed(true, false) returns All[1][0], which was built with left on and
// top off.
const TTreeShapeAutoPosition& TTreeShapeAutoPosition::Fixed(bool Left, bool Top) {
  static const TTreeShapeAutoPosition All[2][2] = {
      {TTreeShapeAutoPosition(false, false), TTreeShapeAutoPosition(false, true)},
      {TTreeShapeAutoPosition(true, false), TTreeShapeAutoPosition(true, true)}};
  return All[Left][Top];
}

}  // namespace kiv
