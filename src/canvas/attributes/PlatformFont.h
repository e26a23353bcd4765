#pragma once
// TFont: the platform's font description (family, size, style) that the
// drawing attributes build on. The Qt canvas turns it into a QFont.
#include <QString>
#include <cstdint>

#include "kiv/canvas/attributes/KivNotify.h"
#include "kiv/component/EnumNames.h"
#include "kiv/component/Persistent.h"
#include "kiv/platform/EnumSet.h"

namespace kiv {

enum TFontStyle : std::uint8_t { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = TEnumSet<TFontStyle>;

/// The platform's font: family, size and style.
class TFont : public TPersistent {
  KIV_PERSISTENT(TFont)

 public:
  // The system's default family and size.
  TFont();

  const QString& Family() const { return FFamily; }
  void SetFamily(const QString& Value);
  float Size() const { return FSize; }
  void SetSize(float Value);
  TFontStyles Style() const { return FStyle; }
  void SetStyle(TFontStyles Value);

  const TNotifyEvent& OnChange() const { return FOnChange; }
  virtual void SetOnChange(TNotifyEvent Value) { FOnChange = std::move(Value); }

  // Copies family, size and style from another font, silently.
  void Assign(const TPersistent& Source) override;

 protected:
  void DoChanged() { DoNotify(FOnChange, this); }
  // Style stored without notification, for SetDefault… operations.
  void StoreStyle(TFontStyles Value) { FStyle = Value; }

 private:
  QString FFamily;
  float FSize;
  TFontStyles FStyle;
  TNotifyEvent FOnChange;
};

}  // namespace kiv

KIV_ENUM_NAMES(kiv::TFontStyle, "fsBold", "fsItalic", "fsUnderline", "fsStrikeOut")
