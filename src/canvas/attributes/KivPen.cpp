/*
 * Implements pens whose colour lives in a fill brush, created on first use and given the pen's own
 * change callback, while the other properties are plain fields set through Change. The SetDefault
 * operations set a value and its default together without notifying. The stored-property
 * predicates compare against these defaults. The hidden, dark grey and white pens differ only in
 * the defaults their constructors set this way.
 */
#include "kiv/canvas/attributes/KivPen.h"

#include "kiv/component/ClassBuilder.h"
#include "kiv/platform/KivColor.h"
#include "kiv/platform/KivMath.h"
#include "platform/KivLimits.h"

namespace kiv {

const TClassInfo& TKivPen::StaticClassInfo() {
  using P = TKivPen;
  // Width, EndStyle, JoinStyle and Visible compare with per-instance defaults, so a subclass
  // default is not written out.
  static const TClassInfo Info =
      TClassBuilder<P>("TKivPen", &TPersistent::StaticClassInfo())
          // Peeks at the fill so that writing a stored form does not create it;
          // a pen whose owner gave it another colour compares with that one.
          .Color("Color", &P::Color, &P::SetColor,
                 [](const P& X) { return X.FFill && X.FFill->Color() != X.FFill->DefaultColor(); })
          .Enum<TPenMode>("Mode", &P::Mode, &P::SetMode, [](const P& X) { return X.Mode() != pmCopy; })
          .Enum<TPenStyle>("Style", &P::Style, &P::SetStyle, [](const P& X) { return X.Style() != psSolid; })
          .Float(
              "Width", &P::Width, &P::SetWidth, [](const P& X) { return X.Width() != X.DefaultWidth(); }, 0,
              MaxPenWidth)
          .Enum<TPenEndStyle>("EndStyle", &P::EndStyle, &P::SetEndStyle,
                              [](const P& X) { return X.EndStyle() != X.DefaultEnd(); })
          .Object("Fill", &P::FillIfAny, [](P& X) -> TKivBrush& { return X.Fill(); })
          .Enum<TPenJoinStyle>("JoinStyle", &P::JoinStyle, &P::SetJoinStyle,
                               [](const P& X) { return X.JoinStyle() != X.DefaultJoin(); })
          .Boolean("SmallDots", &P::SmallDots, &P::SetSmallDots, [](const P& X) { return X.SmallDots(); })
          .Integer(
              "SmallSpace", &P::SmallSpace, &P::SetSmallSpace, [](const P& X) { return X.SmallSpace() != 0; },
              0, MaxPartSize)
          .Boolean("Visible", &P::Visible, &P::SetVisible,
                   [](const P& X) { return X.Visible() != X.DefaultVisible(); })
          .Build();
  return Info;
}

TKivPen::TKivPen(TNotifyEvent OnChangeEvent) : FOnChange(std::move(OnChangeEvent)) {}

TKivPen::~TKivPen() = default;

// Runs even from const readers, so reading Color() creates the fill. A new fill gets black as its
// default colour.
TKivBrush& TKivPen::EnsureFill() const {
  if (!FFill) {
    FFill = std::make_unique<TKivBrush>(FOnChange);
    FFill->SetDefaultColor(clBlack);
  }
  return *FFill;
}

// Notifies only when the value actually changes.
template <class TValue>
void TKivPen::Change(TValue& Field, TValue Value) {
  if (Field == Value) return;
  Field = Value;
  DoChanged();
}

TAlphaColor TKivPen::Color() const { return EnsureFill().Color(); }
void TKivPen::SetColor(TAlphaColor Value) { EnsureFill().SetColor(Value); }
void TKivPen::SetMode(TPenMode Value) { Change(FMode, Value); }
void TKivPen::SetStyle(TPenStyle Value) { Change(FStyle, Value); }
void TKivPen::SetWidth(float Value) { Change(FWidth, Value); }
void TKivPen::SetEndStyle(TPenEndStyle Value) { Change(FEndStyle, Value); }
void TKivPen::SetJoinStyle(TPenJoinStyle Value) { Change(FJoinStyle, Value); }
void TKivPen::SetSmallDots(bool Value) { Change(FSmallDots, Value); }
void TKivPen::SetSmallSpace(int Value) { Change(FSmallSpace, Value); }
void TKivPen::SetVisible(bool Value) { Change(FVisible, Value); }

// Null drops the fill, and the next colour access recreates it with a black default.
void TKivPen::SetFill(const TKivBrush* Value) {
  if (Value)
    EnsureFill().Assign(*Value);
  else
    FFill.reset();
  DoChanged();
}

// The fill shares the pen's callback, so a new callback must be passed on to it.
void TKivPen::SetOnChange(TNotifyEvent Value) {
  FOnChange = std::move(Value);
  if (FFill) FFill->SetOnChange(FOnChange);
}

// A hidden pen or one at most 1 wide has no half width; otherwise it is half the width, rounded,
// e.g. 4 gives 2.
int TKivPen::HalfWidth() const {
  if (!FVisible || FWidth <= 1) return 0;
  return Round(FWidth * 0.5);
}

// Only peeks at the fill and its gradient, creating neither.
bool TKivPen::IsGradientVisible() const {
  return FFill && FFill->GradientIfAny() && FFill->GradientIfAny()->Visible();
}

void TKivPen::SetDefaultColor(TAlphaColor AColor) { EnsureFill().SetDefaultColor(AColor); }

void TKivPen::SetDefaultEndStyle(TPenEndStyle AStyle) {
  FEndStyle = AStyle;
  FDefaultEnd = AStyle;
}

void TKivPen::SetDefaultVisible(bool AVisible) {
  FVisible = AVisible;
  FDefaultVisible = AVisible;
}

void TKivPen::SetDefaultWidth(float AWidth) {
  FWidth = AWidth;
  FDefaultWidth = AWidth;
}

// Copies silently. Sources that are not pens, and self-assignment, are ignored without calling the
// base class. Mode and the defaults are left as they were.
void TKivPen::Assign(const TPersistent& Source) {
  const auto* Other = dynamic_cast<const TKivPen*>(&Source);
  if (!Other || Other == this) return;
  FVisible = Other->FVisible;
  FSmallDots = Other->FSmallDots;
  FSmallSpace = Other->FSmallSpace;
  FEndStyle = Other->FEndStyle;
  FJoinStyle = Other->FJoinStyle;
  if (Other->FFill)
    EnsureFill().Assign(*Other->FFill);
  else
    FFill.reset();
  FWidth = Other->FWidth;
  FStyle = Other->FStyle;
}

const TClassInfo& TKivHiddenPen::StaticClassInfo() {
  static const TClassInfo Info{"TKivHiddenPen", &TKivPen::StaticClassInfo(), {}, {}};
  return Info;
}

// A hidden pen starts invisible and treats invisible as its default, so only a shown outline is
// written.
TKivHiddenPen::TKivHiddenPen(TNotifyEvent OnChangeEvent) : TKivPen(std::move(OnChangeEvent)) {
  SetDefaultVisible(false);
}

const TClassInfo& TDarkGrayPen::StaticClassInfo() {
  static const TClassInfo Info{"TDarkGrayPen", &TKivPen::StaticClassInfo(), {}, {}};
  return Info;
}

TDarkGrayPen::TDarkGrayPen(TNotifyEvent OnChangeEvent) : TKivPen(std::move(OnChangeEvent)) {
  SetDefaultColor(0xFFA9A9A9);
}

const TClassInfo& TWhitePen::StaticClassInfo() {
  static const TClassInfo Info{"TWhitePen", &TKivPen::StaticClassInfo(), {}, {}};
  return Info;
}

TWhitePen::TWhitePen(TNotifyEvent OnChangeEvent) : TKivPen(std::move(OnChangeEvent)) {
  SetDefaultColor(clWhite);
}

}  // namespace kiv
