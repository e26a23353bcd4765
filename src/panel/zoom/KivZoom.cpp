/*
 * Defines zoom settings with their own pen and brush types whose defaults differ from the base pen
 * and brush. The pen, brush and axes-history list are created only on first access. The class info
 * reads the pen and brush through BrushIfAny and PenIfAny and writes them through the creating
 * getters. Turning History off empties recorded snapshots, and Assign mirrors whether the source
 * has a brush or pen.
 */
#include "kiv/panel/zoom/KivZoom.h"

#include "kiv/component/ClassBuilder.h"
#include "kiv/platform/EnumSet.h"
#include "panel/base/StreamedEnumNames.h"
#include "platform/KivLimits.h"

namespace kiv {

const TClassInfo& TKivZoomPen::StaticClassInfo() {
  using P = TKivZoomPen;
  // Redeclares the inherited Color: stored against this pen's own default.
  static const TClassInfo Info =
      TClassBuilder<P>("TKivZoomPen", &TKivPen::StaticClassInfo())
          .Color("Color", &P::Color, &P::SetColor, [](const P& X) { return X.Color() != X.DefaultColor(); })
          .Build();
  return Info;
}

// Sets the pen's default colour, width 3 and flat line ends.
TKivZoomPen::TKivZoomPen() {
  SetDefaultColor(0xFFC0C0C0);
  SetDefaultWidth(3);
  SetDefaultEndStyle(esFlat);
}

// Also records the colour so the published Color can compare against it when deciding to store.
void TKivZoomPen::SetDefaultColor(TAlphaColor AColor) {
  TKivPen::SetDefaultColor(AColor);
  FDefaultColor = AColor;
}

const TClassInfo& TKivZoomBrush::StaticClassInfo() {
  using B = TKivZoomBrush;
  // Style is this brush's published name for the fill kind; the inherited
  // Kind is still read but never written, so the value is stored once.
  static const TClassInfo Info =
      TClassBuilder<B>("TKivZoomBrush", &TKivBrush::StaticClassInfo())
          .Enum<TBrushKind>("Kind", &B::Kind, &B::SetKind, [](const B&) { return false; })
          .Enum<TBrushKind>("Style", &B::Style, &B::SetStyle,
                            [](const B& X) { return X.Style() != TBrushKind::None; })
          .Build();
  return Info;
}

// The brush defaults to no fill, so Style is stored only once a fill kind is chosen.
TKivZoomBrush::TKivZoomBrush() {
  SetDefaultColor(0xFFFFFFFF);
  SetDefaultKind(TBrushKind::None);
}

const TClassInfo& TKivZoom::StaticClassInfo() {
  using Z = TKivZoom;
  // Allow is stored only when false. AnimatedSteps defaults to 8 within 0..MaxAnimatedSteps, and
  // MinimumPixels defaults to 16 within 0..MaxPartSize. MouseButton defaults to mbLeft, and
  // MouseWheel defaults to pmwNone, unlike the panning default of pmwNormal.
  static const TClassInfo Info =
      TClassBuilder<Z>("TKivZoom", &TZoomPanning::StaticClassInfo())
          .Boolean("Allow", &Z::Allow, &Z::SetAllow, [](const Z& X) { return !X.Allow(); })
          .Boolean("Animated", &Z::Animated, &Z::SetAnimated, [](const Z& X) { return X.Animated(); })
          .Integer(
              "AnimatedSteps", &Z::AnimatedSteps, &Z::SetAnimatedSteps,
              [](const Z& X) { return X.AnimatedSteps() != 8; }, 0, MaxAnimatedSteps)
          .Object("Brush", &Z::BrushIfAny, [](Z& X) -> TKivZoomBrush& { return X.Brush(); })
          .Enum<TKivZoomDirection>("Direction", &Z::Direction, &Z::SetDirection,
                                   [](const Z& X) { return X.Direction() != tzdBoth; })
          .Boolean("History", &Z::History, &Z::SetHistory, [](const Z& X) { return X.History(); })
          .Boolean("KeepAspectRatio", &Z::KeepAspectRatio, &Z::SetKeepAspectRatio,
                   [](const Z& X) { return X.KeepAspectRatio(); })
          .Set<TShiftStateItem>("KeyShift", &Z::KeyShift, &Z::SetKeyShift,
                                [](const Z& X) { return !X.KeyShift().Empty(); })
          .Integer(
              "MinimumPixels", &Z::MinimumPixels, &Z::SetMinimumPixels,
              [](const Z& X) { return X.MinimumPixels() != 16; }, 0, MaxPartSize)
          .Enum<TMouseButton>("MouseButton", &Z::MouseButton, &Z::SetMouseButton,
                              [](const Z& X) { return X.MouseButton() != mbLeft; })
          .Enum<TMouseWheelStyle>("MouseWheel", &Z::MouseWheel, &Z::SetMouseWheel,
                                  [](const Z& X) { return X.MouseWheel() != pmwNone; })
          .Object("Pen", &Z::PenIfAny, [](Z& X) -> TKivZoomPen& { return X.Pen(); })
          .Boolean("UpLeftZooms", &Z::UpLeftZooms, &Z::SetUpLeftZooms,
                   [](const Z& X) { return X.UpLeftZooms(); })
          .Build();
  return Info;
}

TKivZoom::TKivZoom() = default;
TKivZoom::~TKivZoom() = default;

TZoomSnapshots& TKivZoom::AxesHistory() {
  if (!FAxesHistory) FAxesHistory = std::make_unique<TZoomSnapshots>();
  return *FAxesHistory;
}

TKivZoomBrush& TKivZoom::Brush() {
  if (!FBrush) FBrush = std::make_unique<TKivZoomBrush>();
  return *FBrush;
}

TKivZoomPen& TKivZoom::Pen() {
  if (!FPen) FPen = std::make_unique<TKivZoomPen>();
  return *FPen;
}

// Turning history off empties an existing snapshot list but keeps it allocated; turning it on
// creates nothing until AxesHistory() is called.
void TKivZoom::SetHistory(bool Value) {
  FHistory = Value;
  if (!Value && FAxesHistory) FAxesHistory->clear();
}

// Ignores non-zoom sources and itself. History goes through SetHistory, so turning it off here
// also clears existing snapshots.
void TKivZoom::Assign(const TPersistent& Source) {
  const auto* Other = dynamic_cast<const TKivZoom*>(&Source);
  if (!Other || Other == this) return;
  FAllow = Other->FAllow;
  FAnimated = Other->FAnimated;
  FAnimatedSteps = Other->FAnimatedSteps;
  // A brush or pen the source never created is copied as never created.
  if (Other->FBrush)
    Brush().Assign(*Other->FBrush);
  else
    FBrush.reset();
  FDirection = Other->FDirection;
  FFullRepaint = Other->FFullRepaint;
  SetHistory(Other->FHistory);
  FKeepAspect = Other->FKeepAspect;
  FKeyShift = Other->FKeyShift;
  FMouseButton = Other->FMouseButton;
  if (Other->FPen)
    Pen().Assign(*Other->FPen);
  else
    FPen.reset();
}

}  // namespace kiv
