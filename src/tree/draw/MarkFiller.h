#pragma once
// TMarkFiller: fills a long run of shape marks on a thread of its own. The
// caller goes on walking the diagram and placing marks, handing them over
// in batches that queue up, while the worker fills them in order; a map of
// millions of marks then costs the larger of the two rather than their sum.
// The worker's painter draws over the same pixels in the same state
// (transform reset, no antialiasing, the mark's opacity), so the pixels are
// those the caller's own fills would give.
#include <QImage>
#include <QRect>
#include <QRgb>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <vector>

#include "canvas/record/WorkerThread.h"

class QPainter;

namespace kiv {

class TMarkFiller {
 public:
  TMarkFiller() = default;
  // Lets the fills under way end (what they threw goes unreported).
  ~TMarkFiller();
  TMarkFiller(const TMarkFiller&) = delete;
  TMarkFiller& operator=(const TMarkFiller&) = delete;

  // Takes over the fills Painter would make from now on, until Finish.
  // False, taking nothing, when a painter of another thread could not fill
  // the same pixels: Painter does not draw onto an image with the raster
  // engine, it clips some of the image off, or it composes other than
  // source over.
  bool Start(QPainter& Painter);
  bool Started() const { return FStarted; }
  // Fills Pixels (the painter's transform reset) with Color at Opacity.
  void Add(const QRect& Pixels, QRgb Color, double Opacity) {
    FCollecting.push_back({Pixels, Color, Opacity});
    if (FCollecting.size() == BatchSize) HandOver();
  }
  // Hands over the marks left and returns once every mark is filled, with
  // what a fill threw; the painter may draw again after.
  void Finish();

 private:
  struct TMark {
    QRect Pixels;
    QRgb Color;
    double Opacity;
  };
  using TBatch = std::vector<TMark>;
  // Marks handed over at a time: a hand-over costs about what filling a
  // few of them does.
  static constexpr std::size_t BatchSize = 1024;
  // Batches queued at most (about 2 MB): the caller runs that far ahead of
  // the worker and waits only for the last ones.
  static constexpr std::size_t MostQueued = 64;

  void HandOver();
  void Close();
  // The worker's job: fills the queued batches until the queue is closed
  // and empty.
  void Fill();
  bool NextBatch(TBatch& Batch);

  TWorkerThread FWorker;
  // Over the pixels of the image the caller's painter draws on.
  QImage FImage;
  TBatch FCollecting;
  std::mutex FMutex;
  std::condition_variable FQueued;
  std::condition_variable FTaken;
  std::deque<TBatch> FQueue;
  // Emptied batches, taken again for collecting.
  std::vector<TBatch> FSpare;
  bool FClosed = false;
  // The worker stopped on an error; what is handed over is dropped.
  bool FBroken = false;
  std::future<void> FFilled;
  bool FStarted = false;
};

}  // namespace kiv
