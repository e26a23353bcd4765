/*
 * Checks what the canvas contract's base classes do when a canvas does not override them.
 * TNullCanvas3D can be made, but each abstract operation raises EAbstractError naming the
 * operation, while a few others have real behaviour. Other defaults turn into simpler calls: lines
 * into MoveTo and LineTo, curves into polygons or polylines, clipping into rectangles. The 3D
 * forms are projected through the view options that InitWindow and Projection set up, which the
 * ProjectedDefaults fixture does at zoom 200.
 */
#include <gtest/gtest.h>

#include <functional>

#include "RecordingCanvas.h"
#include "kiv/canvas/contract/NullCanvas3D.h"
#include "kiv/canvas/contract/View3DOptions.h"
#include "kiv/platform/KivExceptions.h"

namespace kiv {
namespace {

using Strings = std::vector<std::string>;

// Operation is the text the exception message must contain; it names the operation reached, so
// TextWidth reports TextSize and MoveTo3D reports Calculate3DPosition.
struct AbstractCase {
  const char* Operation;
  std::function<void(TCanvas3D&)> Call;
};

class AbstractOperations : public ::testing::TestWithParam<AbstractCase> {};

TEST_P(AbstractOperations, RaiseNamingTheOperation) {
  TNullCanvas3D C;  // the null canvas can be created
  try {
    GetParam().Call(C);
    // Reached only when no exception is thrown; an exception of another type escapes the catch and
    // fails the test too.
    FAIL() << "no exception";
  } catch (const EAbstractError& E) {
    EXPECT_NE(std::string(E.what()).find(GetParam().Operation), std::string::npos) << E.what();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, AbstractOperations,
    ::testing::Values(AbstractCase{"FillRect", [](auto& C) { C.FillRect(RectF(0, 0, 1, 1)); }},
                      AbstractCase{"LineTo", [](auto& C) { C.LineTo(1, 2); }},
                      AbstractCase{"TextSize", [](auto& C) { C.TextWidth("x"); }},
                      AbstractCase{"BackColor", [](auto& C) { C.BackColor(); }},
                      AbstractCase{"Calculate3DPosition", [](auto& C) { C.MoveTo3D(1, 2, 3); }},
                      AbstractCase{"InitWindow",
                                   [](auto& C) { C.InitWindow(nullptr, nullptr, 0, false, {}); }},
                      AbstractCase{"Cube", [](auto& C) { C.Cube(RectF(0, 0, 1, 1), 0, 1, true, 0); }},
                      AbstractCase{"Diamond", [](auto& C) { C.Diamond(0, 0, 1, 1, 0, 1); }},
                      AbstractCase{"CreatePath", [](auto& C) { C.CreatePath(); }}),
    [](const auto& Info) { return std::string(Info.param.Operation); });

// These are the operations with real behaviour in the base: RenderToBitmap returns false and the
// others must not throw.
TEST(ContractDefaults, BaseOperationsWithBehaviour) {
  TNullCanvas3D C;
  EXPECT_TRUE(C.IsAvailable());
  QImage Image;
  EXPECT_FALSE(C.RenderToBitmap(Image, RectF(0, 0, 1, 1)));
  EXPECT_NO_THROW(C.Donut(RectF(0, 0, 1, 1), 0, 90, 50));
  EXPECT_NO_THROW(C.ArcTo(0, 0, 1, 1, 0, 0, 1, 1, true));
  EXPECT_NO_THROW(C.DisableRotation());
  TKivCachedMesh* Cached = nullptr;
  EXPECT_NO_THROW(C.Triangles({}, false, Cached));
}

TEST(ContractDefaults, LinesGoThroughMoveToAndLineTo) {
  test::TRecordingCanvas C;
  C.Line(1.f, 2.f, 3.f, 4.f);
  C.Line(TPointF{5, 6}, TPointF{7, 8});
  C.DoHorizLine(0, 10, 5);
  C.DoVertLine(5, 0, 10);
  C.TKivCanvas::LineTo(9, 9);  // the integer form
  C.DoRectangle(RectF(0, 0, 4, 3));
  // DoHorizLine(0, 10, 5) runs at y 5 from x 0 to 10; DoVertLine(5, 0, 10) at x 5; the integer
  // LineTo adds no MoveTo; the rectangle is four segments closed back at (0, 0).
  EXPECT_EQ(C.Log(), (Strings{"MoveTo(1,2)", "LineTo(3,4)", "MoveTo(5,6)", "LineTo(7,8)", "MoveTo(0,5)",
                              "LineTo(10,5)", "MoveTo(5,0)", "LineTo(5,10)", "LineTo(9,9)", "MoveTo(0,0)",
                              "LineTo(4,0)", "LineTo(4,3)", "LineTo(0,3)", "LineTo(0,0)"}));
}

TEST(ContractDefaults, CurvesAndConcavePolygonsAreStraightSegments) {
  test::TRecordingCanvas C;
  const TPointArray P{{0, 0}, {4, 0}, {2, 3}};
  C.Curve(P, 0.5f, true, 0);
  C.Curve(P, 0.5f, false, 0);
  C.PolygonConcave(P);
  // A closed curve becomes a Polygon and an open one a Polyline through the same points, with the
  // tension ignored; a concave polygon is drawn as a plain Polygon.
  EXPECT_EQ(C.Log(), (Strings{"Polygon([(0,0) (4,0) (2,3)])", "Polyline([(0,0) (4,0) (2,3)])",
                              "Polygon([(0,0) (4,0) (2,3)])"}));
}

TEST(ContractDefaults, ClippingFallsBackToRectangles) {
  test::TRecordingCanvas C;
  C.ClipRectangle(RectF(1, 2, 3, 4), 5, 5);
  C.ClipEllipse(RectF(0, 0, 8, 6), true);
  // Rounding is dropped and an ellipse clips to its bounds; the three polygon points span x 2..9
  // and y 1..7, giving ClipRectangle(2,1,10,8) with right and bottom one past the extremes.
  C.ClipPolygon({{4, 1}, {9, 5}, {2, 7}, {100, 100}}, 3, false);  // only the first three count
  EXPECT_EQ(C.Log(),
            (Strings{"ClipRectangle(1,2,3,4)", "ClipRectangle(0,0,8,6)", "ClipRectangle(2,1,10,8)"}));
}

class ProjectedDefaults : public ::testing::Test {
 protected:
  // At zoom 200 the centre comes from the bounds, (200, 150), and a chart point maps to centre + 2
  // × (point − centre): (100, 100, 0) lands on (0, 50).
  void SetUp() override {
    O.SetZoom(200);
    C.InitWindow(nullptr, &O, 0, true, RectF(0, 0, 400, 300));
    C.Projection(100, C.Bounds(), C.Bounds());
  }
  TView3DOptions O;
  test::TRecordingCanvas C;
};

TEST_F(ProjectedDefaults, ThreeDLinesAreProjected) {
  // Arguments are x0, x1, y, z: x 100 and 300 map to 0 and 400, and y 100 maps to 50.
  C.HorizLine3D(100, 300, 100, 0);
  C.VertLine3D(200, 100, 200, 0);
  // Depth 10 at zoom 200 moves the end 20 right and 20 up, to (220, 130).
  C.ZLine3D(200, 150, 0, 10);
  C.LineWithZ(200, 150, 210, 150, 0);
  C.LineWithZ(TPointF{200, 150}, TPointF{200, 160}, 0);
  EXPECT_EQ(C.Log(), (Strings{"MoveTo(0,50)", "LineTo(400,50)", "MoveTo(200,50)", "LineTo(200,250)",
                              "MoveTo(200,150)", "LineTo(220,130)", "MoveTo(200,150)", "LineTo(220,150)",
                              "MoveTo(200,150)", "LineTo(200,170)"}));
}

TEST_F(ProjectedDefaults, PolygonsAndRectanglesWithDepth) {
  const TPointArray P{{200, 150}, {210, 150}, {200, 160}};
  C.PolygonWithZ(P, 0);
  // With depth 10 every point shifts by (+20, −20) after scaling.
  C.PolygonConcave(P, 10);
  C.Polyline(P, 0);
  C.Rectangle(RectF(0, 0, 10, 10), 5);
  C.Rectangle(0, 0, 10, 10, 6);
  C.RoundRectWithZ(RectF(0, 0, 10, 10), 4, 4, 7);
  // The corners scale to (200, 150)-(220, 170) while the radii 4 and 6 pass through unscaled; the
  // RoundRectWithZ above is logged as a RectangleWithZ without radii.
  C.RoundRect(RectF(200, 150, 210, 160), 4, 6, 0, 10);
  EXPECT_EQ(C.Log(),
            (Strings{"Polygon([(200,150) (220,150) (200,170)])", "Polygon([(220,130) (240,130) (220,150)])",
                     "Polyline([(200,150) (220,150) (200,170)])", "RectangleWithZ(0,0,10,10,5)",
                     "RectangleWithZ(0,0,10,10,6)", "RectangleWithZ(0,0,10,10,7)",
                     "RoundRect(200,150,220,170,4,6)"}));
}

TEST_F(ProjectedDefaults, CornersAndBoundingRectangles) {
  TFourPoints P;
  C.FourPointsFromRect(RectF(200, 150, 210, 160), 0, P);
  EXPECT_EQ(P, (TFourPoints{TPointF{200, 150}, {220, 150}, {220, 170}, {200, 170}}));
  // The bounding rectangle of the projected corners reaches one past their right and bottom, 221
  // and 171.
  EXPECT_EQ(C.RectFromRectZ(RectF(200, 150, 210, 160), 0), RectF(200, 150, 221, 171));
  // With depth 10 the whole rectangle shifts by (+20, −20) and no extra pixel is added.
  EXPECT_EQ(C.CalcRect3D(RectF(200, 150, 210, 160), 10), RectF(220, 130, 240, 150));
  C.PlaneWithZ(P, 3);
  EXPECT_EQ(C.Log(), (Strings{"PlaneWithZ(3,[(200,150) (220,150) (220,170) (200,170)])"}));
  // The third point differs only in depth 10, so it projects to (220, 130).
  const auto T = C.TrianglePointsTo2D({TPoint3D{200, 150, 0}, {210, 150, 0}, {200, 150, 10}});
  EXPECT_EQ(T[1], (TPointF{220, 150}));
  EXPECT_EQ(T[2], (TPointF{220, 130}));
}

TEST_F(ProjectedDefaults, PixelsAreProjected) {
  C.GetPixel3D(100, 100, 0);
  C.SetPixel3D(100, 100, 0, 0xFF0000FF);
  ASSERT_EQ(C.Calls.size(), 2u);
  EXPECT_EQ(C.Calls[0].ToString(), "GetPixel(0,50)");
  // SetPixel3D projects (100, 100) to (0, 50) and passes the colour as the third numeric argument.
  EXPECT_EQ(C.Calls[1].Args, (std::vector<double>{0, 50, double(0xFF0000FFu)}));
}

TEST(ContractDefaults, TriSurfaceDrawsEveryTriangle) {
  test::TRecordingCanvas C;
  TKivCachedMesh* Cached = nullptr;
  // Two triangles are requested; the callback sets only the first point's x to the triangle index,
  // so the log shows each index in order.
  C.TriSurface(
      2, false, false, false, 0,
      [](int I, TTrianglePoints3D& P, TTriangleColors3D&) {
        P[0] = {float(I), 0, 0};
      },
      Cached);
  EXPECT_EQ(C.Log(), (Strings{"Triangle3D(0,0,0)", "Triangle3D(1,0,0)"}));
}

TEST(ContractDefaults, AssignCopiesMonochromeAndTheViewOptions) {
  test::TRecordingCanvas Source, Dest;
  TView3DOptions O;
  Source.SetMonochrome(true);
  Source.SetView3DOptions(&O);
  // Assign copies the monochrome flag and the same view-options pointer, not a copy of the
  // options.
  Dest.Assign(Source);
  EXPECT_TRUE(Dest.Monochrome());
  EXPECT_EQ(Dest.View3DOptions(), &O);
}

TEST(ContractDefaults, ColourHelpers) {
  // ColorAlpha takes the top byte; ColorFrom keeps red, green and blue and puts in the given
  // alpha.
  EXPECT_EQ(TKivCanvas::ColorAlpha(0x80FF0000), 0x80);
  EXPECT_EQ(TKivCanvas::ColorFrom(0x80FF0000, 0x20), 0x20FF0000u);
  // Radii 10 and 5 around (100, 50) at angle π/2: x = 100 + 10 cos = 100, y = 50 − 5 sin = 45, so
  // positive angles go upwards.
  const TPointF P = TCanvas3D::PointFromCircle(10, 5, 3.14159265358979 / 2, 100, 50);
  EXPECT_NEAR(P.X, 100, 1e-4);
  EXPECT_NEAR(P.Y, 45, 1e-4);
}

}  // namespace
}  // namespace kiv
