#pragma once
// TKivFont: a font with a text brush, depth, letter spacing and optional
// outline, shadow and emboss (each created on first read). Its plain values
// are shared with every font of equal values.
#include <cstdint>
#include <memory>

#include "kiv/canvas/attributes/KivBrush.h"
#include "kiv/canvas/attributes/KivPen.h"
#include "kiv/canvas/attributes/KivShadow.h"
#include "kiv/canvas/attributes/PlatformFont.h"
#include "kiv/component/EnumNames.h"
#include "kiv/platform/KivColor.h"

namespace kiv {

/// A font with a text brush, depth, letter spacing, outline, shadow and emboss.
class TKivFont : public TFont {
  KIV_PERSISTENT(TKivFont)

 public:
  explicit TKivFont(TNotifyEvent ChangedEvent = {});
  // A new font given Source's values and parts as Assign gives them, made
  // without looking up the default values first.
  TKivFont(const TKivFont& Source, TNotifyEvent ChangedEvent);
  ~TKivFont() override;

  // The text colour, held by the brush once it exists.
  TAlphaColor Color() const;
  void SetColor(TAlphaColor Value);
  // The same from a QColor or a named Qt colour (Qt::yellow).
  void SetColor(QtColorValue auto Value) { SetColor(FromQColor(Value)); }
  // Alias of Family.
  const QString& Name() const { return Family(); }
  void SetName(const QString& Value) { SetFamily(Value); }
  // Alias of Size.
  float SizeFloat() const { return Size(); }
  void SetSizeFloat(float Value) { SetSize(Value); }

  // Created on first read, in the font's colour.
  TKivBrush& Brush() const;
  const TKivBrush* BrushIfAny() const;
  // Copies the given brush.
  void SetBrush(const TKivBrush& Value);
  double Depth() const { return Face().Depth; }
  void SetDepth(double Value);
  // Extra spacing between characters.
  int InterCharSize() const { return Face().InterCharSize; }
  void SetInterCharSize(int Value);
  TFontQuality Quality() const { return Face().Quality; }
  void SetQuality(TFontQuality Value);

  // Created on first read; hidden until shown.
  TKivHiddenPen& OutLine();
  const TKivHiddenPen* OutLineIfAny() const;
  // Copies the given pen; none frees the outline.
  void SetOutLine(const TKivPen* Value);
  // Created on first read; hidden until shown.
  TKivEmboss& Emboss();
  const TKivEmboss* EmbossIfAny() const;
  void SetEmboss(const TKivShadow* Value);
  // Created on first read.
  TKivShadow& Shadow();
  const TKivShadow* ShadowIfAny() const;
  void SetShadow(const TKivShadow* Value);

  // The brush's gradient and picture.
  TKivGradient& Gradient() { return Brush().Gradient(); }
  TKivPicture& Picture() { return Brush().Image(); }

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
  // The objects few fonts have, behind one pointer.
  struct TParts;

  TParts& Parts() const;
  // The brush as a stored form sees it: the own one, or else one equal to
  // what Brush would create.
  const TKivBrush& StoredBrush() const;

  mutable std::unique_ptr<TParts> FParts;
};

}  // namespace kiv
