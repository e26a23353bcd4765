// TAnnotationTool: where the box goes on the chart, and back.
#include "kiv/chart/host/CustomAxisPanel.h"
#include "kiv/platform/KivMath.h"
#include "kiv/tools/annotation/AnnotationTool.h"

namespace kiv {

namespace {

// The width and height over which percent places are measured.
TPoint AreaSize(const TRectF& Area) {
  // Plus one, since the bounds are inclusive pixels: an area from 0 to 499 is 500 wide.
  return {Round(Area.Right - Area.Left + 1), Round(Area.Bottom - Area.Top + 1)};
}

}  // namespace

// With no panel the result is empty. Children are sized first so that W and H are current. A
// custom place is an offset from the area's left-top, in pixels or in percent of the area, and the
// box keeps that offset. Otherwise the place is recomputed from Position, 10 pixels inside the
// chosen corner, and stored in the box.
TRectF TAnnotationTool::CalcBounds(TCustomKivPanel* Panel, const TRectF& Area) {
  if (!Panel) return {};
  FShape->CalcChildrenSize(*Panel);
  const TPoint Size = AreaSize(Area);
  const float W = FShape->Width(), H = FShape->Height();
  int X = 0, Y = 0;
  if (FShape->CustomPosition()) {
    X = Round(FShape->ShapeBounds().Left);
    Y = Round(FShape->ShapeBounds().Top);
    if (FPositionUnits == muPercent) {
      // At 25 percent of a 500-pixel width, X becomes 125.
      X = Round(X * Size.X * 0.01);
      Y = Round(Y * Size.Y * 0.01);
    }
    X += Round(Area.Left);
    Y += Round(Area.Top);
    return TRectF{float(X), float(Y), float(X) + W, float(Y) + H};
  }
  // With a 100-wide box in an area from 0 to 499, RightX is 400, so ppRightTop puts the box at
  // 390.
  const int RightX = Round(Size.X + Area.Left - W), BottomY = Round(Size.Y + Area.Top - H);
  const int LeftX = Round(Area.Left + 10), TopY = Round(Area.Top + 10);
  switch (FPosition) {
    case ppLeftTop:
      X = LeftX;
      Y = TopY;
      break;
    case ppLeftBottom:
      X = LeftX;
      Y = BottomY - 10;
      break;
    case ppRightTop:
      X = RightX - 10;
      Y = TopY;
      break;
    case ppRightBottom:
      X = RightX - 10;
      Y = BottomY - 10;
      break;
    case ppCenter:
      // Rounded and then halved by integer division: Left 0, Right 499 and W 100 give 199.
      X = Round(Area.Left + Area.Right - W) / 2;
      Y = Round(Area.Top + Area.Bottom - H) / 2;
      break;
  }
  // A computed place is kept in the box without asking for a repaint.
  FShape->SetShapeBounds(TRectF{float(X), float(Y), float(X) + W, float(Y) + H});
  return FShape->ShapeBounds();
}

// The inverse of the custom branch of CalcBounds: a chart point becomes an offset from the area's
// rounded left-top. It is converted to percent when PositionUnits asks and the area has a size. X
// 175 in an area starting at 50 and 500 wide gives 25 percent.
TPointF TAnnotationTool::CustomPlace(float X, float Y) const {
  const TCustomAxisPanel* Chart = ParentChart();
  const TRectF Area = Chart ? Chart->ChartBounds() : TRectF{};
  TPointF Place{X - float(Round(Area.Left)), Y - float(Round(Area.Top))};
  const TPoint Size = AreaSize(Area);
  if (FPositionUnits == muPercent && Size.X > 0 && Size.Y > 0)
    Place = {float(Round(Place.X * 100.0 / Size.X)), float(Round(Place.Y * 100.0 / Size.Y))};
  return Place;
}

}  // namespace kiv
