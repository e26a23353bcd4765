#pragma once
// Shape marks drawn one after another share one painter state: it is saved
// and set up at the first mark and given back by End (or at the end of the
// run's scope) before anything else draws. A map of millions of marks then
// spends its time filling them, not saving and restoring the painter.
// Marks are whole-pixel rectangles drawn without a pen, which Qt's raster
// engine fills as fast as fillRect, and which reach a recording engine as
// they reach the raster engine (fillRect does not), so a map drawn from a
// recording has the same pixels.
#include <QTransform>

#include "kiv/platform/KivTypes.h"

class QPainter;

namespace kiv {

class TCanvas3D;

/// A run of shape marks drawn with one painter state.
class TShapeMarkRun {
 public:
  explicit TShapeMarkRun(TCanvas3D& Canvas) : FCanvas(Canvas) {}
  ~TShapeMarkRun() { End(); }
  TShapeMarkRun(const TShapeMarkRun&) = delete;
  TShapeMarkRun& operator=(const TShapeMarkRun&) = delete;

  // A shape's body (Bounds, canvas coordinates) as a filled rectangle in
  // Color, without antialiasing, at least one pixel large and as much
  // lighter as it is smaller than that, so that it leaves as much ink as the
  // full drawing would. Nothing for colour 0.
  void Draw(const TRectF& Bounds, TAlphaColor Color);
  // Gives the painter its state back; the next mark sets it up again.
  void End();

 private:
  bool Begin();

  TCanvas3D& FCanvas;
  // The painter while the run holds its state.
  QPainter* FPainter = nullptr;
  QTransform FWorld;
  double FOpacity = 1;
  double FShownOpacity = 1;
  // The brush's colour; 0 before the first mark of the run.
  TAlphaColor FShownColor = 0;
};

}  // namespace kiv
