#pragma once
// Shape marks drawn one after another share one painter state: it is saved
// and set up at the first mark and given back by End (or at the end of the
// run's scope) before anything else draws. A map of millions of marks then
// spends its time filling them, not saving and restoring the painter.
// Marks are fills of whole pixels: Qt's raster engine takes its fastest
// path for them, and a recording engine, which gets a rectangle without a
// pen instead, draws them again onto the same pixels (for whole pixels
// that path and the rectangle's are the same fill). A long run on an image
// hands its fills to a second thread (TMarkFiller) and goes on placing.
#include <QTransform>

#include "kiv/platform/KivTypes.h"
#include "tree/draw/MarkFiller.h"

class QPainter;

namespace kiv {

class TCanvas3D;

/// A run of shape marks drawn with one painter state.
class TShapeMarkRun {
 public:
  explicit TShapeMarkRun(TCanvas3D& Canvas) : FCanvas(Canvas) {}
  // Gives the painter back after the fills under way; End reports what a
  // fill threw, so a run that ends normally is ended by End.
  ~TShapeMarkRun();
  TShapeMarkRun(const TShapeMarkRun&) = delete;
  TShapeMarkRun& operator=(const TShapeMarkRun&) = delete;

  // A shape's body (Bounds, canvas coordinates) as a filled rectangle in
  // Color, without antialiasing, at least one pixel large and as much
  // lighter as it is smaller than that, so that it leaves as much ink as the
  // full drawing would. Nothing for colour 0.
  void Draw(const TRectF& Bounds, TAlphaColor Color);
  // Gives the painter its state back once every mark is filled; the next
  // mark sets it up again.
  void End();

 private:
  bool Begin();

  TCanvas3D& FCanvas;
  // The painter while the run holds its state.
  QPainter* FPainter = nullptr;
  QTransform FWorld;
  double FOpacity = 1;
  double FShownOpacity = 1;
  // Marks filled by the run itself since it took the painter; the thread it
  // hands the rest to, unless that painter's fills cannot be handed over.
  int FFilledHere = 0;
  TMarkFiller FFiller;
  bool FFillerRefused = false;
};

}  // namespace kiv
