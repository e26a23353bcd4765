// Planes that a 2D or orthogonal view keeps upright are drawn as rectangles:
// their pixels must be those of the same corners drawn as a polygon, for
// fills and outlines of every width, at whole and half pixels, zoomed, scaled
// into a map, transparent or with a gradient.
#include "ImageDifference.h"
#include "QtCanvasFixture.h"
#include "kiv/canvas/attributes/KivGradient.h"
#include "kiv/canvas/contract/KivTransform.h"
#include "kiv/canvas/contract/View3DOptions.h"

namespace kiv::test {
namespace {

struct PlaneCase {
  const char* Name;
  TRectF Rect;
  int Z = 0;
  bool Filled = true;
  float PenWidth = -1;  // below 0: no outline
  TPenStyle PenStyle = psSolid;
  bool Orthogonal = false;  // else a 2D view
  int Zoom = 100;
  float MapScale = 1;  // drawn through a scaling transform, as the navigator's map is
  TKivTransparency Transparency = 0;
  bool Gradient = false;
};

void PrintTo(const PlaneCase& C, std::ostream* Os) { *Os << C.Name; }

class UprightPlanes : public ::testing::TestWithParam<PlaneCase> {
 protected:
  // The case's view and attributes on a fresh canvas and image, then Draw.
  template <class TDraw>
  QImage Render(TDraw Draw) {
    const PlaneCase& C = GetParam();
    QImage Image = WhiteImage(160, 110);
    QPainter Painter(&Image);
    TKivCanvas3D Canvas;
    TView3DOptions Options;
    Options.SetZoom(C.Zoom);
    TKivTransform Map;
    Map.Enabled = true;
    Map.Scale = {C.MapScale, C.MapScale, 1};
    if (C.MapScale != 1) Canvas.SetTransform(&Map);
    const TRectF Bounds{0, 0, 160, 110};
    Canvas.InitWindow(&Painter, &Options, clWhite, C.Orthogonal, Bounds);
    Canvas.Projection(100, Bounds, Bounds);
    Canvas.Brush().SetStyle(C.Filled ? TBrushKind::Solid : TBrushKind::None);
    Canvas.Brush().SetColor(0xFFC06030);
    if (C.Gradient) {
      Canvas.Gradient().SetStartColor(clBlue);
      Canvas.Gradient().SetEndColor(clGreen);
      Canvas.Gradient().SetVisible(true);
    }
    Canvas.Pen().SetColor(0xFF1428C8);
    Canvas.Pen().SetStyle(C.PenWidth < 0 ? psClear : C.PenStyle);
    Canvas.Pen().SetWidth(std::max(C.PenWidth, 0.f));
    Canvas.SetTransparency(C.Transparency);
    Draw(Canvas);
    Canvas.ShowImage(&Painter, &Painter, Bounds);
    Painter.end();
    return Image;
  }
};

TEST_P(UprightPlanes, RectangleWithZHasThePixelsOfItsPolygon) {
  const PlaneCase& C = GetParam();
  const QImage AsRectangle = Render([&](TKivCanvas3D& Canvas) { Canvas.RectangleWithZ(C.Rect, C.Z); });
  const QImage AsPolygon = Render([&](TKivCanvas3D& Canvas) {
    TFourPoints P;
    Canvas.FourPointsFromRect(C.Rect, C.Z, P);
    Canvas.Polygon(TPointArray(P.begin(), P.end()));
  });
  EXPECT_FALSE(InkBounds(AsRectangle).isEmpty());
  EXPECT_EQ(DifferentPixels(AsRectangle, AsPolygon), 0);
}

TEST_P(UprightPlanes, PlaneWithZThroughTheCornersHasThePixelsOfItsPolygon) {
  const PlaneCase& C = GetParam();
  const TRectF& R = C.Rect;
  const TFourPoints Corners{
      TPointF{R.Left, R.Top}, {R.Right, R.Top}, {R.Right, R.Bottom}, {R.Left, R.Bottom}};
  const QImage AsPlane = Render([&](TKivCanvas3D& Canvas) { Canvas.PlaneWithZ(Corners, C.Z); });
  const QImage AsPolygon = Render([&](TKivCanvas3D& Canvas) {
    Canvas.Polygon(Canvas.Calc3DPoints(TPointArray(Corners.begin(), Corners.end()), C.Z));
  });
  EXPECT_EQ(DifferentPixels(AsPlane, AsPolygon), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, UprightPlanes,
    ::testing::Values(
        PlaneCase{.Name = "FillOnly", .Rect = {10, 10, 90, 60}},
        PlaneCase{.Name = "Hairline", .Rect = {10, 10, 90, 60}, .PenWidth = 0},
        PlaneCase{.Name = "Pen1", .Rect = {10, 10, 90, 60}, .PenWidth = 1},
        PlaneCase{.Name = "Pen2", .Rect = {10, 10, 90, 60}, .PenWidth = 2},
        PlaneCase{.Name = "Pen3", .Rect = {10, 10, 90, 60}, .PenWidth = 3},
        PlaneCase{.Name = "OutlineOnly", .Rect = {10, 10, 90, 60}, .Filled = false, .PenWidth = 2},
        PlaneCase{.Name = "Dashed", .Rect = {10, 10, 90, 60}, .PenWidth = 1, .PenStyle = psDash},
        PlaneCase{.Name = "HalfPixels", .Rect = {10.5f, 11.5f, 90.5f, 60.25f}, .PenWidth = 1},
        PlaneCase{.Name = "OrthogonalZoomed",
                  .Rect = {11, 13, 67, 41},
                  .Z = 5,
                  .PenWidth = 3,
                  .Orthogonal = true,
                  .Zoom = 150},
        PlaneCase{
            .Name = "ZoomedOut", .Rect = {11, 13, 67, 41}, .PenWidth = 2, .Orthogonal = true, .Zoom = 75},
        PlaneCase{.Name = "Map", .Rect = {10, 10, 300, 200}, .PenWidth = 1, .MapScale = 0.3f},
        PlaneCase{.Name = "Transparent", .Rect = {10, 10, 90, 60}, .PenWidth = 2, .Transparency = 40},
        PlaneCase{.Name = "Gradient", .Rect = {10, 10, 90, 60}, .PenWidth = 1, .Gradient = true},
        PlaneCase{.Name = "NoWidth", .Rect = {40, 10, 40, 60}, .PenWidth = 2},
        // Corners from right to left: antialiased, a rectangle's edges
        // would differ here, so this plane stays a polygon.
        PlaneCase{.Name = "Mirrored", .Rect = {90.25f, 10.5f, 10.5f, 60}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

}  // namespace
}  // namespace kiv::test
