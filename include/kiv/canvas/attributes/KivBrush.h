#pragma once
// TKivBrush: a fill with a back colour, an optional gradient and an optional
// picture, each created on first read.
#include <memory>

#include "kiv/canvas/attributes/KivGradient.h"
#include "kiv/canvas/attributes/KivPicture.h"
#include "kiv/canvas/attributes/PlatformBrush.h"

namespace kiv {

/// A fill: back colour, optional gradient and optional picture.
class TKivBrush : public TBrush {
  KIV_PERSISTENT(TKivBrush)

 public:
  explicit TKivBrush(TNotifyEvent OnChangeEvent = {});
  ~TKivBrush() override;

  TBrushKind Style() const { return Kind(); }
  void SetStyle(TBrushKind Value) { SetKind(Value); }
  TAlphaColor BackColor() const { return FBackColor; }
  void SetBackColor(TAlphaColor Value);

  TKivGradient& Gradient();
  const TKivGradient* GradientIfAny() const { return FGradient.get(); }
  // Copies the given gradient; none frees it.
  void SetGradient(const TKivGradient* Value);

  TKivPicture& Image();
  const TKivPicture* ImageIfAny() const { return FImage.get(); }
  // Copies the given picture; none frees it.
  void SetImage(const TKivPicture* Value);

  // No fill: style None, picture and gradient freed.
  void Clear();
  // Colour and its stored default together, silently.
  void SetDefaultColor(TAlphaColor AColor);
  // The colour a stored form leaves out.
  TAlphaColor DefaultColor() const { return FDefaultColor; }

  // Also rewires the gradient and the picture.
  void SetOnChange(TNotifyEvent Value) override;

  // Picture, back colour and gradient from another TKivBrush, then the
  // platform values (kind, colour) from any brush.
  void Assign(const TPersistent& Source) override;

 private:
  TAlphaColor FDefaultColor = 0x00FFFFFF;
  TAlphaColor FBackColor = 0;
  std::unique_ptr<TKivGradient> FGradient;
  std::unique_ptr<TKivPicture> FImage;
};

}  // namespace kiv
