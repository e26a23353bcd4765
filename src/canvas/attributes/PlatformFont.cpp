#include "kiv/canvas/attributes/PlatformFont.h"

#include "kiv/platform/SystemFont.h"

namespace kiv {

const TClassInfo& TFont::StaticClassInfo() {
  static const TClassInfo Info{"TFont", &TPersistent::StaticClassInfo(), {}, {}};
  return Info;
}

TFont::TFont() : FFamily(DefaultFontFamily()), FSize(static_cast<float>(DefaultFontSize())) {}

void TFont::SetFamily(const QString& Value) {
  if (FFamily == Value) return;
  FFamily = Value;
  DoChanged();
}

void TFont::SetSize(float Value) {
  if (FSize == Value) return;
  FSize = Value;
  DoChanged();
}

void TFont::SetStyle(TFontStyles Value) {
  if (FStyle == Value) return;
  FStyle = Value;
  DoChanged();
}

void TFont::Assign(const TPersistent& Source) {
  if (const auto* Font = dynamic_cast<const TFont*>(&Source)) {
    FFamily = Font->FFamily;
    FSize = Font->FSize;
    FStyle = Font->FStyle;
    return;
  }
  TPersistent::Assign(Source);
}

}  // namespace kiv
