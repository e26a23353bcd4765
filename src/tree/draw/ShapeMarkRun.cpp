// Shape marks: one painter set-up for a run of filled whole-pixel rectangles.
#include "tree/draw/ShapeMarkRun.h"

#include <QPainter>
#include <algorithm>

#include "kiv/canvas/contract/Canvas3D.h"
#include "kiv/tree/base/TreeTypes.h"
#include "panel/control/PanelScope.h"

namespace kiv {

namespace {

// Marks in a row, with nothing else drawn between them, that a run fills
// itself before it hands the rest to a second thread: every other drawing
// waits for the marks handed over, and a short row would spend more on the
// hand-over and that wait than it saves.
constexpr int MarksFilledHere = 1024;

// The pixels a mark of Device fills: its edges rounded to the nearest pixel
// edge, and at least one pixel each way.
QRect WholePixels(const QRectF& Device) {
  const int Left = qRound(Device.left()), Top = qRound(Device.top());
  return QRect(Left, Top, std::max(1, qRound(Device.right()) - Left),
               std::max(1, qRound(Device.bottom()) - Top));
}

}  // namespace

bool TShapeMarkRun::Begin() {
  if (FPainter) return true;
  QPainter* Painter = FCanvas.ReferenceCanvas();
  if (!Painter) return false;
  Painter->save();
  Painter->setRenderHint(QPainter::Antialiasing, false);
  Painter->setOpacity(FCanvas.Opacity());
  FOpacity = FShownOpacity = Painter->opacity();
  FWorld = Painter->worldTransform();
  Painter->resetTransform();
  FPainter = Painter;
  FFilledHere = 0;
  return true;
}

void TShapeMarkRun::Draw(const TRectF& Bounds, TAlphaColor Color) {
  if (Color == 0 || !Begin()) return;
  const TRectF R = FCanvas.CalcRect3D(Bounds, TreeZ);
  const QRectF Device = FWorld.mapRect(QRectF(QPointF(R.Left, R.Top), QPointF(R.Right, R.Bottom)));
  const QRectF Filled(Device.topLeft(), Device.size().expandedTo(QSizeF(1, 1)));
  const double Area = Device.width() * Device.height();
  const double Opacity = FOpacity * std::clamp(Area / (Filled.width() * Filled.height()), 0.0, 1.0);
  if (FFiller.Started()) return FFiller.Add(WholePixels(Filled), Color, Opacity);
  if (Opacity != FShownOpacity) {
    FPainter->setOpacity(Opacity);
    FShownOpacity = Opacity;
  }
  FPainter->fillRect(WholePixels(Filled), QColor::fromRgba(Color));
  if (++FFilledHere == MarksFilledHere && !FFillerRefused) FFillerRefused = !FFiller.Start(*FPainter);
}

TShapeMarkRun::~TShapeMarkRun() {
  // A run that ends normally was ended by its drawer, which is told what a
  // fill threw; here, while another exception unwinds, the painter is given
  // back and a fill's failure adds nothing to report.
  try {
    End();
  } catch (...) {
  }
}

void TShapeMarkRun::End() {
  if (!FPainter) return;
  // The painter is given back even when a fill failed.
  TScopeExit Restore([this] {
    FPainter->restore();
    FPainter = nullptr;
  });
  FFiller.Finish();
}

}  // namespace kiv
