// Marks filled on a worker thread from a queue of batches that the caller
// fills meanwhile.
#include "tree/draw/MarkFiller.h"

#include <QPaintEngine>
#include <QPainter>
#include <QThread>
#include <utility>

#include "canvas/record/ImageOver.h"

namespace kiv {

namespace {

// How far a clip's edge, mapped back through the painter's transform, may
// come short of the image's and still keep every pixel: a rounding error of
// the mapping, far below the half pixel that a fill's edge rounds by.
constexpr qreal ClipSlack = 1e-3;

// Whether Painter's clip, if any, keeps no pixel of Image out: a rectangle
// over the whole image, as a map's pass sets.
bool ClipsNothing(const QPainter& Painter, const QImage& Image) {
  if (!Painter.hasClipping()) return true;
  const QRectF Whole(QPointF(0, 0), Image.deviceIndependentSize());
  const QRectF Clip = Painter.clipBoundingRect().adjusted(-ClipSlack, -ClipSlack, ClipSlack, ClipSlack);
  return Clip.contains(Whole) && Painter.clipRegion().rectCount() == 1;
}

// Whether a painter of its own, over the same pixels, fills as Painter does.
bool Reproducible(const QPainter& Painter) {
  const QPaintDevice* Device = Painter.device();
  const QPaintEngine* Engine = Painter.paintEngine();
  return Device && Device->devType() == QInternal::Image && Engine &&
         Engine->type() == QPaintEngine::Raster &&
         ClipsNothing(Painter, *static_cast<const QImage*>(Device)) &&
         Painter.compositionMode() == QPainter::CompositionMode_SourceOver;
}

}  // namespace

TMarkFiller::~TMarkFiller() {
  if (!FFilled.valid()) return;
  Close();
  FFilled.wait();
}

bool TMarkFiller::Start(QPainter& Painter) {
  if (FStarted || QThread::idealThreadCount() < 2 || !Reproducible(Painter)) return false;
  const auto* Target = static_cast<const QImage*>(Painter.device());
  // The pixels the painter fills: bits() would detach a shared image from
  // them.
  FImage = ImageOver(*Target, const_cast<uchar*>(Target->constBits()));
  FImage.setDevicePixelRatio(Target->devicePixelRatio());
  FClosed = FBroken = false;
  FCollecting.reserve(BatchSize);
  FFilled = FWorker.Run([this] { Fill(); });
  FStarted = true;
  return true;
}

void TMarkFiller::HandOver() {
  {
    std::unique_lock Lock(FMutex);
    FTaken.wait(Lock, [this] { return FQueue.size() < MostQueued || FBroken; });
    if (!FBroken) FQueue.push_back(std::move(FCollecting));
    FCollecting.clear();
    if (!FSpare.empty()) {
      FCollecting = std::move(FSpare.back());
      FSpare.pop_back();
    }
  }
  FQueued.notify_one();
  FCollecting.reserve(BatchSize);
}

void TMarkFiller::Close() {
  {
    std::lock_guard Lock(FMutex);
    FClosed = true;
  }
  FQueued.notify_one();
}

bool TMarkFiller::NextBatch(TBatch& Batch) {
  {
    std::unique_lock Lock(FMutex);
    if (!Batch.empty()) {
      Batch.clear();
      FSpare.push_back(std::move(Batch));
    }
    FQueued.wait(Lock, [this] { return !FQueue.empty() || FClosed; });
    if (FQueue.empty()) return false;
    Batch = std::move(FQueue.front());
    FQueue.pop_front();
  }
  FTaken.notify_one();
  return true;
}

void TMarkFiller::Fill() {
  try {
    QPainter Painter(&FImage);
    double Shown = Painter.opacity();
    for (TBatch Batch; NextBatch(Batch);)
      for (const TMark& Mark : Batch) {
        if (Mark.Opacity != Shown) {
          Painter.setOpacity(Mark.Opacity);
          Shown = Mark.Opacity;
        }
        Painter.fillRect(Mark.Pixels, QColor::fromRgba(Mark.Color));
      }
  } catch (...) {
    {
      std::lock_guard Lock(FMutex);
      FBroken = true;
      FQueue.clear();
    }
    FTaken.notify_one();
    throw;
  }
}

void TMarkFiller::Finish() {
  if (!FStarted) return;
  FStarted = false;
  if (!FCollecting.empty()) HandOver();
  Close();
  FFilled.get();
}

}  // namespace kiv
