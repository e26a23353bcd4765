#pragma once
// TStripPainter: draws onto a large image with two cores. What a painter
// draws is recorded, and a thread of the strip painter's own rasterises the
// image's lower strips while the recording goes on, taking strip after
// strip from the bottom whenever it has caught up; once the recording ends,
// the calling thread rasterises the strips left from the top. The pixels
// are those of drawing directly.
#include <QImage>
#include <QPainter>
#include <functional>

#include "canvas/qt/CanvasText.h"
#include "canvas/record/WorkerThread.h"

namespace kiv {

class TStripPainter {
 public:
  // Draws onto Image by Draw, the image cut into Strips strips of equal
  // height shared by the two threads. Fewer than two strips, or a drawing
  // that cannot be recorded faithfully: drawn directly. One call at a time.
  void Paint(QImage& Image, const std::function<void(QPainter& Painter)>& Draw, int Strips);

 private:
  // Layouts of the recorded texts, each kept by the thread that draws with
  // it: a layout holds its thread's fonts, and the next picture mostly
  // draws the same texts.
  TCanvasText FTexts;
  TCanvasText FFollowerTexts;
  TWorkerThread FFollower;
};

// The strips worth cutting Image into on this machine: 1 (draw directly)
// for small images or a single core.
int StripsFor(const QImage& Image);

}  // namespace kiv
