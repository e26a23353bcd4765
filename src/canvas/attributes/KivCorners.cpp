/*
 * Implements the corner styles of a rectangle. TKivCorner holds one style and calls its change
 * handler when that style changes. TKivCorners owns four corners, which all share one handler and
 * are all created in the constructor, so none is ever null. Persistence writes a corner's Style
 * only when it is not cosRound.
 */
#include "kiv/canvas/attributes/KivCorners.h"

#include "kiv/component/ClassBuilder.h"

namespace kiv {

const TClassInfo& TKivCorner::StaticClassInfo() {
  static const TClassInfo Info =
      TClassBuilder<TKivCorner>("TKivCorner", &TPersistent::StaticClassInfo())
          .Enum<TKivCornerStyle>("Style", &TKivCorner::Style, &TKivCorner::SetStyle,
                                 [](const TKivCorner& C) { return C.Style() != cosRound; })
          .Build();
  return Info;
}

// An equal style returns early, so no notification fires.
void TKivCorner::SetStyle(TKivCornerStyle Value) {
  if (FStyle == Value) return;
  FStyle = Value;
  DoNotify(FOnChange, this);
}

// Copies the style without calling FOnChange, unlike SetStyle.
void TKivCorner::Assign(const TPersistent& Source) {
  if (const auto* Other = dynamic_cast<const TKivCorner*>(&Source)) {
    FStyle = Other->FStyle;
    return;
  }
  TPersistent::Assign(Source);
}

const TClassInfo& TKivCorners::StaticClassInfo() {
  using C = TKivCorners;
  // Every corner always exists, so each is written (with a non-default style only).
  const auto Peek = [](TKivCorner& (C::*Get)() const) {
    // Adapts a getter that returns a reference into the pointer reader Object expects; that
    // pointer is never null.
    return [Get](const C& X) -> const TKivCorner* { return &(X.*Get)(); };
  };
  static const TClassInfo Info = TClassBuilder<C>("TKivCorners", &TPersistent::StaticClassInfo())
                                     .Object("LeftBottom", Peek(&C::LeftBottom), &C::LeftBottom)
                                     .Object("LeftTop", Peek(&C::LeftTop), &C::LeftTop)
                                     .Object("RightBottom", Peek(&C::RightBottom), &C::RightBottom)
                                     .Object("RightTop", Peek(&C::RightTop), &C::RightTop)
                                     .Build();
  return Info;
}

// The first three corners each take a copy of Changed.
TKivCorners::TKivCorners(TNotifyEvent Changed)
    : FLeftBottom(std::make_unique<TKivCorner>(Changed)),
      FLeftTop(std::make_unique<TKivCorner>(Changed)),
      FRightBottom(std::make_unique<TKivCorner>(Changed)),
      // Declared last, so initialised last: the callback can move into it.
      FRightTop(std::make_unique<TKivCorner>(std::move(Changed))) {}

// Each corner receives its own copy of Value.
void TKivCorners::SetChanged(const TNotifyEvent& Value) {
  for (TKivCorner* Corner : {FLeftBottom.get(), FLeftTop.get(), FRightBottom.get(), FRightTop.get()})
    Corner->SetChanged(Value);
}

// Copied corner by corner through TKivCorner::Assign, so none of the four fires its change
// handler.
void TKivCorners::Assign(const TPersistent& Source) {
  if (const auto* Other = dynamic_cast<const TKivCorners*>(&Source)) {
    FLeftBottom->Assign(*Other->FLeftBottom);
    FLeftTop->Assign(*Other->FLeftTop);
    FRightBottom->Assign(*Other->FRightBottom);
    FRightTop->Assign(*Other->FRightTop);
    return;
  }
  TPersistent::Assign(Source);
}

}  // namespace kiv
