#pragma once
// Drop shadow (TKivShadow) and its mirror image, the emboss (TKivEmboss).
#include "kiv/canvas/attributes/KivNotify.h"
#include "kiv/component/Persistent.h"
#include "kiv/platform/KivTypes.h"

namespace kiv {

class TCanvas3D;

/// A drop shadow: colour, size per axis, smoothing and transparency.
class TKivShadow : public TPersistent {
  KIV_PERSISTENT(TKivShadow)

 public:
  explicit TKivShadow(TNotifyEvent AOnChange = {});

  bool Clip() const { return FClip; }
  void SetClip(bool Value);
  TAlphaColor Color() const { return FColor; }
  void SetColor(TAlphaColor Value);
  // Offset in pixels; negative moves the shadow left.
  int HorizSize() const { return FHorizSize; }
  void SetHorizSize(int Value);
  bool Smooth() const { return FSmooth; }
  void SetSmooth(bool Value);
  int SmoothBlur() const { return FSmoothBlur; }
  void SetSmoothBlur(int Value);
  TKivTransparency Transparency() const { return FTransparency; }
  void SetTransparency(TKivTransparency Value);
  // Offset in pixels; negative moves the shadow up.
  int VertSize() const { return FVertSize; }
  void SetVertSize(int Value);
  bool Visible() const { return FVisible; }
  void SetVisible(bool Value);
  // The larger absolute offset; writing sets both offsets.
  int Size() const;
  void SetSize(int Value);

  const TNotifyEvent& OnChange() const { return IOnChange; }
  void SetOnChange(TNotifyEvent Value) { IOnChange = std::move(Value); }

  // Visible and offset in at least one direction.
  bool ShouldDraw() const { return FVisible && (FHorizSize != 0 || FVertSize != 0); }
  // For owners: visibility, colour and both offsets together with their
  // stored defaults, silently.
  void SetShadowDefaults(bool AVisible, TAlphaColor AColor, int ASize);
  // The values a stored form leaves out.
  TAlphaColor DefaultColor() const { return FDefaultColor; }
  int DefaultSize() const { return FDefaultSize; }
  bool DefaultVisible() const { return FDefaultVisible; }

  int BlurSize() const { return FBlurSize; }
  void SetBlurSize(int Value) { FBlurSize = Value; }
  // Depth at which a 3D canvas draws the shadow.
  double ZPosition() const { return FZPosition; }
  void SetZPosition(double Value) { FZPosition = Value; }

  // Direction in which the offsets move the shadow: +1, or −1 for an emboss.
  virtual int OffsetSign() const { return 1; }
  // The ellipse in Rect moved by the offsets, or its pie or donut slice when
  // the angles (degrees) do not span a full turn.
  virtual void DrawEllipse(TCanvas3D& ACanvas, const TRectF& Rect, int DonutPercent = 0,
                           double StartAngle = 0, double EndAngle = 360) const;

  // The polygon moved by the offsets (without the emboss sign).
  void Draw(TCanvas3D& ACanvas, const TPointArray& P) const;
  // The first Count points of P.
  void Draw(TCanvas3D& ACanvas, const TPointArray& P, int Count) const;
  // Rect moved by the offsets; turned by Angle degrees about its centre, or
  // with RoundSize corners when not turned.
  void Draw(TCanvas3D& ACanvas, const TRectF& Rect, int RoundSize = 0, double Angle = 0) const;

  // Copies everything but Clip, silently.
  void Assign(const TPersistent& Source) override;

 protected:
  void DoChanged() { DoNotify(IOnChange, this); }

 private:
  template <class TValue>
  void Change(TValue& Field, TValue Value);
  // A colour and an offset: something to draw.
  bool HasShape() const { return FColor != 0 && (FHorizSize != 0 || FVertSize != 0); }
  // Rect moved by the offsets in the shadow's direction.
  TRectF Moved(const TRectF& Rect) const;
  // Fills the shape through the canvas at the shadow's transparency.
  void FillShape(TCanvas3D& ACanvas, const TRectF& Rect, double StartAngle, double EndAngle, int DonutPercent,
                 const TPointArray& Points, int RoundSize, bool IsEllipse) const;

  bool FClip = false;
  TAlphaColor FColor = 0xFFC0C0C0;
  int FHorizSize = 0;
  bool FSmooth = true;
  int FSmoothBlur = 0;
  TKivTransparency FTransparency = 50;
  int FVertSize = 0;
  bool FVisible = true;
  TAlphaColor FDefaultColor = 0xFFC0C0C0;
  int FDefaultSize = 0;
  bool FDefaultVisible = true;
  int FBlurSize = 4;
  double FZPosition = 0;
  TNotifyEvent IOnChange;
};

/// A shadow drawn on the opposite side; starts hidden.
class TKivEmboss : public TKivShadow {
  KIV_PERSISTENT(TKivEmboss)

 public:
  explicit TKivEmboss(TNotifyEvent AOnChange = {});
  int OffsetSign() const override { return -1; }
};

}  // namespace kiv
