// Drawing a recording again: each primitive in its state, onto a painter
// whose device is one band of the recorded image.
#include "canvas/record/PaintRecording.h"

#include <QTextLayout>

namespace kiv {

void TPaintRecording::Add(TPrimitive Primitive, const QRectF& Bounds) {
  FCommands.push_back({int(FStates.size()) - 1, Bounds, std::move(Primitive)});
}

namespace {

// Text drawn again through a layout of its own, as the canvas draws it.
void DrawText(QPainter& Painter, const TPaintRecording::TText& Run) {
  QTextLayout Layout(Run.Text, Run.Font);
  Layout.beginLayout();
  const QTextLine Line = Layout.createLine();
  Layout.endLayout();
  Layout.draw(&Painter, Run.Origin - QPointF(Line.x(), Line.y() + Line.ascent()));
}

struct TDrawPrimitive {
  QPainter& Painter;
  void operator()(const TPaintRecording::TRects& P) const { Painter.drawRects(P.Rects.data(), int(P.Rects.size())); }
  void operator()(const TPaintRecording::TWholeRects& P) const {
    Painter.drawRects(P.Rects.data(), int(P.Rects.size()));
  }
  void operator()(const TPaintRecording::TLines& P) const { Painter.drawLines(P.Lines.data(), int(P.Lines.size())); }
  void operator()(const TPaintRecording::TWholeLines& P) const {
    Painter.drawLines(P.Lines.data(), int(P.Lines.size()));
  }
  void operator()(const TPaintRecording::TEllipse& P) const { Painter.drawEllipse(P.Rect); }
  void operator()(const TPaintRecording::TWholeEllipse& P) const { Painter.drawEllipse(P.Rect); }
  void operator()(const TPaintRecording::TPath& P) const { Painter.drawPath(P.Path); }
  void operator()(const TPaintRecording::TPoints& P) const {
    Painter.drawPoints(P.Points.data(), int(P.Points.size()));
  }
  void operator()(const TPaintRecording::TWholePoints& P) const {
    Painter.drawPoints(P.Points.data(), int(P.Points.size()));
  }
  void operator()(const TPaintRecording::TPolygon& P) const { Draw(P.Points, P.Mode); }
  void operator()(const TPaintRecording::TWholePolygon& P) const { Draw(P.Points, P.Mode); }
  void operator()(const TPaintRecording::TImage& P) const {
    Painter.drawImage(P.Target, P.Image, P.Source, P.Flags);
  }
  void operator()(const TPaintRecording::TText& P) const { DrawText(Painter, P); }

  template <class TPoint>
  void Draw(const std::vector<TPoint>& Points, QPaintEngine::PolygonDrawMode Mode) const {
    const int Count = int(Points.size());
    if (Mode == QPaintEngine::PolylineMode)
      Painter.drawPolyline(Points.data(), Count);
    else if (Mode == QPaintEngine::ConvexMode)
      Painter.drawConvexPolygon(Points.data(), Count);
    else
      Painter.drawPolygon(Points.data(), Count,
                          Mode == QPaintEngine::OddEvenMode ? Qt::OddEvenFill : Qt::WindingFill);
  }
};

// Every clip narrows the band's: within the band, the same pixels as the
// clip alone.
struct TNarrowClip {
  QPainter& Painter;
  void operator()(const QRegion& Area) const { Painter.setClipRegion(Area, Qt::IntersectClip); }
  void operator()(const QRectF& Area) const { Painter.setClipRect(Area, Qt::IntersectClip); }
  void operator()(const QPainterPath& Area) const { Painter.setClipPath(Area, Qt::IntersectClip); }
};

void ClipTo(QPainter& Painter, const QRect& Band, const TPaintRecording::TState& State) {
  Painter.setTransform(QTransform());
  Painter.setClipRect(Band);
  if (State.ClipEnabled && State.Clip)
    for (const TPaintRecording::TClipStep& Step : *State.Clip) {
      Painter.setTransform(Step.Matrix);
      std::visit(TNarrowClip{Painter}, Step.Area);
    }
}

void Apply(QPainter& Painter, const TPaintRecording::TState& State) {
  Painter.setTransform(State.Matrix);
  Painter.setRenderHints(~QPainter::RenderHints(), false);
  Painter.setRenderHints(State.Hints);
  Painter.setOpacity(State.Opacity);
  Painter.setCompositionMode(State.Composition);
  Painter.setPen(State.Pen);
  Painter.setBrush(State.Brush);
  Painter.setBrushOrigin(State.BrushOrigin);
  Painter.setFont(State.Font);
}

}  // namespace

void TPaintRecording::Replay(QPainter& Painter, const QRect& Band) const {
  const QRectF Area(Band);
  const TState* Applied = nullptr;
  for (const TCommand& Command : FCommands) {
    if (!Command.Bounds.intersects(Area)) continue;
    const TState& State = FStates[std::size_t(Command.State)];
    if (&State != Applied) {
      if (!Applied || State.Clip != Applied->Clip || State.ClipEnabled != Applied->ClipEnabled)
        ClipTo(Painter, Band, State);
      Apply(Painter, State);
      Applied = &State;
    }
    std::visit(TDrawPrimitive{Painter}, Command.Primitive);
  }
}

}  // namespace kiv
