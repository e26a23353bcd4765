/*
 * Implements gradients as a shared base with angle, balance, direction, radial offsets and a
 * colour-stop list that is created only when first needed. The Start, Mid and End colours are not
 * fields but views onto the list's first, second and last stops, so setting them edits or inserts
 * stops. Most setters report through DoChanged only when a value really changes. Multi-step stop
 * edits detach IChanged for the batch and then notify once. The sub-gradient is handed the same
 * IChanged, and SetChanged passes any later callback on to it.
 */
#include "kiv/canvas/attributes/KivGradient.h"

#include <algorithm>

#include "kiv/canvas/attributes/KivTransparency.h"
#include "kiv/canvas/attributes/PlatformBrush.h"
#include "kiv/component/ClassBuilder.h"
#include "platform/KivLimits.h"

namespace kiv {
const TClassInfo& TCustomKivGradient::StaticClassInfo() {
  using G = TCustomKivGradient;
  // Each lambda decides whether a property is written: Angle, Balance and RadialX/Y compare with
  // fixed numbers, while Direction and Visible compare with per-instance defaults. The three
  // colours are written only when a stop list exists, so a gradient that never built one writes
  // none of them.
  static const TClassInfo Info =
      TClassBuilder<G>("TCustomKivGradient", &TPersistent::StaticClassInfo())
          .Integer(
              "Angle", &G::Angle, &G::SetAngle, [](const G& X) { return X.Angle() != 0; }, -MaxAngle,
              MaxAngle)
          .Integer(
              "Balance", &G::Balance, &G::SetBalance, [](const G& X) { return X.Balance() != 50; }, 0, 100)
          .Collection(
              "Colors", &G::ColorsIfAny, [](G& X) -> TKivGradientColors& { return X.Colors(); },
              [](const G& X) { return X.ColorsStored(); })
          .Enum<TGradientDirection>("Direction", &G::Direction, &G::SetDirection,
                                    [](const G& X) { return X.Direction() != X.IDefDirection; })
          .Color("EndColor", &G::EndColor, &G::SetEndColor,
                 [](const G& X) { return X.FColors && X.EndColor() != X.IDefEnd; })
          .Color("MidColor", &G::MidColor, &G::SetMidColor,
                 [](const G& X) { return X.FColors && X.MidColor() != X.IDefMid; })
          .Integer(
              "RadialX", &G::RadialX, &G::SetRadialX, [](const G& X) { return X.RadialX() != 0; }, -100, 100)
          .Integer(
              "RadialY", &G::RadialY, &G::SetRadialY, [](const G& X) { return X.RadialY() != 0; }, -100, 100)
          .Color("StartColor", &G::StartColor, &G::SetStartColor,
                 [](const G& X) { return X.FColors && X.StartColor() != X.IDefStart; })
          .Boolean("Visible", &G::Visible, &G::SetVisible,
                   [](const G& X) { return X.Visible() != X.IDefVisible; })
          .Build();
  return Info;
}

const TClassInfo& TKivGradient::StaticClassInfo() {
  // SubGradientIfAny lets writing skip a sub-gradient that was never created; reading goes through
  // SubGradient(), which creates it.
  static const TClassInfo Info =
      TClassBuilder<TKivGradient>("TKivGradient", &TCustomKivGradient::StaticClassInfo())
          .Object("SubGradient", &TKivGradient::SubGradientIfAny,
                  [](TKivGradient& X) -> TSubGradient& { return X.SubGradient(); })
          .Build();
  return Info;
}

const TClassInfo& TSubGradient::StaticClassInfo() {
  // A transparency of 50 counts as the default and is not written.
  static const TClassInfo Info =
      TClassBuilder<TSubGradient>("TSubGradient", &TCustomKivGradient::StaticClassInfo())
          .Integer(
              "Transparency", &TSubGradient::Transparency, &TSubGradient::SetTransparency,
              [](const TSubGradient& X) { return X.Transparency() != 50; }, 0, 100)
          .Build();
  return Info;
}

// ABrush may be null; SetVisible checks for that before switching the brush kind.
TCustomKivGradient::TCustomKivGradient(TNotifyEvent ChangedEvent, TBrush* ABrush)
    : IBrush(ABrush), IChanged(std::move(ChangedEvent)) {}

TCustomKivGradient::~TCustomKivGradient() = default;

// The equality test means repeated writes of the same value never notify.
template <class TValue>
void TCustomKivGradient::Change(TValue& Field, TValue Value) {
  if (Field == Value) return;
  Field = Value;
  DoChanged();
}

void TCustomKivGradient::SetAngle(int Value) { Change(FAngle, Value); }
void TCustomKivGradient::SetBalance(int Value) { Change(FBalance, Value); }
void TCustomKivGradient::SetDirection(TGradientDirection Value) { Change(FDirection, Value); }
void TCustomKivGradient::SetRadialX(int Value) { Change(FRadialX, Value); }
void TCustomKivGradient::SetRadialY(int Value) { Change(FRadialY, Value); }
void TCustomKivGradient::SetStartIsEnd(bool Value) { Change(FStartIsEnd, Value); }
void TCustomKivGradient::SetCustomTargetRectangle(const TRectF& Value) {
  Change(FCustomTargetRectangle, Value);
}

// Keeps the brush in step: showing the gradient switches the brush to Gradient kind and hiding it
// switches it to Solid.
void TCustomKivGradient::SetVisible(bool Value) {
  if (FVisible == Value) return;
  FVisible = Value;
  if (IBrush) IBrush->AssignKind(Value ? TBrushKind::Gradient : TBrushKind::Solid);
  DoChanged();
}

// FColors is set before ResetColors runs, so the Colors() call inside ResetColors returns the new
// list instead of creating another.
TKivGradientColors& TCustomKivGradient::Colors() {
  if (!FColors) {
    FColors = std::make_unique<TKivGradientColors>(*this);
    ResetColors();
  }
  return *FColors;
}

// Builds the default two-stop list, start colour at offset 0 and end colour at offset 1, with
// IChanged detached so building it sends no notification.
void TCustomKivGradient::ResetColors() {
  TDetachedNotify Quiet(IChanged);
  TKivGradientColors& List = Colors();
  List.Clear();
  List.Add(0, IDefStart);
  List.Add(1, IDefEnd);
}

// Passing null drops the list, after which StartColor and EndColor fall back to IDefStart and
// IDefEnd.
void TCustomKivGradient::SetColors(const TKivGradientColors* Value) {
  if (Value)
    Colors().Assign(*Value);
  else
    FColors.reset();
  DoChanged();
}

// The list is written only when its offsets differ from both {0, 1} and {0, 0.5, 1}; those layouts
// are left to the Start, Mid and End colour properties. Example: offsets 0, 0.3, 1 are written,
// while 0, 0.5, 1 are not.
bool TCustomKivGradient::ColorsStored() const {
  if (!FColors) return false;
  const auto OffsetsAre = [this](std::initializer_list<double> Offsets) {
    if (FColors->Count() != static_cast<int>(Offsets.size())) return false;
    int Index = 0;
    for (double Offset : Offsets)
      if (FColors->Item(Index++).Offset() != Offset) return false;
    return true;
  };
  return !OffsetsAre({0, 1}) && !OffsetsAre({0, 0.5, 1});
}

// No list gives the default start colour, but an existing empty list gives 0.
TAlphaColor TCustomKivGradient::StartColor() const {
  if (!FColors) return IDefStart;
  return FColors->Count() == 0 ? 0 : FColors->Item(0).Color();
}

TAlphaColor TCustomKivGradient::EndColor() const {
  if (!FColors) return IDefEnd;
  return FColors->Count() == 0 ? 0 : FColors->Item(FColors->Count() - 1).Color();
}

// Only a list of three or more stops has a mid colour, and it is always the stop at index 1;
// otherwise the result is 0.
TAlphaColor TCustomKivGradient::MidColor() const {
  return FColors && FColors->Count() >= 3 ? FColors->Item(1).Color() : 0;
}

// An empty list gets a new stop at offset 0; otherwise the first stop is recoloured.
void TCustomKivGradient::SetStartColor(TAlphaColor Value) {
  if (StartColor() == Value) return;
  TKivGradientColors& List = Colors();
  if (List.Count() == 0)
    List.Add(0, Value);
  else
    List.Item(0).SetColor(Value);
}

void TCustomKivGradient::SetEndColor(TAlphaColor Value) {
  // With FStartIsEnd the first stop follows the end colour, so the early return needs both ends to
  // match already.
  if (EndColor() == Value && (!FStartIsEnd || StartColor() == Value)) return;
  TKivGradientColors& List = Colors();
  {
    TDetachedNotify Quiet(IChanged);
    if (List.Count() == 0)
      List.Add(1, Value);
    else
      List.Item(List.Count() - 1).SetColor(Value);
    if (FStartIsEnd) List.Item(0).SetColor(Value);
  }
  DoChanged();
}

// A value of 0 removes the middle stop, and only when there are three or more stops. Any other
// value inserts a stop at offset 0.5 when there are fewer than three. Example: stops at 0 and 1
// get a new stop at index 1, giving 0, 0.5, 1, and that stop is then coloured.
void TCustomKivGradient::SetMidColor(TAlphaColor Value) {
  if (Value == 0) {
    if (FColors && FColors->Count() >= 3) FColors->Delete(1);
    return;
  }
  TKivGradientColors& List = Colors();
  if (List.Count() >= 3 && List.Item(1).Color() == Value) return;
  {
    TDetachedNotify Quiet(IChanged);
    // An empty or one-stop list (possible in a stored form) gets the stop appended.
    if (List.Count() < 3) List.Insert(std::min(1, List.Count()), 0.5);
    List.Item(std::min(1, List.Count() - 1)).SetColor(Value);
  }
  // IMidColor keeps the last non-zero mid colour that was set.
  IMidColor = Value;
  DoChanged();
}

TSubGradient& TCustomKivGradient::SubGradient() {
  // The sub-gradient is created with the parent's IChanged, so its changes reach the same
  // callback.
  if (!FSub) FSub = std::make_unique<TSubGradient>(IChanged);
  return *FSub;
}

void TCustomKivGradient::SetSubGradient(const TSubGradient* Value) {
  if (Value)
    SubGradient().Assign(*Value);
  else
    FSub.reset();
  DoChanged();
}

void TCustomKivGradient::SetChanged(TNotifyEvent Value) {
  IChanged = std::move(Value);
  if (FSub) FSub->SetChanged(IChanged);
}

// Copies fields directly with no notification at the end. The custom target rectangle and the IDef
// defaults are not copied. Self-assignment returns early, and sources that are not gradients go to
// the base class.
void TCustomKivGradient::Assign(const TPersistent& Source) {
  const auto* Other = dynamic_cast<const TCustomKivGradient*>(&Source);
  if (!Other) {
    TPersistent::Assign(Source);
    return;
  }
  if (Other == this) return;
  FAngle = Other->FAngle;
  FBalance = Other->FBalance;
  FDirection = Other->FDirection;
  FRadialX = Other->FRadialX;
  FRadialY = Other->FRadialY;
  if (Other->FColors) {
    TDetachedNotify Quiet(IChanged);
    Colors().Assign(*Other->FColors);
  } else {
    FColors.reset();
  }
  FStartIsEnd = Other->FStartIsEnd;
  if (Other->FSub)
    SubGradient().Assign(*Other->FSub);
  else
    FSub.reset();
  FVisible = Other->FVisible;
}

void TSubGradient::SetTransparency(TKivTransparency Value) {
  // The value is checked before the comparison, so two inputs that check to the same value do not
  // notify twice.
  Value = CheckedTransparency(Value);
  if (FTransparency == Value) return;
  FTransparency = Value;
  DoChanged();
}

// The base class copies the gradient fields; transparency is copied only when the source is also a
// sub-gradient.
void TSubGradient::Assign(const TPersistent& Source) {
  TCustomKivGradient::Assign(Source);
  if (const auto* Other = dynamic_cast<const TSubGradient*>(&Source)) FTransparency = Other->FTransparency;
}

}  // namespace kiv
