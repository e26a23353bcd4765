// TCustomKivPanelExtended: painting the panel background, frame and bevels.
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "kiv/canvas/attributes/KivFilters.h"
#include "kiv/canvas/attributes/KivGradient.h"
#include "kiv/canvas/attributes/KivPen.h"
#include "kiv/canvas/attributes/KivPicture.h"
#include "kiv/canvas/attributes/KivShadow.h"
#include "kiv/canvas/contract/Canvas3D.h"
#include "kiv/canvas/contract/KivTransform.h"
#include "kiv/panel/control/KivPanelExtended.h"
#include "kiv/panel/zoom/KivZoom.h"
#include "kiv/platform/KivMath.h"
#include "panel/control/PanelScope.h"

namespace kiv {

namespace {

// Rect shrunk on the side the effect falls to, so that it ends inside Rect.
TRectF RoomForEffect(const TRectF& Rect, const TKivShadow& Effect) {
  // The rectangle is shrunk by the effect's signed size plus one pixel, on the side the offset
  // points to. For example, HorizSize 4 with OffsetSign +1 gives DX 4, so Right moves in by 5. A
  // size of zero leaves that axis unchanged.
  TRectF R = Rect;
  const int DX = Effect.HorizSize() * Effect.OffsetSign();
  const int DY = Effect.VertSize() * Effect.OffsetSign();
  if (DX > 0) R.Right -= float(DX + 1);
  if (DX < 0) R.Left += float(-DX + 1);
  if (DY > 0) R.Bottom -= float(DY + 1);
  if (DY < 0) R.Top += float(-DY + 1);
  return R;
}

// A gradient stop that lets something behind it show through.
bool HasTransparentStop(const TKivGradient& Gradient) {
  // A gradient with no colour list counts as fully opaque. Any single stop with nonzero
  // transparency is enough to return true.
  const TKivGradientColors* Colors = Gradient.ColorsIfAny();
  if (!Colors) return false;
  for (int I = 0; I < Colors->Count(); ++I)
    if (Colors->Item(I).Transparency() != 0) return true;
  return false;
}

}  // namespace

bool TCustomKivPanelExtended::PrintingWithoutBackground() const {
  // True only when printing and the print options leave out the background. Background, frame and
  // bevels all skip their work in that case.
  return Printing() && !PrintOptions().PrintBackground();
}

void TCustomKivPanelExtended::DrawContent(const TRectF& UserRect) {
  // The panel is painted first and the projection is then set over ChartBounds, so the zoom
  // rectangle drawn after it lands on top of everything.
  PaintPanel(UserRect);
  Canvas().Projection(100, ChartBounds(), ChartBounds());
  if (Zoom().Active()) DrawZoomRectangle();
}

void TCustomKivPanelExtended::PaintPanel(const TRectF& Rect) {
  TCanvas3D& C = Canvas();
  C.BeginGroup(QStringLiteral("Panel"), nullptr, nullptr);
  C.FrontPlaneBegin();
  if (!PrintingWithoutBackground()) {
    // A colour of 0 skips both the erase and the shadow and emboss effects. Only the frame,
    // background image and bevels are drawn then.
    if (Color() != 0) {
      C.Brush().SetStyle(TBrushKind::Solid);
      C.Brush().SetColor(Color());
      C.Pen().SetStyle(psClear);
      // Any leftover gradient is hidden so that the erase is a plain solid fill.
      if (C.Brush().GradientIfAny()) C.Gradient().SetVisible(false);
      // A pass after a scroll fills only the strips it draws.
      if (const QRegion* Exposed = ExposedRegion())
        for (const QRect& Strip : *Exposed)
          C.EraseBackground({std::max(Rect.Left, float(Strip.left())), std::max(Rect.Top, float(Strip.top())),
                             std::min(Rect.Right, float(Strip.right() + 1)),
                             std::min(Rect.Bottom, float(Strip.bottom() + 1))});
      else
        C.EraseBackground(Rect);
      // This records whether a shadow or emboss drew over the erased area. If one did, the frame
      // must fill again to cover it.
      bool Effects = false;
      for (const TKivShadow* Effect :
           {static_cast<const TKivShadow*>(&Shadow()), static_cast<const TKivShadow*>(&Emboss())})
        if (Effect->Visible() && Effect->ShouldDraw()) {
          C.Pen().SetStyle(psClear);
          Effect->Draw(C, RoomForEffect(Rect, *Effect), BorderRound());
          Effects = true;
        }
      // This is set only when no effect drew and the erase covered whole device pixels in an
      // opaque colour. DrawPanelFrame then strokes just the border.
      IFrameOverErased = !Effects && ErasedExactly(Rect);
    }
    {
      // The flag is cleared on scope exit, even if the frame throws. The second DrawPanelFrame
      // call below therefore fills normally.
      TScopeExit Done([this] { IFrameOverErased = false; });
      DrawPanelFrame(Rect);
    }
    // The image is drawn over the frame. When the visible gradient has a see-through stop, the
    // frame is drawn again on top of the image.
    if (HasBackImage() && !BackImageIfAny()->Inside()) {
      BackImage().Draw(*this, Rect);
      if (FGradient && FGradient->Visible() && HasTransparentStop(*FGradient)) DrawPanelFrame(Rect);
    }
    if (!BevelsRedrawnOver()) DrawPanelBevels(Rect);
  }
  C.FrontPlaneEnd();
  C.EndGroup();
}

bool TCustomKivPanelExtended::ErasesOpaque() const {
  // The top byte of the ARGB colour is its alpha. For example, 0xFF336699 counts as opaque, while
  // 0x80336699 does not.
  return !PrintingWithoutBackground() && (Color() >> 24) == 0xFF && Canvas().Opacity() == 1;
}

bool TCustomKivPanelExtended::BevelsOpaque() const {
  // Square corners and full canvas opacity are required. The panel colour must also be opaque
  // unless there is no border-width ring.
  return BorderRound() < 1 && Canvas().Opacity() == 1 && (BorderWidth() <= 0 || (Color() >> 24) == 0xFF);
}

std::optional<QRect> TCustomKivPanelExtended::AreaInsideFrame() const {
  const TCanvas3D& C = Canvas();
  // The result is nullopt whenever anything could show through or distort the fill: transparency,
  // rounding, an image, a gradient, an effect, filters or a transform.
  const bool PlainBackground = (Color() >> 24) == 0xFF && C.Opacity() == 1 && BorderRound() < 1 &&
                               !HasBackImage() && !(FGradient && FGradient->Visible()) &&
                               !Shadow().ShouldDraw() && !Emboss().ShouldDraw();
  const TKivPicture* Picture = GlobalPictureIfAny();
  const bool Filtered = Picture && Picture->FiltersIfAny() && Picture->FiltersIfAny()->Count() > 0;
  const bool Transformed = C.Transform() && C.Transform()->Enabled;
  if (!PlainBackground || Filtered || Transformed) return std::nullopt;
  // The frame thickness adds up every ring. For example, BorderWidth 2, two bevels of width 1 and
  // a visible border of width 1.5 give 2+1+1+(2+1) = 7. A 100×50 panel then yields
  // QRect(7,7,86,36). A negative BorderWidth counts as zero.
  int Frame = std::max(BorderWidth(), 0);
  if (BevelInner() != bvNone) Frame += BevelWidth();
  if (BevelOuter() != bvNone) Frame += BevelWidth();
  // The border's stroke with its antialiased edge.
  if (Border().Visible()) Frame += int(std::ceil(Border().Width())) + 1;
  const QRect Inside = QRect(0, 0, int(Width()), int(Height())).adjusted(Frame, Frame, -Frame, -Frame);
  // The result is empty when the frame consumes the whole panel.
  if (Inside.isEmpty()) return std::nullopt;
  return Inside;
}

bool TCustomKivPanelExtended::FrameStays() const { return BevelsOpaque() && !Border().Visible(); }

bool TCustomKivPanelExtended::ErasedExactly(const TRectF& Rect) const {
  TCanvas3D& C = Canvas();
  const QPainter* Painter = C.ReferenceCanvas();
  // Without a painter to inspect, exactness cannot be checked, so the answer is false.
  if (!Painter || (Color() >> 24) != 0xFF || C.Opacity() != 1 || (FGradient && FGradient->Visible()))
    return false;
  // Whole device pixels only: a partly covered pixel would take the fill twice.
  // A scaled pass (the navigator's map) lands a hair off whole pixels from
  // single-precision sizes; a thousandth of a pixel changes no coverage.
  const QTransform& Device = Painter->worldTransform();
  // Only translation and scaling are accepted. Rotation, shear or projection would not map the
  // rectangle to an axis-aligned one.
  if (!Device.isAffine() || Device.type() > QTransform::TxScale) return false;
  const QRectF Erased =
      Device.mapRect(QRectF(QPointF(Rect.Left, Rect.Top), QPointF(Rect.Right, Rect.Bottom)));
  // Values within a thousandth of an integer count as whole. For example, 10.0004 passes and
  // 10.002 fails.
  const auto Whole = [](qreal V) { return std::abs(V - std::round(V)) < 1e-3; };
  return Whole(Erased.left()) && Whole(Erased.top()) && Whole(Erased.right()) && Whole(Erased.bottom());
}

void TCustomKivPanelExtended::DrawPanelFrame(const TRectF& Rect) {
  if (PrintingWithoutBackground()) return;
  // With no border and a transparent colour there is nothing to draw.
  if (!Border().Visible() && Color() == 0) return;
  TCanvas3D& C = Canvas();
  C.FrontPlaneBegin();
  C.AssignVisiblePen(Border());
  // A visible panel gradient takes over the fill. Otherwise any gradient left on the brush is
  // hidden.
  if (FGradient && FGradient->Visible())
    C.Gradient().Assign(*FGradient);
  else if (C.Brush().GradientIfAny())
    C.Gradient().SetVisible(false);
  if (Color() == 0) {
    C.Brush().SetStyle(TBrushKind::None);
  } else {
    // The brush image is cleared so that the solid colour is what fills.
    C.Brush().SetImage(nullptr);
    C.Brush().SetStyle(TBrushKind::Solid);
    C.Brush().SetColor(Color());
  }
  TRectF R = Rect;
  if (Border().Visible() && !Border().SmallDots()) {
    // Half the pen inside; the odd pixel goes to the left and top.
    const int PenWidth = Round(Border().Width() - 1);
    const int Half = PenWidth / 2;
    R.Left += float(PenWidth - Half);
    R.Top += float(PenWidth - Half);
    R.Right -= float(Half);
    R.Bottom -= float(Half);
  }
  // Filling an area already in the same opaque colour again changes no pixel:
  // only the border goes over it, and the brush is left as the frame sets it.
  if (IFrameOverErased) C.Brush().SetStyle(TBrushKind::None);
  // Rounded frames are inset by 2 pixels on every side, with BorderRound as both radii.
  if (BorderRound() < 1)
    C.Rectangle(R);
  else
    C.RoundRect(Round(R.Left + 2), Round(R.Top + 2), Round(R.Right - 2), Round(R.Bottom - 2), BorderRound(),
                BorderRound());
  // The solid style is put back so later fills in this pass are not left without a brush.
  if (IFrameOverErased) C.Brush().SetStyle(TBrushKind::Solid);
  C.FrontPlaneEnd();
}

void TCustomKivPanelExtended::DrawBevel(TRectF& R, TPanelBevel Bevel, int Width) {
  if (Bevel == bvNone) return;
  TCanvas3D& C = Canvas();
  const TAlphaColor Light = 0xFFFFFFFF, Dark = 0xFFA0A0A0;
  // A raised bevel puts the light colour top-left and the dark colour bottom-right. Any other kind
  // swaps them.
  const TAlphaColor TopLeft = Bevel == bvRaised ? Light : Dark;
  const TAlphaColor BottomRight = Bevel == bvRaised ? Dark : Light;
  // The width is clamped to half the shorter side. For example, Width 5 on a 6×20 rectangle gives
  // 3.
  const int W = Round(std::min<double>(Width, std::min(R.Width(), R.Height()) / 2));
  if (BorderRound() < 1) return C.Frame3D(R, TopLeft, BottomRight, W);
  // With rounded corners, one rounded outline in the top-left colour is drawn, 1 pixel in. R is
  // then shrunk by W for the next ring.
  C.Pen().SetColor(TopLeft);
  C.Brush().SetStyle(TBrushKind::None);
  C.RoundRect(Round(R.Left + 1), Round(R.Top + 1), Round(R.Right - 1), Round(R.Bottom - 1), BorderRound(),
              BorderRound());
  R = TRectF{R.Left + float(W), R.Top + float(W), R.Right - float(W), R.Bottom - float(W)};
}

void TCustomKivPanelExtended::DrawPanelBevels(const TRectF& Rect) {
  if (PrintingWithoutBackground()) return;
  // Nothing is drawn when there is no border, no bevel and no border-width ring.
  if (!Border().Visible() && BevelInner() == bvNone && BevelOuter() == bvNone && BorderWidth() <= 0) return;
  TCanvas3D& C = Canvas();
  TKivPen& Pen = C.Pen();
  // The pen is reset to a 1-pixel solid copy pen, so the bevels do not inherit the border's pen.
  Pen.SetVisible(true);
  Pen.SetStyle(psSolid);
  Pen.SetWidth(1);
  Pen.SetSmallDots(false);
  Pen.SetMode(pmCopy);
  C.FrontPlaneBegin();
  TRectF R = Rect;
  if (Border().Visible()) {
    // Drawing starts inside the border stroke: half its width, plus one pixel unless it uses small
    // dots.
    const float Inset = float(Border().HalfWidth() + (Border().SmallDots() ? 0 : 1));
    R = TRectF{R.Left + Inset, R.Top + Inset, R.Right - Inset, R.Bottom - Inset};
  }
  // The rings run from the outside in: outer bevel, a ring in the panel colour, then inner bevel.
  // R is shared by reference, so each step draws inside R as the previous step leaves it.
  DrawBevel(R, BevelOuter(), BevelWidth());
  if (BorderWidth() > 0) C.Frame3D(R, Color(), Color(), BorderWidth());
  DrawBevel(R, BevelInner(), BevelWidth());
  C.FrontPlaneEnd();
}

}  // namespace kiv
