// How gradients and shadows draw themselves. They only issue canvas operations,
// so they live beside the contract and the attributes need nothing above them.
#include <algorithm>
#include <cmath>

#include "kiv/canvas/attributes/KivBrush.h"
#include "kiv/canvas/attributes/KivGradient.h"
#include "kiv/canvas/attributes/KivPen.h"
#include "kiv/canvas/attributes/KivShadow.h"
#include "kiv/canvas/contract/Canvas3D.h"
#include "kiv/canvas/contract/KivBlend.h"
#include "kiv/platform/KivGeometry.h"
#include "kiv/platform/KivMath.h"

namespace kiv {
namespace {

// Makes the gradient the canvas brush's fill, whatever style the brush was
// left in by the drawing before (a cleared brush would fill nothing).
void UseAsFill(const TCustomKivGradient& Gradient, TKivCanvas& Canvas) {
  Canvas.Gradient().Assign(Gradient);
  Canvas.Brush().SetStyle(TBrushKind::Solid);
}

// Fills the polygon with the gradient through the canvas brush, without outline.
void FillPolygon(const TCustomKivGradient& Gradient, TKivCanvas& Canvas, const TPointArray& Points) {
  Canvas.Pen().SetStyle(psClear);
  UseAsFill(Gradient, Canvas);
  Canvas.Polygon(Points);
}

}  // namespace

void TCustomKivGradient::Draw(TKivCanvas& Canvas, const TRectF& Rect, int RoundRectSize) const {
  UseAsFill(*this, Canvas);
  if (RoundRectSize >= 1)
    Canvas.RoundRect(Round(Rect.Left), Round(Rect.Top), Round(Rect.Right), Round(Rect.Bottom), RoundRectSize,
                     RoundRectSize);
  else
    Canvas.FillRect(Rect);
  if (!FSub || !FSub->Visible()) return;
  std::unique_ptr<TKivBlend> Blend = Canvas.BeginBlending(Rect, FSub->Transparency());
  if (FSub->Direction() == gdRadial)
    Canvas.GradientFill(Rect, FSub->StartColor(), FSub->EndColor(), gdRadial, FSub->Balance(),
                        FSub->RadialX(), FSub->RadialY());
  else
    FSub->Draw(Canvas, Rect, RoundRectSize);
  Canvas.EndBlending(std::move(Blend));
}

void TCustomKivGradient::Draw(TKivCanvas& Canvas, const TFourPoints& P) const {
  FillPolygon(*this, Canvas, TPointArray(P.begin(), P.end()));
}

void TCustomKivGradient::Draw(TCanvas3D& Canvas, const TFourPoints& P, int Z) const {
  FillPolygon(*this, Canvas, Canvas.Calc3DPoints(TPointArray(P.begin(), P.end()), Z));
}

void TCustomKivGradient::Draw(TCanvas3D& Canvas, const TPointArray& P, int Z, bool Is3D) const {
  FillPolygon(*this, Canvas, Is3D ? Canvas.Calc3DPoints(P, Z) : P);
}

TRectF TKivShadow::Moved(const TRectF& Rect) const {
  const float DX = static_cast<float>(OffsetSign() * FHorizSize);
  const float DY = static_cast<float>(OffsetSign() * FVertSize);
  return {Rect.Left + DX, Rect.Top + DY, Rect.Right + DX, Rect.Bottom + DY};
}

void TKivShadow::FillShape(TCanvas3D& ACanvas, const TRectF& Rect, double StartAngle, double EndAngle,
                           int DonutPercent, const TPointArray& Points, int RoundSize, bool IsEllipse) const {
  // A shadow without transparency of its own is drawn at the canvas's; blending
  // the canvas's value again would compose it with itself.
  const bool Blending = FTransparency != 0;
  std::unique_ptr<TKivBlend> Blend;
  if (Blending) Blend = ACanvas.BeginBlending(Rect, FTransparency);
  ACanvas.DrawShadowShape(*this, Rect, StartAngle, EndAngle, DonutPercent, Points, RoundSize, IsEllipse);
  if (Blending) ACanvas.EndBlending(std::move(Blend));
}

void TKivShadow::Draw(TCanvas3D& ACanvas, const TPointArray& P) const {
  Draw(ACanvas, P, static_cast<int>(P.size()));
}

void TKivShadow::Draw(TCanvas3D& ACanvas, const TPointArray& P, int Count) const {
  if (!HasShape()) return;
  TPointArray Points(P.begin(), P.begin() + std::clamp(Count, 0, static_cast<int>(P.size())));
  for (TPointF& Point : Points) {
    Point.X += static_cast<float>(FHorizSize);
    Point.Y += static_cast<float>(FVertSize);
  }
  FillShape(ACanvas, BoundsOf(Points), 0, 360, 0, Points, 0, false);
}

void TKivShadow::Draw(TCanvas3D& ACanvas, const TRectF& Rect, int RoundSize, double Angle) const {
  if (!HasShape()) return;
  const TRectF R = Moved(Rect);
  if (Angle == 0) {
    FillShape(ACanvas, R, 0, 360, 0, {}, RoundSize, false);
    return;
  }
  const TPointArray Corners = RotatedCorners(R, Angle);
  FillShape(ACanvas, BoundsOf(Corners), 0, 360, 0, Corners, 0, false);
}

void TKivShadow::DrawEllipse(TCanvas3D& ACanvas, const TRectF& Rect, int DonutPercent, double StartAngle,
                             double EndAngle) const {
  if (!HasShape()) return;
  FillShape(ACanvas, Moved(Rect), StartAngle, EndAngle, DonutPercent, {}, 0, true);
}

}  // namespace kiv
