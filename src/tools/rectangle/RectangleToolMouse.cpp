// TRectangleTool: hit zones of the edges and corners, dragging, resizing
// and the hover cursors.
#include <algorithm>
#include <cmath>

#include "kiv/canvas/attributes/KivPen.h"
#include "kiv/chart/host/CustomAxisPanel.h"
#include "kiv/platform/KivMath.h"
#include "kiv/tools/rectangle/RectangleTool.h"

namespace kiv {

namespace {

// How close to an edge a point counts as on it.
constexpr float EdgeTolerance = 4;
// The smallest width and height a resize leaves.
constexpr float MinimumSide = 3;

// Whether A is within Reach of an edge at B (strictly).
bool Near(float A, float B, float Reach) { return std::abs(A - B) < Reach; }

// Whether (X, Y) lies within Reach outside R or inside it.
bool WithinReach(const TRectF& R, float X, float Y, float Reach) {
  return R.Left - Reach < X && X < R.Right + Reach && R.Top - Reach < Y && Y < R.Bottom + Reach;
}

bool MovesRight(int Edge) { return Edge == beRight || Edge == beRightTop || Edge == beRightBottom; }
bool MovesBottom(int Edge) { return Edge == beBottom || Edge == beLeftBottom || Edge == beRightBottom; }
bool MovesLeft(int Edge) { return Edge == beLeft || Edge == beLeftTop || Edge == beLeftBottom; }
bool MovesTop(int Edge) { return Edge == beTop || Edge == beLeftTop || Edge == beRightTop; }

TCursor ResizeCursor(int Edge) {
  switch (Edge) {
    case beLeft:
    case beRight:
      return crSizeWE;
    case beTop:
    case beBottom:
      return crSizeNS;
    case beLeftTop:
    case beRightBottom:
      return crSizeNWSE;
    default:
      return crSizeNESW;
  }
}

}  // namespace

int TRectangleTool::ClickedEdge(int X, int Y) {
  const TRectF R = Bounds();
  const float PX = float(X), PY = float(Y);
  // From outside, the reach covers the half of the line drawn there.
  const TKivPen& Line = Shape().Pen();
  const float Reach =
      FGrabEdgesFromOutside ? EdgeTolerance + (Line.Visible() ? Line.Width() / 2 : 0) : EdgeTolerance;
  if (!Clicked(X, Y) && !(FGrabEdgesFromOutside && WithinReach(R, PX, PY, Reach))) return beNone;
  // The order decides ties: on a narrow box the left edge wins.
  if (Near(PX, R.Left, Reach))
    return Near(PY, R.Top, Reach) ? beLeftTop : Near(PY, R.Bottom, Reach) ? beLeftBottom : beLeft;
  if (Near(PY, R.Top, Reach)) return Near(PX, R.Right, Reach) ? beRightTop : beTop;
  if (Near(PX, R.Right, Reach)) return Near(PY, R.Bottom, Reach) ? beRightBottom : beRight;
  if (Near(PY, R.Bottom, Reach)) return beBottom;
  return beNone;
}

void TRectangleTool::HandleMouse(TToolMouseKind Kind, TMouseButton Button, TShiftState Shift, int X, int Y) {
  TAnnotationTool::HandleMouse(Kind, Button, Shift, X, Y);
  if (!Active()) return;
  switch (Kind) {
    case tmkDown:
      if (Button == mbLeft) StartDragOrResize(X, Y);
      break;
    case tmkMove:
      if (IDrag) {
        // Every move counts, also one into the chart's top-left corner.
        PlaceBox(CustomPlace(float(Round(float(X) - P.X)), float(Round(float(Y) - P.Y))));
        if (OnDragging) OnDragging(this);
      } else if (IEdge != beNone) {
        ResizeBox(X, Y);
      } else if (ParentChart()) {
        ShowHoverCursor(X, Y);
      }
      break;
    case tmkUp:
      if (IDrag) {
        if (OnDragged) OnDragged(this);
        IDrag = false;
      } else if (IEdge != beNone) {
        if (OnResized) OnResized(this);
        IEdge = beNone;
      }
      break;
  }
}

void TRectangleTool::StartDragOrResize(int X, int Y) {
  IEdge = FAllowResize ? ClickedEdge(X, Y) : beNone;
  const TRectF R = Bounds();
  if (IEdge != beNone) {
    P = {float(X) - (MovesRight(IEdge) ? R.Right : R.Left),
         float(Y) - (MovesBottom(IEdge) ? R.Bottom : R.Top)};
  } else if (FAllowDrag && Clicked(X, Y)) {
    P = {float(X) - R.Left, float(Y) - R.Top};
    IDrag = true;
  } else {
    return;
  }
  ParentChart()->SetCancelMouse(true);
}

void TRectangleTool::ResizeBox(int X, int Y) {
  SetAutoSize(false);
  TRectF R = Bounds();
  const float NX = float(X) - P.X, NY = float(Y) - P.Y;
  if (MovesLeft(IEdge)) R.Left = std::min(NX, R.Right - MinimumSide);
  if (MovesRight(IEdge)) R.Right = std::max(NX, R.Left + MinimumSide);
  if (MovesTop(IEdge)) R.Top = std::min(NY, R.Bottom - MinimumSide);
  if (MovesBottom(IEdge)) R.Bottom = std::max(NY, R.Top + MinimumSide);
  // The new size in pixels, its corner in the tool's units.
  const TPointF Corner = CustomPlace(R.Left, R.Top);
  Shape().SetShapeBounds(TRectF{Corner.X, Corner.Y, Corner.X + R.Width(), Corner.Y + R.Height()});
  ParentChart()->Invalidate();
  if (OnResizing) OnResizing(this);
}

void TRectangleTool::ShowHoverCursor(int X, int Y) {
  TCustomAxisPanel& Chart = *ParentChart();
  const int Edge = ClickedEdge(X, Y);
  bool CursorSet = false;
  if (Edge != beNone) {
    if (FAllowResize) {
      Chart.SetCursor(ResizeCursor(Edge));
      CursorSet = true;
    }
  } else if (Cursor() != crDefault && Clicked(X, Y)) {
    Chart.SetCursor(Cursor());
    CursorSet = true;
  }
  Chart.SetCancelMouse(CursorSet);
}

}  // namespace kiv
