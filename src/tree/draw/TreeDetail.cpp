// The level-of-detail rule of a drawing pass: the pass's device pixels per
// diagram unit, and the plain marks that stand in for what is too small.
#include "kiv/tree/draw/TreeDetail.h"

#include <QPaintEngine>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "kiv/canvas/attributes/KivPen.h"
#include "kiv/canvas/contract/Canvas3D.h"
#include "kiv/tree/base/TreeTypes.h"
#include "panel/control/PanelScope.h"

namespace kiv {

namespace {

constexpr float TinyShapePixels = 2;
constexpr float TinyTextPixels = 3;
constexpr float ShortConnectionPixels = 4;
constexpr float FaintPenPixels = 0.25f;

float Width(const TRectF& R) { return std::fabs(R.Right - R.Left); }
float Height(const TRectF& R) { return std::fabs(R.Bottom - R.Top); }

// The painter of a Qt-backed canvas, unantialiased until the guard ends and
// drawing with the canvas's opacity.
class TPlainPainter {
 public:
  explicit TPlainPainter(TCanvas3D& Canvas) : FPainter(Canvas.ReferenceCanvas()) {
    if (!FPainter) return;
    FPainter->save();
    FPainter->setRenderHint(QPainter::Antialiasing, false);
    FPainter->setOpacity(Canvas.Opacity());
  }
  ~TPlainPainter() {
    if (FPainter) FPainter->restore();
  }
  TPlainPainter(const TPlainPainter&) = delete;
  TPlainPainter& operator=(const TPlainPainter&) = delete;
  QPainter* operator->() const { return FPainter; }
  explicit operator bool() const { return FPainter != nullptr; }

 private:
  QPainter* FPainter;
};

// A device without pixels (an SVG document, a PDF file, a printer's pages)
// is read at any scale: everything is drawn in full there.
bool VectorDevice(const QPainter& Painter) {
  const QPaintEngine* Engine = Painter.paintEngine();
  if (!Engine) return false;
  switch (Engine->type()) {
    case QPaintEngine::SVG:
    case QPaintEngine::Pdf:
    case QPaintEngine::MacPrinter:
    case QPaintEngine::Picture:
      return true;
    default:
      return false;
  }
}

// A pen's width as the canvas strokes it: width 0 is a tenth of a unit.
float CanvasPenWidth(const TKivPen& Pen) { return Pen.Width() == 0 ? 0.1f : Pen.Width(); }

}  // namespace

TTreeDetail::TTreeDetail(TCanvas3D& Canvas, const TRectF& View) {
  if (!Canvas.ReferenceCanvas() || Width(View) <= 0 || Height(View) <= 0) return;
  if (VectorDevice(*Canvas.ReferenceCanvas())) return;
  const TRectF Projected = Canvas.CalcRect3D(View, TreeZ);
  const QTransform Device = Canvas.ReferenceCanvas()->worldTransform();
  const float DeviceX = float(std::hypot(Device.m11(), Device.m12()));
  const float DeviceY = float(std::hypot(Device.m21(), Device.m22()));
  FScaleX = Width(Projected) / Width(View) * DeviceX;
  FScaleY = Height(Projected) / Height(View) * DeviceY;
  FFontScale = DeviceY;
  FPenScale = std::min(DeviceX, DeviceY);
}

bool TTreeDetail::TinyShape(const TRectF& Rect) const {
  return FScaleX > 0 && Width(Rect) * FScaleX < TinyShapePixels && Height(Rect) * FScaleY < TinyShapePixels;
}

bool TTreeDetail::TinyText(float CanvasFontSize) const {
  return FFontScale > 0 && CanvasFontSize * FFontScale < TinyTextPixels;
}

bool TTreeDetail::ShortConnection(const TRectF& Extent) const {
  return FScaleX > 0 && Width(Extent) * FScaleX < ShortConnectionPixels &&
         Height(Extent) * FScaleY < ShortConnectionPixels;
}

bool TTreeDetail::FaintBorder(const TKivPen& Pen) const {
  return FPenScale > 0 && CanvasPenWidth(Pen) * FPenScale < FaintPenPixels;
}

TAlphaColor TTreeDetail::FillWithBorderInk(TAlphaColor Fill, const TKivPen& Pen, const TRectF& Rect) const {
  const double W = std::max(1.0f, Width(Rect) * FScaleX), H = std::max(1.0f, Height(Rect) * FScaleY);
  const double Ink = 2 * (W + H) * CanvasPenWidth(Pen) * FPenScale / (W * H) * qAlpha(Pen.Color()) / 255.0;
  const double Share = std::clamp(Ink, 0.0, 1.0);
  const auto Mix = [Share](int F, int B) { return int(std::lround(F * (1 - Share) + B * Share)); };
  const TAlphaColor Border = Pen.Color();
  return TAlphaColor(qRgba(Mix(qRed(Fill), qRed(Border)), Mix(qGreen(Fill), qGreen(Border)),
                           Mix(qBlue(Fill), qBlue(Border)), qAlpha(Fill)));
}

void TTreeDetail::DrawConnectionMark(TCanvas3D& Canvas, const TPointArray& Route, const TKivPen& Pen) const {
  if (Route.size() < 2 || !Pen.Visible()) return;
  TPlainPainter Painter(Canvas);
  if (!Painter) return;
  const TPointArray Projected = Canvas.Calc3DPoints(Route, TreeZ);
  QPolygonF Line;
  Line.reserve(qsizetype(Projected.size()));
  for (const TPointF& P : Projected) Line.append(QPointF(P.X, P.Y));
  const double DeviceWidth = double(std::max(Pen.Width(), 1.0f)) * std::min(FScaleX, FScaleY);
  Painter->setOpacity(Painter->opacity() * std::clamp(DeviceWidth, 0.0, 1.0));
  Painter->setPen(QPen(QColor::fromRgba(Pen.Color()), 0));
  Painter->drawPolyline(Line);
}

}  // namespace kiv
