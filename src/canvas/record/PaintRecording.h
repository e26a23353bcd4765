#pragma once
// TPaintRecording: what a painter drew onto a recording device, kept as the
// engine received it (state, then each primitive with its pixel bounds), to
// be drawn again onto parts of an image, each part on its own thread. Draws
// again exactly what the painter would have drawn directly onto the image.
#include <QFont>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QTransform>
#include <memory>
#include <variant>
#include <vector>

namespace kiv {

class TPaintRecording {
 public:
  // One clip as the painter set it: the area in the coordinates of Matrix.
  struct TClipStep {
    Qt::ClipOperation Operation = Qt::NoClip;
    QTransform Matrix;
    std::variant<QRegion, QRectF, QPainterPath> Area;
  };
  using TClip = std::shared_ptr<const std::vector<TClipStep>>;

  // The painter's state a primitive was drawn in; Matrix maps to device pixels.
  struct TState {
    QPen Pen;
    QBrush Brush;
    QPointF BrushOrigin;
    QFont Font;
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
    int State = 0;
    // Device pixels the primitive may touch, antialiasing included.
    QRectF Bounds;
    TPrimitive Primitive;
  };

  // False when the painter asked for something that cannot be drawn again
  // as it was; then draw directly instead.
  bool Replayable() const { return FReplayable; }
  const std::vector<TCommand>& Commands() const { return FCommands; }

  // The recorded primitives touching Band (device pixels), drawn onto
  // Painter, on a device of the recorded image's size, clipped to Band.
  void Replay(QPainter& Painter, const QRect& Band) const;

  // ---- filled by the recording engine ----
  // The state of the primitives added from now on.
  void AddState(const TState& State) { FStates.push_back(State); }
  void Add(TPrimitive Primitive, const QRectF& Bounds);
  void Refuse() { FReplayable = false; }

 private:
  std::vector<TState> FStates;
  std::vector<TCommand> FCommands;
  bool FReplayable = true;
};

}  // namespace kiv
