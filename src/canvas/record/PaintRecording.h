#pragma once
// TPaintRecording: what a painter drew onto a recording device, kept as the
// engine received it (each primitive with its state and the device pixels it
// may touch), to be drawn again onto parts of an image by other threads while
// the recording goes on. Written by one thread; read by any number, each
// up to what was published.
#include <QFont>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QTransform>
#include <array>
#include <atomic>
#include <memory>
#include <variant>
#include <vector>

namespace kiv {

class TPaintRecording {
  struct TChunk;

 public:
  // One clip as the painter set it: the area in the coordinates of Matrix.
  struct TClipStep {
    Qt::ClipOperation Operation = Qt::NoClip;
    QTransform Matrix;
    std::variant<QRegion, QRectF, QPainterPath> Area;
  };
  using TClip = std::shared_ptr<const std::vector<TClipStep>>;

  // The painter's state a primitive was drawn in; Matrix maps to device
  // pixels. A text carries its own font.
  struct TState {
    QPen Pen;
    QBrush Brush;
    QPointF BrushOrigin;
    QTransform Matrix;
    QPainter::RenderHints Hints;
    qreal Opacity = 1;
    QPainter::CompositionMode Composition = QPainter::CompositionMode_SourceOver;
    bool ClipEnabled = false;
    TClip Clip;
  };

  struct TRects {
    std::vector<QRectF> Rects;
  };
  struct TWholeRects {
    std::vector<QRect> Rects;
  };
  struct TLines {
    std::vector<QLineF> Lines;
  };
  struct TWholeLines {
    std::vector<QLine> Lines;
  };
  struct TEllipse {
    QRectF Rect;
  };
  struct TWholeEllipse {
    QRect Rect;
  };
  struct TPath {
    QPainterPath Path;
  };
  struct TPoints {
    std::vector<QPointF> Points;
  };
  struct TWholePoints {
    std::vector<QPoint> Points;
  };
  struct TPolygon {
    std::vector<QPointF> Points;
    QPaintEngine::PolygonDrawMode Mode;
  };
  struct TWholePolygon {
    std::vector<QPoint> Points;
    QPaintEngine::PolygonDrawMode Mode;
  };
  struct TImage {
    QRectF Target;
    QImage Image;
    QRectF Source;
    Qt::ImageConversionFlags Flags;
  };
  // A run of text of one font, its baseline starting at Origin.
  struct TText {
    QPointF Origin;
    QString Text;
    QFont Font;
  };
  using TPrimitive = std::variant<TRects, TWholeRects, TLines, TWholeLines, TEllipse, TWholeEllipse, TPath,
                                  TPoints, TWholePoints, TPolygon, TWholePolygon, TImage, TText>;

  struct TCommand {
    std::shared_ptr<const TState> State;
    // Device pixels the primitive may touch, antialiasing included.
    QRectF Bounds;
    TPrimitive Primitive;
  };

  TPaintRecording();
  ~TPaintRecording();
  TPaintRecording(const TPaintRecording&) = delete;
  TPaintRecording& operator=(const TPaintRecording&) = delete;

  // ---- the recording thread ----
  // The state of the primitives added from now on.
  void SetState(TState State);
  void Add(TPrimitive Primitive, const QRectF& Bounds);
  // Something was asked that cannot be drawn again as it was.
  void Refuse();
  // Nothing more comes: readers waiting for more return.
  void Finish();

  // ---- any thread ----
  bool Finished() const { return FFinished.load(std::memory_order_acquire); }
  bool Refused() const { return FRefused.load(std::memory_order_acquire); }
  // How many commands readers may read.
  std::size_t Published() const { return FPublished.load(std::memory_order_acquire); }
  // Returns once more than Seen commands are published, or the recording
  // finished or was refused.
  void WaitBeyond(std::size_t Seen) const;

  // Reads the commands in order; never further than Published().
  class TReader {
   public:
    explicit TReader(const TPaintRecording& Recording);
    std::size_t Position() const { return FIndex; }
    const TCommand& Next();

   private:
    const TChunk* FChunk;
    std::size_t FIndex = 0;
  };

 private:
  std::unique_ptr<TChunk> FHead;
  TChunk* FTail;
  std::shared_ptr<const TState> FState;
  std::size_t FCount = 0;
  std::atomic<std::size_t> FPublished{0};
  std::atomic<bool> FFinished{false};
  std::atomic<bool> FRefused{false};
  // Changes with every publication a reader may wait for.
  mutable std::atomic<std::uint32_t> FEvents{0};
  void Signal();
};

}  // namespace kiv
