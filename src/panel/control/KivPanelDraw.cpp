// TCustomKivPanel: the drawing cycle (paint, drawing pass, content
// rectangle) and resizing.
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "canvas/qt/KivCanvas3D.h"
#include "kiv/canvas/attributes/KivPen.h"
#include "kiv/canvas/attributes/KivPicture.h"
#include "kiv/canvas/attributes/KivShadow.h"
#include "kiv/canvas/contract/View3DOptions.h"
#include "kiv/panel/control/KivPanel.h"
#include "kiv/platform/KivMath.h"
#include "panel/control/PanelScope.h"

namespace kiv {

namespace {

// What a drawing pass may change on the painter it draws on directly.
struct TPainterState {
  explicit TPainterState(QPainter* P) : Painter(P && P->isActive() ? P : nullptr) {
    if (!Painter) return;
    Matrix = Painter->worldTransform();
    Opacity = Painter->opacity();
    Clipping = Painter->hasClipping();
    if (Clipping) ClipPath = Painter->clipPath();
  }

  void Restore() const {
    if (!Painter || !Painter->isActive()) return;
    Painter->setWorldTransform(Matrix);
    if (Clipping)
      Painter->setClipPath(ClipPath);
    else
      Painter->setClipping(false);
    Painter->setOpacity(Opacity);
  }

  QPainter* Painter;
  QTransform Matrix;
  double Opacity = 1;
  bool Clipping = false;
  QPainterPath ClipPath;
};

}  // namespace

void TCustomKivPanel::Paint(QPainter& Device, const QRectF& DirtyRect) {
  TCustomPanelNoCaption::Paint(Device, DirtyRect);
  if (FPrinting) return;
  // The widget's painter lives for this paint only.
  TTemporaryValue<QPainter*> DeviceCanvas(FDeviceCanvas, &Device);
  TScopeExit ForgetDevice([this] { InternalCanvas->SetReferenceCanvas(nullptr); });
  InternalCanvas->SetReferenceCanvas(&Device);
  // After a scroll the screen is ahead of the buffer: while nothing else
  // changes, a paint draws just the region Qt asks for.
  if (IScreenAhead && !IContentChanged && PaintRegion()) {
    DrawExposed(*PaintRegion());
    return;
  }
  if (InternalCanvas->ReDrawBitmap()) return;
  // What changes while the pass runs asks for another paint.
  IContentChanged = false;
  IScreenAhead = false;
  try {
    Draw();
  } catch (...) {
    IContentChanged = true;
    throw;
  }
}

void TCustomKivPanel::Draw() {
  if (!FDeviceCanvas) return;
  Draw(FDeviceCanvas, TRectF{0, 0, Width(), Height()});
}

void TCustomKivPanel::Draw(QPainter* UserCanvas, const TRectF& UserRect) {
  if (FCustomChartRect && ICachedChartRect.Left == ICachedChartRect.Right &&
      ICachedChartRect.Top == ICachedChartRect.Bottom)
    ICachedChartRect = FChartRect;
  if (FInitialSize.X == 0) FInitialSize.X = Width();
  if (FInitialSize.Y == 0) FInitialSize.Y = Height();

  TCanvas3D& C = *InternalCanvas;
  // A failed pass must leave the panel able to draw again: the content's
  // switches, the painter it drew on and the canvas (buffer scene, clip,
  // transparency, reference) return to where they were, and the half-drawn
  // buffer is not shown as if it were clean.
  const TPainterState UserState(UserCanvas);
  TTemporaryValue<bool> KeepAutoRepaint(FAutoRepaint, FAutoRepaint);
  bool Finished = false;
  TScopeExit RecoverFailedPass([&] {
    if (Finished) return;
    try {
      C.UnClipRectangle();
      C.SetTransparency(0);
      C.ShowImage(nullptr, FDeviceCanvas, UserRect);
    } catch (...) {
      // The pass's own exception is the one to report.
    }
    C.SetReferenceCanvas(FDeviceCanvas);
    C.Invalidate();
    UserState.Restore();
  });

  FChartBounds = C.InitWindow(UserCanvas, &View3DOptions(), Color(), FView3D, UserRect);
  CalcChartRect();
  if (FCustomChartRect) {
    FChartRect = ICachedChartRect;
    if (FPrinting) {
      FChartRect.Left += FChartBounds.Left;
      FChartRect.Right += FChartBounds.Left;
      FChartRect.Top += FChartBounds.Top;
      FChartRect.Bottom += FChartBounds.Top;
    }
  }
  ReCalcWidthHeight();
  DrawContent(FChartBounds);
  if (FGlobalPicture && FGlobalPicture->FiltersIfAny() && FGlobalPicture->FiltersIfAny()->Count() > 0)
    if (auto* QtCanvas = dynamic_cast<TKivCanvas3D*>(&C); QtCanvas && QtCanvas->Bitmap())
      FGlobalPicture->FiltersIfAny()->ApplyTo(*QtCanvas->Bitmap());
  C.ShowImage(UserCanvas, FDeviceCanvas, UserRect);
  Finished = true;
}

void TCustomKivPanel::CalcChartRect() {
  const float W = float(Round(FChartBounds.Width()));
  const float H = float(Round(FChartBounds.Height()));
  float Frame = float(FBorderWidth);
  if (FBevelInner != bvNone) Frame += FBevelWidth;
  if (FBevelOuter != bvNone) Frame += FBevelWidth;
  if (FBorder->Visible()) Frame += float(Round(FBorder->Width()));
  TRectF Margins = FMargins;
  if (FMarginUnits == muPercent) {
    Margins.Left *= W * 0.01f;
    Margins.Right *= W * 0.01f;
    Margins.Top *= H * 0.01f;
    Margins.Bottom *= H * 0.01f;
  }
  FChartRect =
      TRectF{FChartBounds.Left + Frame + Margins.Left, FChartBounds.Top + Frame + Margins.Top,
             FChartBounds.Right - Frame - Margins.Right, FChartBounds.Bottom - Frame - Margins.Bottom};
  // The shadow takes room on the side it falls to, the emboss on the other.
  if (FShadow->Visible()) {
    if (FShadow->HorizSize() < 1)
      FChartRect.Left -= float(FShadow->HorizSize());
    else
      FChartRect.Right -= float(FShadow->HorizSize());
    if (FShadow->VertSize() < 1)
      FChartRect.Top -= float(FShadow->VertSize());
    else
      FChartRect.Bottom -= float(FShadow->VertSize());
  }
  if (FEmboss->Visible()) {
    if (FEmboss->HorizSize() < 1)
      FChartRect.Right += float(FEmboss->HorizSize());
    else
      FChartRect.Left += float(FEmboss->HorizSize());
    if (FEmboss->VertSize() < 1)
      FChartRect.Bottom += float(FEmboss->VertSize());
    else
      FChartRect.Top += float(FEmboss->VertSize());
  }
}

void TCustomKivPanel::ReCalcWidthHeight() {
  FChartRect.Left = std::max(FChartRect.Left, FChartBounds.Left);
  FChartRect.Top = std::max(FChartRect.Top, FChartBounds.Top);
  if (FChartRect.Right < FChartRect.Left) FChartRect.Right = FChartRect.Left + 1;
  if (FChartRect.Bottom < FChartRect.Top) FChartRect.Bottom = FChartRect.Top + 1;
  FChartWidth = Round(FChartRect.Right - FChartRect.Left);
  FChartHeight = Round(FChartRect.Bottom - FChartRect.Top);
  FChartXCenter = Round((FChartRect.Left + FChartRect.Right) / 2);
  FChartYCenter = Round((FChartRect.Top + FChartRect.Bottom) / 2);
}

void TCustomKivPanel::Resize() {
  if (!IsLoading()) {
    Invalidate();
    if (FView3DOptions->ZoomText() == ztAuto && FInitialSize.X > 0 && FInitialSize.Y > 0)
      FView3DOptions->SetFontZoom(100 + std::max(Round((Width() - FInitialSize.X) * 100 / FInitialSize.X),
                                                 Round((Height() - FInitialSize.Y) * 100 / FInitialSize.Y)));
  }
  TCustomPanelNoCaption::Resize();
}

}  // namespace kiv
