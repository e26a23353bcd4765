#pragma once
// Gradient fills: TKivGradient with its colour stops and an optional
// TSubGradient drawn over it with its own transparency.
#include <cstdint>
#include <memory>

#include "kiv/canvas/attributes/KivGradientColors.h"
#include "kiv/canvas/attributes/KivNotify.h"
#include "kiv/component/EnumNames.h"
#include "kiv/component/Persistent.h"
#include "kiv/platform/KivTypes.h"

namespace kiv {

class TBrush;
class TCanvas3D;
class TKivCanvas;
class TSubGradient;

enum TGradientDirection : std::uint8_t {
  gdTopBottom,
  gdBottomTop,
  gdLeftRight,
  gdRightLeft,
  gdFromCenter,
  gdFromTopLeft,
  gdFromBottomLeft,
  gdRadial,
  gdDiagonalUp,
  gdDiagonalDown
};

/// A gradient fill: direction, angle, balance, radial centre and colour stops.
class TCustomKivGradient : public TPersistent {
  KIV_PERSISTENT(TCustomKivGradient)

 public:
  // ABrush: the brush that owns the gradient, switched between gradient and
  // solid fills as the gradient is shown or hidden.
  explicit TCustomKivGradient(TNotifyEvent ChangedEvent = {}, TBrush* ABrush = nullptr);
  ~TCustomKivGradient() override;

  int Angle() const { return FAngle; }
  void SetAngle(int Value);
  int Balance() const { return FBalance; }
  void SetBalance(int Value);
  TGradientDirection Direction() const { return FDirection; }
  void SetDirection(TGradientDirection Value);
  int RadialX() const { return FRadialX; }
  void SetRadialX(int Value);
  int RadialY() const { return FRadialY; }
  void SetRadialY(int Value);
  bool Visible() const { return FVisible; }
  void SetVisible(bool Value);
  // Writing EndColor also writes the first stop.
  bool StartIsEnd() const { return FStartIsEnd; }
  void SetStartIsEnd(bool Value);
  const TRectF& CustomTargetRectangle() const { return FCustomTargetRectangle; }
  void SetCustomTargetRectangle(const TRectF& Value);

  // The stops; created on first read with the default start and end colours.
  TKivGradientColors& Colors();
  const TKivGradientColors* ColorsIfAny() const { return FColors.get(); }
  // Copies the given stops; none frees the list (the defaults apply again).
  void SetColors(const TKivGradientColors* Value);

  TAlphaColor StartColor() const;
  void SetStartColor(TAlphaColor Value);
  TAlphaColor MidColor() const;
  void SetMidColor(TAlphaColor Value);
  TAlphaColor EndColor() const;
  void SetEndColor(TAlphaColor Value);

  // Created on first read.
  TSubGradient& SubGradient();
  const TSubGradient* SubGradientIfAny() const { return FSub.get(); }
  // Copies the given sub-gradient; none frees it.
  void SetSubGradient(const TSubGradient* Value);

  const TNotifyEvent& Changed() const { return IChanged; }
  void SetChanged(TNotifyEvent Value);

  // Back to the two default stops, silently.
  void ResetColors();
  // Writes the last middle colour back.
  void UseMiddleColor() { SetMidColor(IMidColor); }

  // Copies everything but the target rectangle from another gradient, silently.
  void Assign(const TPersistent& Source) override;

  // Fills Rect (a rounded rectangle when RoundRectSize >= 1) through the
  // canvas brush, then a visible sub-gradient over it at its transparency.
  void Draw(TKivCanvas& Canvas, const TRectF& Rect, int RoundRectSize) const;
  // Fills the quadrilateral without outline.
  void Draw(TKivCanvas& Canvas, const TFourPoints& P) const;
  // As above, the points projected at depth Z first.
  void Draw(TCanvas3D& Canvas, const TFourPoints& P, int Z) const;
  // Fills the polygon without outline; projected at depth Z when Is3D.
  void Draw(TCanvas3D& Canvas, const TPointArray& P, int Z, bool Is3D) const;

 protected:
  void DoChanged() { DoNotify(IChanged, this); }

  // Whether the stops are stored: they are unless they have the default
  // shape (offsets 0 and 1, or 0, 0.5 and 1), which the colours describe.
  bool ColorsStored() const;

 private:
  // The values a stored form leaves out.
  TGradientDirection IDefDirection = gdTopBottom;
  TAlphaColor IDefEnd = 0xFFFFFF00;
  TAlphaColor IDefMid = 0;
  TAlphaColor IDefStart = 0xFFFFFFFF;
  bool IDefVisible = false;

  template <class TValue>
  void Change(TValue& Field, TValue Value);

  int FAngle = 0;
  int FBalance = 50;
  std::unique_ptr<TKivGradientColors> FColors;
  TGradientDirection FDirection = gdTopBottom;
  int FRadialX = 0;
  int FRadialY = 0;
  bool FStartIsEnd = false;
  std::unique_ptr<TSubGradient> FSub;
  bool FVisible = false;
  TRectF FCustomTargetRectangle;
  TBrush* IBrush;
  TNotifyEvent IChanged;
  TAlphaColor IMidColor = 0;
};

class TKivGradient : public TCustomKivGradient {
  KIV_PERSISTENT(TKivGradient)

 public:
  using TCustomKivGradient::TCustomKivGradient;
};

/// A second gradient drawn over the first at its own transparency.
class TSubGradient : public TCustomKivGradient {
  KIV_PERSISTENT(TSubGradient)

 public:
  using TCustomKivGradient::TCustomKivGradient;

  TKivTransparency Transparency() const { return FTransparency; }
  void SetTransparency(TKivTransparency Value);

  // As the base, plus the transparency of another sub-gradient.
  void Assign(const TPersistent& Source) override;

 private:
  TKivTransparency FTransparency = 50;
};

}  // namespace kiv

KIV_ENUM_NAMES(kiv::TGradientDirection, "gdTopBottom", "gdBottomTop", "gdLeftRight", "gdRightLeft",
               "gdFromCenter", "gdFromTopLeft", "gdFromBottomLeft", "gdRadial", "gdDiagonalUp",
               "gdDiagonalDown")
