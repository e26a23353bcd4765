/*
 * Implements a brush as a kind and a colour, both starting from constructor arguments. Setters
 * notify only when a value changes, and Assign copies both without notifying. Kind is written only
 * when it differs from the default kind given at construction; colour is not listed as a stored
 * property here.
 */
#include "kiv/canvas/attributes/PlatformBrush.h"

#include "kiv/component/ClassBuilder.h"

namespace kiv {

const TClassInfo& TBrush::StaticClassInfo() {
  static const TClassInfo Info =
      TClassBuilder<TBrush>("TBrush", &TPersistent::StaticClassInfo())
          .Enum<TBrushKind>("Kind", &TBrush::Kind, &TBrush::SetKind,
                            [](const TBrush& B) { return B.Kind() != B.DefaultKind(); })
          .Build();
  return Info;
}

TBrush::TBrush(TBrushKind ADefaultKind, TAlphaColor ADefaultColor)
    : FDefaultKind(ADefaultKind), FKind(ADefaultKind), FColor(ADefaultColor) {}

void TBrush::SetKind(TBrushKind Value) {
  if (FKind == Value) return;
  FKind = Value;
  DoChanged();
}

void TBrush::SetColor(TAlphaColor Value) {
  if (FColor == Value) return;
  FColor = Value;
  DoChanged();
}

void TBrush::Assign(const TPersistent& Source) {
  if (const auto* Brush = dynamic_cast<const TBrush*>(&Source)) {
    FKind = Brush->FKind;
    FColor = Brush->FColor;
    return;
  }
  TPersistent::Assign(Source);
}

}  // namespace kiv
