/*
 * Implements shadows as horizontal and vertical offsets with colour, transparency, blur, clip and
 * visibility. Setters notify only when a value changes. SetShadowDefaults sets the visibility,
 * colour and size values together with their defaults, without notifying. The stored-property
 * predicates compare against those defaults. Emboss is a shadow whose only change of default is
 * being hidden.
 */
#include "kiv/canvas/attributes/KivShadow.h"

#include <algorithm>
#include <cstdlib>

#include "kiv/canvas/attributes/KivTransparency.h"
#include "kiv/component/ClassBuilder.h"
#include "platform/KivLimits.h"

namespace kiv {

const TClassInfo& TKivShadow::StaticClassInfo() {
  using S = TKivShadow;
  // Clip is written only when true, Smooth only when false and Transparency only when not 50.
  static const TClassInfo Info =
      TClassBuilder<S>("TKivShadow", &TPersistent::StaticClassInfo())
          .Boolean("Clip", &S::Clip, &S::SetClip, [](const S& X) { return X.Clip(); })
          .Color("Color", &S::Color, &S::SetColor, [](const S& X) { return X.Color() != X.DefaultColor(); })
          .Integer(
              "HorizSize", &S::HorizSize, &S::SetHorizSize,
              [](const S& X) { return X.HorizSize() != X.DefaultSize(); }, -MaxPartSize, MaxPartSize)
          .Boolean("Smooth", &S::Smooth, &S::SetSmooth, [](const S& X) { return !X.Smooth(); })
          .Integer(
              "SmoothBlur", &S::SmoothBlur, &S::SetSmoothBlur, [](const S& X) { return X.SmoothBlur() != 0; },
              0, MaxPartSize)
          .Integer(
              "Transparency", &S::Transparency, &S::SetTransparency,
              [](const S& X) { return X.Transparency() != 50; }, 0, 100)
          .Integer(
              "VertSize", &S::VertSize, &S::SetVertSize,
              [](const S& X) { return X.VertSize() != X.DefaultSize(); }, -MaxPartSize, MaxPartSize)
          .Boolean("Visible", &S::Visible, &S::SetVisible,
                   [](const S& X) { return X.Visible() != X.DefaultVisible(); })
          .Build();
  return Info;
}

TKivShadow::TKivShadow(TNotifyEvent AOnChange) : IOnChange(std::move(AOnChange)) {}

template <class TValue>
void TKivShadow::Change(TValue& Field, TValue Value) {
  if (Field == Value) return;
  Field = Value;
  DoChanged();
}

void TKivShadow::SetClip(bool Value) { Change(FClip, Value); }
void TKivShadow::SetColor(TAlphaColor Value) { Change(FColor, Value); }
void TKivShadow::SetHorizSize(int Value) { Change(FHorizSize, Value); }
void TKivShadow::SetSmooth(bool Value) { Change(FSmooth, Value); }
void TKivShadow::SetSmoothBlur(int Value) { Change(FSmoothBlur, Value); }
// The value is checked before the comparison.
void TKivShadow::SetTransparency(TKivTransparency Value) {
  Change(FTransparency, CheckedTransparency(Value));
}
void TKivShadow::SetVertSize(int Value) { Change(FVertSize, Value); }
void TKivShadow::SetVisible(bool Value) { Change(FVisible, Value); }

// The larger offset magnitude, e.g. offsets -7 and 3 give 7.
int TKivShadow::Size() const { return std::max(std::abs(FHorizSize), std::abs(FVertSize)); }

// Sets both offsets to the same value with a single notification.
void TKivShadow::SetSize(int Value) {
  if (FHorizSize == Value && FVertSize == Value) return;
  FHorizSize = Value;
  FVertSize = Value;
  DoChanged();
}

void TKivShadow::SetShadowDefaults(bool AVisible, TAlphaColor AColor, int ASize) {
  FVisible = FDefaultVisible = AVisible;
  FColor = FDefaultColor = AColor;
  FHorizSize = FVertSize = FDefaultSize = ASize;
}

// Copies silently. Clip and the defaults are not copied.
void TKivShadow::Assign(const TPersistent& Source) {
  const auto* Other = dynamic_cast<const TKivShadow*>(&Source);
  if (!Other) {
    TPersistent::Assign(Source);
    return;
  }
  FColor = Other->FColor;
  FHorizSize = Other->FHorizSize;
  FSmooth = Other->FSmooth;
  FSmoothBlur = Other->FSmoothBlur;
  FTransparency = Other->FTransparency;
  FVertSize = Other->FVertSize;
  FVisible = Other->FVisible;
}

const TClassInfo& TKivEmboss::StaticClassInfo() {
  static const TClassInfo Info{"TKivEmboss", &TKivShadow::StaticClassInfo(), {}, {}};
  return Info;
}

// Keeps the inherited default colour and size and only makes hidden the default.
TKivEmboss::TKivEmboss(TNotifyEvent AOnChange) : TKivShadow(std::move(AOnChange)) {
  SetShadowDefaults(false, DefaultColor(), DefaultSize());
}

}  // namespace kiv
