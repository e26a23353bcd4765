/*
 * Implements TKivBrush, a brush that adds a back colour, a gradient and an image to the base
 * brush. The gradient and the image are created on first access and freed when set to null or by
 * Clear. Each one is handed the brush's change handler, so editing it notifies the same listener
 * as the brush. In the class info, BackColor is stored only when it is non-zero, and Color only
 * when it differs from DefaultColor.
 */
#include "kiv/canvas/attributes/KivBrush.h"

#include "kiv/component/ClassBuilder.h"

namespace kiv {

const TClassInfo& TKivBrush::StaticClassInfo() {
  static const TClassInfo Info =
      TClassBuilder<TKivBrush>("TKivBrush", &TBrush::StaticClassInfo())
          .Color("BackColor", &TKivBrush::BackColor, &TKivBrush::SetBackColor,
                 [](const TKivBrush& B) { return B.BackColor() != 0; })
          .Color("Color", &TKivBrush::Color, &TKivBrush::SetColor,
                 [](const TKivBrush& B) { return B.Color() != B.DefaultColor(); })
          .Object("Gradient", &TKivBrush::GradientIfAny,
                  [](TKivBrush& B) -> TKivGradient& { return B.Gradient(); })
          .Object("Image", &TKivBrush::ImageIfAny, [](TKivBrush& B) -> TKivPicture& { return B.Image(); })
          .Build();
  return Info;
}

// The brush starts solid with the given base colour. The handler goes straight to the base setter
// because no gradient or image exists yet to forward it to.
TKivBrush::TKivBrush(TNotifyEvent OnChangeEvent) : TBrush(TBrushKind::Solid, 0x00FFFFFF) {
  TBrush::SetOnChange(std::move(OnChangeEvent));
}

TKivBrush::~TKivBrush() = default;

void TKivBrush::SetBackColor(TAlphaColor Value) {
  if (FBackColor == Value) return;
  FBackColor = Value;
  DoChanged();
}

TKivGradient& TKivBrush::Gradient() {
  if (!FGradient) FGradient = std::make_unique<TKivGradient>(OnChange(), this);
  return *FGradient;
}

// A null Value drops the gradient; otherwise the existing or newly made one copies it. DoChanged
// fires in both cases, even when nothing differed.
void TKivBrush::SetGradient(const TKivGradient* Value) {
  if (Value)
    Gradient().Assign(*Value);
  else
    FGradient.reset();
  DoChanged();
}

TKivPicture& TKivBrush::Image() {
  if (!FImage) FImage = std::make_unique<TKivPicture>(OnChange());
  return *FImage;
}

void TKivBrush::SetImage(const TKivPicture* Value) {
  if (Value)
    Image().Assign(*Value);
  else
    FImage.reset();
  DoChanged();
}

// Clear calls no DoChanged of its own; any notification comes from SetStyle.
void TKivBrush::Clear() {
  FImage.reset();
  FGradient.reset();
  SetStyle(TBrushKind::None);
}

void TKivBrush::SetDefaultColor(TAlphaColor AColor) {
  StoreColor(AColor);
  FDefaultColor = AColor;
}

// Passes the new handler on to the parts already made. Parts made later receive it from Gradient()
// and Image().
void TKivBrush::SetOnChange(TNotifyEvent Value) {
  TBrush::SetOnChange(std::move(Value));
  if (FGradient) FGradient->SetChanged(OnChange());
  if (FImage) FImage->SetOnChange(OnChange());
}

// The parts and BackColor are copied here, then TBrush::Assign copies the base fields. A source
// that is not a TKivBrush goes straight to the base.
void TKivBrush::Assign(const TPersistent& Source) {
  if (const auto* Other = dynamic_cast<const TKivBrush*>(&Source)) {
    if (Other == this) return;
    if (Other->FImage)
      Image().Assign(*Other->FImage);
    else
      FImage.reset();
    FBackColor = Other->FBackColor;
    if (Other->FGradient)
      Gradient().Assign(*Other->FGradient);
    else
      FGradient.reset();
  }
  TBrush::Assign(Source);
}

}  // namespace kiv
