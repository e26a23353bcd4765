/*
 * Implements the platform font, starting from the system's default family and size. Each setter
 * changes one face field through ChangeFace. Assign instead copies family, size and style in a
 * single StoreFace call, leaving the change callback as it is. Sources that are not fonts go to
 * the base class.
 */
#include "kiv/canvas/attributes/PlatformFont.h"

#include "platform/SystemFont.h"

namespace kiv {
namespace {

TFontFace DefaultFace() {
  TFontFace Face;
  Face.Family = DefaultFontFamily();
  // The system size is converted to float, the type the face uses.
  Face.Size = static_cast<float>(DefaultFontSize());
  return Face;
}

}  // namespace

const TClassInfo& TFont::StaticClassInfo() {
  static const TClassInfo Info{"TFont", &TPersistent::StaticClassInfo(), {}, {}};
  return Info;
}

TFont::TFont() : FFace(DefaultFace()) {}

void TFont::SetFamily(const QString& Value) {
  ChangeFace([&Value](TFontFace& Face) { Face.Family = Value; });
}

void TFont::SetSize(float Value) {
  ChangeFace([Value](TFontFace& Face) { Face.Size = Value; });
}

void TFont::SetStyle(TFontStyles Value) {
  ChangeFace([Value](TFontFace& Face) { Face.Style = Value; });
}

void TFont::Assign(const TPersistent& Source) {
  if (const auto* Font = dynamic_cast<const TFont*>(&Source)) {
    StoreFace([Font](TFontFace& Face) {
      Face.Family = Font->Family();
      Face.Size = Font->Size();
      Face.Style = Font->Style();
    });
    return;
  }
  TPersistent::Assign(Source);
}

}  // namespace kiv
