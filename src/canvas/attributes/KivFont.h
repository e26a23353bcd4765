#pragma once
// TKivFont: a font with a text brush, depth, letter spacing and optional
// outline, shadow and emboss (each created on first read).
#include <cstdint>
#include <memory>

#include "kiv/canvas/attributes/KivBrush.h"
#include "kiv/canvas/attributes/KivPen.h"
#include "kiv/canvas/attributes/KivShadow.h"
#include "kiv/canvas/attributes/PlatformFont.h"
#include "kiv/component/EnumNames.h"

namespace kiv {

enum TFontQuality : std::uint8_t { fqBest, fqNormal, fqDefault, fqClearType };

/// A font with a text brush, depth, letter spacing, outline, shadow and emboss.
class TKivFont : public TFont {
  KIV_PERSISTENT(TKivFont)

 public:
  explicit TKivFont(TNotifyEvent ChangedEvent = {});
  ~TKivFont() override;

  // The text colour, held by the brush.
  TAlphaColor Color() const { return FBrush->Color(); }
  void SetColor(TAlphaColor Value) { FBrush->SetColor(Value); }
  // Alias of Family.
  const QString& Name() const { return Family(); }
  void SetName(const QString& Value) { SetFamily(Value); }
  // Alias of Size.
  float SizeFloat() const { return Size(); }
  void SetSizeFloat(float Value) { SetSize(Value); }

  TKivBrush& Brush() const { return *FBrush; }
  // Copies the given brush.
  void SetBrush(const TKivBrush& Value);
  double Depth() const { return FDepth; }
  void SetDepth(double Value);
  // Extra spacing between characters.
  int InterCharSize() const { return FInterCharSize; }
  void SetInterCharSize(int Value);
  TFontQuality Quality() const { return FQuality; }
  void SetQuality(TFontQuality Value);

  // Created on first read; hidden until shown.
  TKivHiddenPen& OutLine();
  const TKivHiddenPen* OutLineIfAny() const { return FOutLine.get(); }
  // Copies the given pen; none frees the outline.
  void SetOutLine(const TKivPen* Value);
  // Created on first read; hidden until shown.
  TKivEmboss& Emboss();
  const TKivEmboss* EmbossIfAny() const { return FEmboss.get(); }
  void SetEmboss(const TKivShadow* Value);
  // Created on first read.
  TKivShadow& Shadow();
  const TKivShadow* ShadowIfAny() const { return FShadow.get(); }
  void SetShadow(const TKivShadow* Value);

  // The brush's gradient and picture.
  TKivGradient& Gradient() { return FBrush->Gradient(); }
  TKivPicture& Picture() { return FBrush->Image(); }

  // For owners: the value together with its stored default, silently.
  void SetDefaultColor(TAlphaColor AColor);
  void SetDefaultStyle(TFontStyles AStyle);

  // Also rewires the brush, outline, shadow and emboss.
  void SetOnChange(TNotifyEvent Value) override;

  // This class's own values from another TKivFont, then family, size and style.
  void Assign(const TPersistent& Source) override;
  // Reads the legacy pixel "Height" (never written).
  void DefineProperties(TFiler& Filer) override;

 private:
  template <class TValue>
  void Change(TValue& Field, TValue Value);

  std::unique_ptr<TKivBrush> FBrush;
  double FDepth = 0;
  int FInterCharSize = 0;
  std::unique_ptr<TKivHiddenPen> FOutLine;
  TFontQuality FQuality = fqDefault;
  TAlphaColor IDefColor = 0xFF000000;
  TFontStyles IDefStyle;
  std::unique_ptr<TKivEmboss> FEmboss;
  std::unique_ptr<TKivShadow> FShadow;
};

}  // namespace kiv

KIV_ENUM_NAMES(kiv::TFontQuality, "fqBest", "fqNormal", "fqDefault", "fqClearType")
