#pragma once
// TFont: the platform's font description (family, size, style) that the
// drawing attributes build on. The Qt canvas turns it into a QFont.
#include <QHashFunctions>
#include <QString>
#include <bit>
#include <cstdint>
#include <functional>

#include "kiv/canvas/attributes/InternedValue.h"

#include "kiv/canvas/attributes/KivNotify.h"
#include "kiv/component/EnumNames.h"
#include "kiv/component/Persistent.h"
#include "kiv/platform/EnumSet.h"
#include "kiv/platform/KivTypes.h"

namespace kiv {

enum TFontStyle : std::uint8_t { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = TEnumSet<TFontStyle>;
enum TFontQuality : std::uint8_t { fqBest, fqNormal, fqDefault, fqClearType };

/// Every plain value of a font, the drawing font's own included. Fonts with
/// equal values share one copy (most elements of a diagram have few distinct
/// fonts); the colour is the text brush's while the font has no brush object.
struct TFontFace {
  QString Family;
  double Depth = 0;
  float Size = 0;
  int InterCharSize = 0;
  TAlphaColor Color = 0xFF000000;
  TAlphaColor DefaultColor = 0xFF000000;
  TFontStyles Style;
  TFontStyles DefaultStyle;
  TFontQuality Quality = fqDefault;

  // Sizes compare by their bits, so that every value, NaN included, equals
  // itself and hashes alike.
  friend bool operator==(const TFontFace& A, const TFontFace& B) {
    return A.Family == B.Family &&
           std::bit_cast<std::uint64_t>(A.Depth) == std::bit_cast<std::uint64_t>(B.Depth) &&
           std::bit_cast<std::uint32_t>(A.Size) == std::bit_cast<std::uint32_t>(B.Size) &&
           A.InterCharSize == B.InterCharSize && A.Color == B.Color && A.DefaultColor == B.DefaultColor &&
           A.Style == B.Style && A.DefaultStyle == B.DefaultStyle && A.Quality == B.Quality;
  }
};

/// The platform's font: family, size and style.
class TFont : public TPersistent {
  KIV_PERSISTENT(TFont)

 public:
  // The system's default family and size.
  TFont();

  const QString& Family() const { return FFace->Family; }
  void SetFamily(const QString& Value);
  float Size() const { return FFace->Size; }
  void SetSize(float Value);
  TFontStyles Style() const { return FFace->Style; }
  void SetStyle(TFontStyles Value);

  const TNotifyEvent& OnChange() const { return FOnChange; }
  virtual void SetOnChange(TNotifyEvent Value) { FOnChange = std::move(Value); }

  // Copies family, size and style from another font, silently.
  void Assign(const TPersistent& Source) override;

 protected:
  // A font sharing every value of Source (no look-up), without its OnChange.
  explicit TFont(const TFont& Source) : TPersistent(), FFace(Source.FFace) {}

  void DoChanged() { DoNotify(FOnChange, this); }
  const TFontFace& Face() const { return *FFace; }
  // Applies Change to the values; notifies when they changed.
  template <class TChange>
  void ChangeFace(TChange&& Change) {
    if (FFace.Modify(std::forward<TChange>(Change))) DoChanged();
  }
  // Applies Change to the values without notifying, for SetDefault… operations.
  template <class TChange>
  void StoreFace(TChange&& Change) {
    FFace.Modify(std::forward<TChange>(Change));
  }
  // All values of another font, silently.
  void AssignFace(const TFont& Source) { FFace = Source.FFace; }

 private:
  TInternedValue<TFontFace> FFace;
  TNotifyEvent FOnChange;
};

}  // namespace kiv

// Hash of a font face, for the table of shared faces (kept out of the reference).
/// @cond
template <>
struct std::hash<kiv::TFontFace> {
  std::size_t operator()(const kiv::TFontFace& Face) const noexcept {
    return qHashMulti(0, Face.Family, std::bit_cast<std::uint64_t>(Face.Depth),
                      std::bit_cast<std::uint32_t>(Face.Size), Face.InterCharSize, Face.Color,
                      Face.DefaultColor, Face.Style.Bits(), Face.DefaultStyle.Bits(), int(Face.Quality));
  }
};
/// @endcond

KIV_ENUM_NAMES(kiv::TFontStyle, "fsBold", "fsItalic", "fsUnderline", "fsStrikeOut")
KIV_ENUM_NAMES(kiv::TFontQuality, "fqBest", "fqNormal", "fqDefault", "fqClearType")
