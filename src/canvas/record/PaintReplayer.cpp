// Recorded primitives drawn again: each through the painter call that hands
// the raster engine what the recording engine was handed, in the same state,
// under the area's clip narrowed by the recorded clips.
#include "canvas/record/PaintReplayer.h"

namespace kiv {

namespace {

// Visitor over a recorded primitive. Each alternative goes to the QPainter call of the same kind
// with the stored data, and overload resolution picks the integer or floating form from the
// element type the vector holds.
struct TDrawPrimitive {
  QPainter& Painter;
  TCanvasText& Texts;
  void operator()(const TPaintRecording::TRects& P) const {
    Painter.drawRects(P.Rects.data(), int(P.Rects.size()));
  }
  void operator()(const TPaintRecording::TWholeRects& P) const {
    Painter.drawRects(P.Rects.data(), int(P.Rects.size()));
  }
  void operator()(const TPaintRecording::TLines& P) const {
    Painter.drawLines(P.Lines.data(), int(P.Lines.size()));
  }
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
  void operator()(const TPaintRecording::TText& P) const {
    // Text is not drawn with the painter's own text calls but through Texts, which lays it out and
    // draws it at its baseline.
    Texts.DrawAtBaseline(Painter, P.Origin, P.Text, P.Font);
  }

  template <class TPoint>
  void Draw(const std::vector<TPoint>& Points, QPaintEngine::PolygonDrawMode Mode) const {
    const int Count = int(Points.size());
    // Mode picks the call. PolylineMode draws an open polyline and ConvexMode a convex polygon.
    // Any other mode fills, with OddEvenMode giving Qt::OddEvenFill and the rest Qt::WindingFill.
    if (Mode == QPaintEngine::PolylineMode)
      Painter.drawPolyline(Points.data(), Count);
    else if (Mode == QPaintEngine::ConvexMode)
      Painter.drawConvexPolygon(Points.data(), Count);
    else
      Painter.drawPolygon(Points.data(), Count,
                          Mode == QPaintEngine::OddEvenMode ? Qt::OddEvenFill : Qt::WindingFill);
  }
};

// Every recorded clip narrows the area's: within the area, the same pixels
// as the clip alone.
struct TNarrowClip {
  QPainter& Painter;
  // IntersectClip keeps only the pixels already inside the current clip, and the shape is read
  // under the transform ClipTo set just before.
  void operator()(const QRegion& Area) const { Painter.setClipRegion(Area, Qt::IntersectClip); }
  void operator()(const QRectF& Area) const { Painter.setClipRect(Area, Qt::IntersectClip); }
  void operator()(const QPainterPath& Area) const { Painter.setClipPath(Area, Qt::IntersectClip); }
};

}  // namespace

// FClipped is cleared so the next drawn command rebuilds the clip from the new area, even if its
// state is the one applied last.
void TPaintReplayer::SetArea(const QRect& Area) {
  FArea = Area;
  FAreaF = QRectF(Area);
  FClipped = false;
}

void TPaintReplayer::Draw(const TPaintRecording::TCommand& Command) {
  // Commands whose recorded bounds miss the area are skipped before any painter state is touched,
  // so FApplied still names the last state really applied.
  if (!Command.Bounds.intersects(FAreaF)) return;
  const TPaintRecording::TState& State = *Command.State;
  if (!FClipped || State.Clip != FApplied->Clip || State.ClipEnabled != FApplied->ClipEnabled) {
    ClipTo(State);
    FClipped = true;
    Apply(State);
  } else if (&State != FApplied) {
    Apply(State);
  }
  FApplied = &State;
  std::visit(TDrawPrimitive{FPainter, FTexts}, Command.Primitive);
}

void TPaintReplayer::ClipTo(const TPaintRecording::TState& State) {
  // The area is in device pixels, so it is clipped under the identity transform. Each recorded
  // step then sets its own matrix, because clip shapes are read under the current transform.
  FPainter.setTransform(QTransform());
  FPainter.setClipRect(FArea);
  // With clipping off or no clip list, the clip is the area alone.
  if (State.ClipEnabled && State.Clip)
    for (const TPaintRecording::TClipStep& Step : *State.Clip) {
      FPainter.setTransform(Step.Matrix);
      std::visit(TNarrowClip{FPainter}, Step.Area);
    }
  // The transform is no longer the applied state's.
  FApplied = nullptr;
}

void TPaintReplayer::Apply(const TPaintRecording::TState& State) {
  const TPaintRecording::TState* Was = FApplied;
  // Was is null right after ClipTo, so every part of the state is set. Otherwise a part is set
  // only when it differs from the previous state.
  if (!Was || State.Matrix != Was->Matrix) FPainter.setTransform(State.Matrix);
  if (!Was || State.Hints != Was->Hints) {
    // setRenderHints with the default on flag only switches hints on, so all hints are cleared
    // first. Without this, a hint of an earlier state would stay on.
    FPainter.setRenderHints(~QPainter::RenderHints(), false);
    FPainter.setRenderHints(State.Hints);
  }
  if (!Was || State.Opacity != Was->Opacity) FPainter.setOpacity(State.Opacity);
  if (!Was || State.Composition != Was->Composition) FPainter.setCompositionMode(State.Composition);
  if (!Was || State.Pen != Was->Pen) FPainter.setPen(State.Pen);
  if (!Was || State.Brush != Was->Brush) FPainter.setBrush(State.Brush);
  if (!Was || State.BrushOrigin != Was->BrushOrigin) FPainter.setBrushOrigin(State.BrushOrigin);
}

}  // namespace kiv
