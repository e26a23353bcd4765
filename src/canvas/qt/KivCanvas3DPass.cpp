// TKivCanvas3D: the drawing pass, the off-screen buffer, its pixels, clipping
// and the projection.
#include <QPaintEngine>
#include <QPainter>
#include <QSize>
#include <cmath>

#include "canvas/qt/CanvasPaths.h"
#include "canvas/qt/KivCanvas3D.h"
#include "canvas/record/PaintRecorder.h"
#include "kiv/platform/KivMath.h"

namespace kiv {

namespace {

// Device pixels to a logical one where the painter's pixels land: a
// widget's screen's, an image's own (also when a widget is rendered into
// it); 1 without a painter.
qreal DeviceRatioOf(const QPainter* Painter) {
  if (!Painter || !Painter->isActive()) return 1;
  const QPaintDevice* Device = Painter->paintEngine()->paintDevice();
  return (Device ? Device : Painter->device())->devicePixelRatio();
}

// The device pixels of Image that the logical pixel (X, Y) covers.
QRect DevicePixelsOf(const QImage& Image, int X, int Y) {
  const qreal Ratio = Image.devicePixelRatio();
  const auto Edge = [Ratio](int Logical) { return int(std::floor(Logical * Ratio)); };
  return QRect(QPoint(Edge(X), Edge(Y)), QPoint(Edge(X + 1) - 1, Edge(Y + 1) - 1)).intersected(Image.rect());
}

}  // namespace

// ---- drawing pass ----

TRectF TKivCanvas3D::InitWindow(QPainter* DestCanvas, TView3DOptions* A3DOptions, TAlphaColor, bool Is3D,
                                const TRectF& UserRect) {
  InitWindowState(A3DOptions, Is3D, UserRect);
  FSavedClip.reset();
  TRectF Result = UserRect;
  if (FBufferedDisplay) {
    // Logical pixels, held at the destination's device pixel ratio: shown on
    // a high-density screen, the buffer is as sharp as a pass straight onto it.
    const QSize Size(Round(UserRect.Width()), Round(UserRect.Height()));
    const qreal Ratio = DeviceRatioOf(DestCanvas);
    const QSize Pixels(qRound(Size.width() * Ratio), qRound(Size.height() * Ratio));
    EndBufferScene();
    if (!FBitmap || FBitmap->size() != Pixels || FBitmap->devicePixelRatio() != Ratio) {
      FBitmap = std::make_unique<QImage>(Pixels, QImage::Format_ARGB32_Premultiplied);
      FBitmap->setDevicePixelRatio(Ratio);
      FBitmap->fill(Qt::transparent);
    }
    if (!FBitmap->isNull()) FBufferPainter.begin(FBitmap.get());
    SetReferenceCanvas(&FBufferPainter);
    Result = TRectF{0, 0, float(Size.width()), float(Size.height())};
  } else {
    SetReferenceCanvas(DestCanvas);
  }
  BeginTransformGroup();
  // In drawing units, so after the transform: a scaled pass is clipped where
  // its rectangle lands.
  if (QPainter* Pass = ReferenceCanvas()) ClipPassTo(*Pass, ToQRectF(Result));
  return Result;
}

void TKivCanvas3D::ShowImage(QPainter* DestCanvas, QPainter* DefaultCanvas, const TRectF& UserRect) {
  EndTransformGroup();
  if (FBufferedDisplay && FBitmap) {
    EndBufferScene();
    ShowBuffer(Round(UserRect.Left), Round(UserRect.Top), DestCanvas);
    FDirty = false;
  }
  if (FPassClipped && FPassClipped->isActive()) FPassClipped->setClipping(false);
  FPassClipped = nullptr;
  SetReferenceCanvas(DefaultCanvas);
}

// A pass on pixels draws under a clip of its whole rectangle, as a widget's
// paint does: Qt's raster engine then blends antialiased strokes span by
// span, about a third faster than without a clip. A painter that already
// clips keeps its clip; vector output (SVG, printing) gets none. A pass
// recorded to be rasterised later is clipped as well.
void TKivCanvas3D::ClipPassTo(QPainter& Painter, const QRectF& Rect) {
  FPassClipped = nullptr;
  if (!Painter.isActive() || Painter.hasClipping()) return;
  if (Painter.paintEngine()->type() != QPaintEngine::Raster &&
      !dynamic_cast<TPaintRecorder*>(Painter.device()))
    return;
  Painter.setClipRect(Rect);
  FPassClipped = &Painter;
}

// ---- buffer ----

void TKivCanvas3D::SetUseBuffer(bool Value) {
  if (FBufferedDisplay == Value) return;
  FBufferedDisplay = Value;
  if (!FBitmap) return;
  if (Value) {
    SetReferenceCanvas(&FBufferPainter);
  } else {
    if (!IKeepBitmap) FreeBuffer();
    FDirty = true;
  }
}

void TKivCanvas3D::EndBufferScene() {
  if (FBufferPainter.isActive()) FBufferPainter.end();
}

void TKivCanvas3D::SetBitmap(std::unique_ptr<QImage> Value) {
  EndBufferScene();
  FBitmap = std::move(Value);
}

void TKivCanvas3D::FreeBuffer() { SetBitmap(nullptr); }

void TKivCanvas3D::ShowBuffer(int X, int Y, QPainter* ACanvas) {
  if (!FBitmap || !ACanvas || !ACanvas->isActive()) return;
  ACanvas->save();
  ACanvas->setOpacity(1);
  ACanvas->setRenderHint(QPainter::SmoothPixmapTransform, false);
  ACanvas->drawImage(QPoint(X, Y), *FBitmap);
  ACanvas->restore();
}

// A buffer that was freed cannot stand in for the drawing, clean or not; nor
// can one of another device pixel ratio (the window moved to another
// screen, or the widget is rendered into an image).
bool TKivCanvas3D::ReDrawBitmap() {
  if (FDirty || !FBitmap || FBitmap->devicePixelRatio() != DeviceRatioOf(ReferenceCanvas())) return false;
  ShowBuffer(0, 0, ReferenceCanvas());
  return true;
}

// A buffer made for a high-density screen holds more pixels than the
// rectangle: the bitmap is then drawn anew, one pixel a unit.
bool TKivCanvas3D::RenderToBitmap(QImage& ABitmap, const TRectF& R) {
  if (FDirty || !FBufferedDisplay || !FBitmap || FBitmap->devicePixelRatio() != 1) return false;
  if (R != TRectF{0, 0, float(FBitmap->width()), float(FBitmap->height())}) return false;
  ABitmap = FBitmap->copy();
  return true;
}

// ---- pixels ----

TAlphaColor TKivCanvas3D::GetPixel(int X, int Y) {
  const QRect Pixels = FBitmap ? DevicePixelsOf(*FBitmap, X, Y) : QRect();
  if (Pixels.isEmpty()) return 0xFFFFFFFF;
  return FBitmap->pixelColor(Pixels.topLeft()).rgba();
}

void TKivCanvas3D::SetPixel(int X, int Y, TAlphaColor Value) {
  if (!FBitmap) return;
  const QRect Pixels = DevicePixelsOf(*FBitmap, X, Y);
  for (int DY = Pixels.top(); DY <= Pixels.bottom(); ++DY)
    for (int DX = Pixels.left(); DX <= Pixels.right(); ++DX)
      FBitmap->setPixelColor(DX, DY, QColor::fromRgba(Value));
}

// ---- clipping ----

void TKivCanvas3D::ClipRectangle(const TRectF& Rect) {
  RestoreClip();
  QPainter* P = ReferenceCanvas();
  if (!P || !P->isActive()) return;
  FSavedClip =
      TSavedClip{P, P->hasClipping(), P->hasClipping() ? P->clipPath() : QPainterPath(), P->worldTransform()};
  P->setClipRect(ToQRectF(Rect), Qt::IntersectClip);
}

void TKivCanvas3D::UnClipRectangle() { RestoreClip(); }

void TKivCanvas3D::RestoreClip() {
  if (!FSavedClip) return;
  const TSavedClip Saved = std::move(*FSavedClip);
  FSavedClip.reset();
  QPainter* P = Saved.Painter;
  // The clip belongs to the painter it was taken from, while it still paints.
  if (P != ReferenceCanvas() || !P->isActive()) return;
  if (!Saved.Enabled) {
    P->setClipping(false);
    return;
  }
  const QTransform Current = P->worldTransform();
  P->setWorldTransform(Saved.Matrix);
  P->setClipPath(Saved.Path);
  P->setWorldTransform(Current);
}

void TKivCanvas3D::ClipCube(const TRectF& Rect, int MinZ, int MaxZ) {
  if (!ProjectionState().Is3D) {
    ClipRectangle(TRectF{Rect.Left + 1, Rect.Top + 1, Rect.Right, Rect.Bottom - 1});
    return;
  }
  QPolygonF Hull;
  for (const int Z : {MinZ, MaxZ})
    for (const TPointF& Corner :
         {Rect.TopLeft(), TPointF{Rect.Right, Rect.Top}, Rect.BottomRight(), TPointF{Rect.Left, Rect.Bottom}})
      Hull.append(ToQPointF(Calculate3DPosition(Corner, Z)));
  const QRectF Bounds = Hull.boundingRect();
  ClipRectangle(
      TRectF{float(Bounds.left()), float(Bounds.top()), float(Bounds.right()), float(Bounds.bottom())});
}

// ---- projection ----

void TKivCanvas3D::Projection(int MaxDepth, const TRectF&, const TRectF& Rect) {
  ProjectionState().Projection(MaxDepth, Rect, RotationCenter(), View3DOptions());
}

void TKivCanvas3D::Calculate2DPosition(int& X, int& Y, int Z) {
  ProjectionState().Calculate2DPosition(X, Y, Z);
}

TPointF TKivCanvas3D::Calculate3DPosition(int X, int Y, int Z) {
  return ProjectionState().Calculate3DPosition(X, Y, Z);
}

TPointF TKivCanvas3D::Calculate3DPosition(float X, float Y, float Z) {
  return ProjectionState().Calculate3DPosition(X, Y, Z);
}

void TKivCanvas3D::DisableRotation() {
  FWas3D = ProjectionState().Is3D;
  ProjectionState().Is3D = false;
}

void TKivCanvas3D::EnableRotation() { ProjectionState().Is3D = FWas3D; }

}  // namespace kiv
