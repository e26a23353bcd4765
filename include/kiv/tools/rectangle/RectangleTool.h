#pragma once
// TRectangleTool: an annotation box that the user drags with the mouse and
// resizes by its edges and corners, each step reported through events. The
// tree navigator's frame is one.
#include <QImage>

#include "kiv/tools/annotation/AnnotationTool.h"

namespace kiv {

// Edges and corners of the box, as ClickedEdge gives them.
enum TBoxEdge : int {
  beNone = -1,
  beLeft,
  beTop,
  beRight,
  beBottom,
  beLeftTop,
  beLeftBottom,
  beRightTop,
  beRightBottom
};

// Registers the stream classes of the tools module, the annotation and
// rectangle tools (once).
void RegisterToolClasses();

class TRectangleTool : public TAnnotationTool {
  KIV_PERSISTENT(TRectangleTool)

 public:
  // A 50 x 50 box at (10, 10), placed by hand, 75 % transparent, without
  // shadow, with a hand cursor.
  explicit TRectangleTool(TComponent* AOwner = nullptr);

  // A press of the primary button on an edge or corner starts a resize, on
  // the box a drag; moves then resize or drag, the release ends it. Without
  // either, a move over the box sets the chart's cursor.
  void HandleMouse(TToolMouseKind Kind, TMouseButton Button, TShiftState Shift, int X, int Y) override;
  QString Description() const override { return QStringLiteral("Rectangle"); }
  QString LongDescription() const override {
    return QStringLiteral("Displays custom text at any location inside Chart within a resizable box.");
  }
  // AllowDrag, AllowResize and GrabEdgesFromOutside, then the annotation's
  // settings.
  void Assign(const TPersistent& Source) override;

  // The edge or corner within 3 pixels of (X, Y) on the box, beNone
  // elsewhere (and away from the edges inside it). With
  // GrabEdgesFromOutside, also just outside the box.
  int ClickedEdge(int X, int Y);
  // The chart's pixels under the box (drawn without the tool when
  // ChartOnly); transparent without a chart.
  QImage Bitmap(bool ChartOnly);

  bool AllowDrag() const { return FAllowDrag; }
  void SetAllowDrag(bool Value) { FAllowDrag = Value; }
  bool AllowResize() const { return FAllowResize; }
  void SetAllowResize(bool Value) { FAllowResize = Value; }
  // The frame's line is drawn across its edge, half outside the box. While
  // true, a press on either side of an edge grabs it, as far from the edge
  // as the tolerance and half the line reach, so the whole line drawn can
  // be grabbed at any pen width; off (the default), only presses inside the
  // box do.
  bool GrabEdgesFromOutside() const { return FGrabEdgesFromOutside; }
  void SetGrabEdgesFromOutside(bool Value) { FGrabEdgesFromOutside = Value; }
  // A drag of the box runs.
  bool Dragging() const { return IDrag; }
  // An edge or corner is being dragged.
  bool Resizing() const { return IEdge != beNone; }

  TToolNotifyEvent OnDragged;
  TToolNotifyEvent OnDragging;
  TToolNotifyEvent OnResized;
  TToolNotifyEvent OnResizing;

 private:
  void StartDragOrResize(int X, int Y);
  // The dragged edges follow the mouse; the box stays at least 3 pixels wide and high.
  void ResizeBox(int X, int Y);
  // The resize cursor over an edge, the tool's cursor inside the box.
  void ShowHoverCursor(int X, int Y);

  bool FAllowDrag = true;
  bool FAllowResize = true;
  bool FGrabEdgesFromOutside = false;
  // The mouse's offset from the grabbed edge or corner.
  TPointF P;
  bool IDrag = false;
  int IEdge = beNone;
};

}  // namespace kiv
