/*
 * Checks TKivProjection, which maps chart points to device points and back. A pass calls Init with
 * the view options and whether the view is 3D, then Projection with depth 100, the bounds and a
 * rotation centre; Projection fixes the centres XC, YC and ZC and the depth direction.
 * Calculate3DPosition has an integer form, which rounds, and a float form, which does not;
 * Calculate2DPosition inverts a device point at a given depth. The tests cover orthogonal zoom,
 * offsets and ortho angles, 2D mode, rotation about each axis, perspective, and a grid of round
 * trips.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "kiv/canvas/contract/Projection.h"
#include "kiv/canvas/contract/View3DOptions.h"

namespace kiv {
namespace {

const TRectF Bounds400x300 = RectF(0, 0, 400, 300);

// A projection prepared as a drawing pass does: Init, then Projection(100, ...).
TKivProjection Prepared(const TView3DOptions* Options, bool Is3D, TRectF Rect = Bounds400x300) {
  // The empty rectangle passed as rotation centre leaves the centres at the middle of Rect.
  TKivProjection P;
  P.Init(Options, Is3D);
  P.Projection(100, Rect, {}, Options);
  return P;
}

TEST(Projection, CentreComesFromTheBoundsAndRotationCentre) {
  TKivProjection P;
  P.Init(nullptr, true);
  P.Projection(100, RectF(10, 20, 401, 300), {2.5f, -1.4f, 3}, nullptr);
  EXPECT_EQ(P.XC, 208);  // round(205.5) + round(2.5) = 206 + 2
  EXPECT_EQ(P.YC, 159);  // 160 + (-1)
  // Depth 100 halved is 50, plus round(3) = 3.
  EXPECT_EQ(P.ZC, 53);
  // XCO and YCO match XC and YC here.
  EXPECT_EQ(P.XCO, P.XC);
  EXPECT_EQ(P.YCO, P.YC);
}

struct OrthoCase {
  double Zoom;
  int HorizOffset, VertOffset;
  TPoint3D Chart;
  TPointF Device;
};

class OrthogonalProjection : public ::testing::TestWithParam<OrthoCase> {};

TEST_P(OrthogonalProjection, MapsChartToDevice) {
  const OrthoCase& C = GetParam();
  TView3DOptions O;
  O.SetZoomFloat(C.Zoom);
  O.SetHorizOffset(C.HorizOffset);
  O.SetVertOffset(C.VertOffset);
  const TKivProjection P = Prepared(&O, true);
  const TPointF Int = P.Calculate3DPosition(int(C.Chart.X), int(C.Chart.Y), int(C.Chart.Z));
  const TPointF Float = P.Calculate3DPosition(C.Chart.X, C.Chart.Y, C.Chart.Z);
  // The integer form must hit the device point exactly; the float form only to float precision.
  EXPECT_EQ(Int, C.Device);
  EXPECT_FLOAT_EQ(Float.X, C.Device.X);
  EXPECT_FLOAT_EQ(Float.Y, C.Device.Y);
}

// Zoom 50 at (0, 0, 0): 200 + 0.5 × (0 − 200) = 100 and 150 − 75 = 75; at zoom 100 the offsets (5,
// −7) move (10, 20) to (15, 13).
INSTANTIATE_TEST_SUITE_P(EdgeCases, OrthogonalProjection,
                         ::testing::Values(OrthoCase{200, 0, 0, {100, 100, 0}, {0, 50}},
                                           OrthoCase{200, -30, 0, {100, 100, 0}, {-30, 50}},
                                           OrthoCase{50, 0, 0, {0, 0, 0}, {100, 75}},
                                           OrthoCase{100, 5, -7, {10, 20, 0}, {15, 13}},
                                           // depth moves right and up by OrthoAngle 45: (1, tan 45)
                                           OrthoCase{100, 0, 0, {200, 150, 10}, {210, 140}},
                                           OrthoCase{200, 0, 0, {200, 150, 10}, {220, 130}}));

TEST(Projection, IntegerFormRoundsHalfToEven) {
  TView3DOptions O;
  O.SetZoom(50);
  const TKivProjection P = Prepared(&O, true);
  // (201 - 200) * 0.5 = 0.5 -> 0; (203 - 200) * 0.5 = 1.5 -> 2
  EXPECT_EQ(P.Calculate3DPosition(201, 153, 0), (TPointF{200, 152}));
  // The float form keeps the halves.
  EXPECT_EQ(P.Calculate3DPosition(201.f, 153.f, 0.f), (TPointF{200.5f, 151.5f}));
}

struct OrthoAngleCase {
  int OrthoAngle;
  double IOrthoX, IOrthoY;
};

class OrthoAngles : public ::testing::TestWithParam<OrthoAngleCase> {};

TEST_P(OrthoAngles, GiveTheDepthDirection) {
  const OrthoAngleCase& C = GetParam();
  TView3DOptions O;
  O.SetOrthoAngle(C.OrthoAngle);
  const TKivProjection P = Prepared(&O, true);
  // As the table shows, IOrthoX is −1 when the cosine is negative and 1 otherwise, and IOrthoY is
  // the tangent's size: √3 at 60 and at 120, 0 at angle 0.
  EXPECT_DOUBLE_EQ(P.IOrthoX, C.IOrthoX);
  EXPECT_NEAR(P.IOrthoY, C.IOrthoY, 1e-9);
  // A point 10 deep at the centre moves by (10 IOrthoX, -10 IOrthoY).
  const TPointF D = P.Calculate3DPosition(200.f, 150.f, 10.f);
  EXPECT_NEAR(D.X, 200 + 10 * C.IOrthoX, 1e-4);
  EXPECT_NEAR(D.Y, 150 - 10 * C.IOrthoY, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Table, OrthoAngles,
                         ::testing::Values(OrthoAngleCase{135, -1, 1},
                                           OrthoAngleCase{90, 1, 1},  // cos 90 < 0.01
                                           OrthoAngleCase{45, 1, 1}, OrthoAngleCase{60, 1, std::sqrt(3.0)},
                                           OrthoAngleCase{120, -1, std::sqrt(3.0)}, OrthoAngleCase{0, 1, 0}));

TEST(Projection, TwoDIntegerFormIsIdentityWhileFloatFormAddsOffsets) {
  TView3DOptions O;
  O.SetZoom(200);  // ignored in 2D
  O.SetHorizOffset(-30);
  O.SetVertOffset(12);
  const TKivProjection P = Prepared(&O, false);
  // In 2D the integer form returns the point unchanged, ignoring zoom, depth and offsets.
  EXPECT_EQ(P.Calculate3DPosition(100, 100, 5), (TPointF{100, 100}));
  // The float form adds the offsets: 100 − 30 = 70 and 100 + 12 = 112.
  EXPECT_EQ(P.Calculate3DPosition(100.f, 100.f, 5.f), (TPointF{70, 112}));
  int X = 70, Y = 112;
  // The inverse leaves (70, 112) as it is.
  P.Calculate2DPosition(X, Y, 0);
  EXPECT_EQ(X, 70);
  EXPECT_EQ(Y, 112);
}

// Full 3D without perspective, one axis at a time, at zoom 100 around (200, 150, 50).
struct RotationCase {
  // Elevation, Rotation and Tilt turn the view about one axis each; Chart is the input point and
  // Device the rounded expected result.
  double Elevation, Rotation;
  int Tilt;
  TPoint3D Chart;
  TPointF Device;
};

class RotatedProjection : public ::testing::TestWithParam<RotationCase> {};

TEST_P(RotatedProjection, TurnsAboutTheCentre) {
  const RotationCase& C = GetParam();
  TView3DOptions O;
  O.SetOrthogonal(false);
  O.SetPerspective(0);
  O.SetElevationFloat(C.Elevation);
  O.SetRotationFloat(C.Rotation);
  O.SetTilt(C.Tilt);
  const TKivProjection P = Prepared(&O, true);
  EXPECT_EQ(P.Calculate3DPosition(int(C.Chart.X), int(C.Chart.Y), int(C.Chart.Z)), C.Device);
  const TPointF F = P.Calculate3DPosition(C.Chart.X, C.Chart.Y, C.Chart.Z);
  EXPECT_NEAR(F.X, C.Device.X, 0.5);
  EXPECT_NEAR(F.Y, C.Device.Y, 0.5);
}

// With no turn and no perspective, depth 90 has no effect; rotation 30 takes x 300 to 200 + 86.6,
// rounded to 287; rotation 90 sends depth 150 (100 beyond the centre 50) to x 100; elevation 90
// sends it to y 250; tilt 90 sends x 300 to y 250.
INSTANTIATE_TEST_SUITE_P(Table, RotatedProjection,
                         ::testing::Values(RotationCase{0, 0, 0, {300, 170, 90}, {300, 170}},
                                           // rotation 30: x0 = 100 -> 100 cos 30 = 86.6
                                           RotationCase{0, 30, 0, {300, 150, 50}, {287, 150}},
                                           // rotation 90: depth becomes horizontal, x becomes depth
                                           RotationCase{0, 90, 0, {300, 150, 50}, {200, 150}},
                                           RotationCase{0, 90, 0, {200, 150, 150}, {100, 150}},
                                           // elevation 90: depth becomes vertical
                                           RotationCase{90, 0, 0, {200, 150, 150}, {200, 250}},
                                           // tilt 90 turns x onto y
                                           RotationCase{0, 0, 90, {300, 150, 50}, {200, 250}}));

TEST(Projection, PerspectiveShrinksDepthTowardsTheCentre) {
  TView3DOptions O;
  O.SetOrthogonal(false);
  O.SetRotation(0);
  O.SetElevation(0);
  O.SetPerspective(100);
  const TKivProjection P = Prepared(&O, true);
  // P = 100 / 120 / 400 = 1/480; at depth 480 beyond the centre the scale halves.
  EXPECT_DOUBLE_EQ(P.P, 1.0 / 480);
  // A point at the centre's depth keeps the zoom-100 position (300, 150).
  EXPECT_EQ(P.Calculate3DPosition(300, 150, 50 + 480), (TPointF{250, 150}));
  EXPECT_EQ(P.Calculate3DPosition(300, 150, 50), (TPointF{300, 150}));
  // The float form gives the same halved distance, x 250.
  const TPointF F = P.Calculate3DPosition(300.f, 150.f, 530.f);
  EXPECT_FLOAT_EQ(F.X, 250);
}

TEST(Projection, InverseOfZoom50) {
  TView3DOptions O;
  O.SetZoom(50);
  const TKivProjection P = Prepared(&O, true);
  int X = 100, Y = 75;
  // The inverse at zoom 50 doubles the distance from the centre: 200 + 2 × (100 − 200) = 0 and 150
  // + 2 × (75 − 150) = 0.
  P.Calculate2DPosition(X, Y, 0);
  EXPECT_EQ(X, 0);
  EXPECT_EQ(Y, 0);
}

TEST(Projection, ZeroZoomLeavesInversePointsUnchanged) {
  TView3DOptions O;
  O.SetZoom(0);
  const TKivProjection P = Prepared(&O, true);
  int X = 123, Y = 45;
  // At zoom 0 the point is left as it was.
  P.Calculate2DPosition(X, Y, 0);
  EXPECT_EQ(X, 123);
  EXPECT_EQ(Y, 45);
}

// Project a grid of chart points, then inverse-project the device pixels: the
// result lies within one chart unit of the start (integer device pixels lose up
// to half a pixel per axis, which a zoom of at least 100 and moderate angles keep
// below one unit). Perspective is not undone by the inverse, so it is only on
// where it has no effect: in orthogonal mode.
struct RoundTripView {
  bool Orthogonal;
  double Zoom;
  int HorizOffset, VertOffset;
  double Elevation, Rotation;
  int Tilt;
  int Perspective;
  // Rows with only eight values use the ortho angle of 45.
  int OrthoAngle = 45;
};

class ProjectionRoundTrip : public ::testing::TestWithParam<RoundTripView> {};

TEST_P(ProjectionRoundTrip, InverseGivesThePointBack) {
  const RoundTripView& V = GetParam();
  TView3DOptions O;
  O.SetOrthogonal(V.Orthogonal);
  O.SetZoomFloat(V.Zoom);
  O.SetHorizOffset(V.HorizOffset);
  O.SetVertOffset(V.VertOffset);
  O.SetElevationFloat(V.Elevation);
  O.SetRotationFloat(V.Rotation);
  O.SetTilt(V.Tilt);
  O.SetPerspective(V.Perspective);
  O.SetOrthoAngle(V.OrthoAngle);
  const TKivProjection P = Prepared(&O, true, RectF(0, 0, 640, 480));
  // The grid runs beyond the 640 by 480 bounds on every side and at four depths.
  for (int X = -100; X <= 700; X += 80)
    for (int Y = -60; Y <= 540; Y += 75)
      for (int Z : {0, 25, 50, 100}) {
        const TPointF D = P.Calculate3DPosition(X, Y, Z);
        // The device point is cut to integers, then inverted at the same depth it was projected
        // with.
        int BackX = int(D.X), BackY = int(D.Y);
        P.Calculate2DPosition(BackX, BackY, Z);
        EXPECT_LE(std::abs(BackX - X), 1) << X << "," << Y << "," << Z;
        EXPECT_LE(std::abs(BackY - Y), 1) << X << "," << Y << "," << Z;
      }
}

// Rows with a non-zero perspective are all orthogonal; the non-orthogonal rows vary zoom, offsets
// and all three angles with perspective 0.
INSTANTIATE_TEST_SUITE_P(Grid, ProjectionRoundTrip,
                         ::testing::Values(RoundTripView{true, 100, 0, 0, 0, 0, 0, 0},
                                           RoundTripView{true, 250, -30, 40, 0, 0, 0, 15},
                                           RoundTripView{true, 100, 17, -9, 0, 0, 0, 100, 135},
                                           RoundTripView{true, 400, 0, 0, 345, 345, 10, 50, 60},
                                           RoundTripView{false, 100, 0, 0, 0, 0, 0, 0},
                                           RoundTripView{false, 100, 12, -5, 345, 345, 0, 0},
                                           RoundTripView{false, 150, -40, 25, 20, 0, 0, 0},
                                           RoundTripView{false, 200, 0, 0, 0, 330, 0, 0},
                                           RoundTripView{false, 100, 0, 0, 345, 20, 15, 0},
                                           RoundTripView{false, 300, 8, 8, 340, 10, -20, 0}));

}  // namespace
}  // namespace kiv
