// The navigator's view <-> frame conversions on one axis: the worked case,
// round trips at many zooms, a map placed further in, and the clamp keeping
// the view inside.
#include <gtest/gtest.h>

#include "kiv/navigator/NavigatorAxis.h"

namespace kiv {
namespace {

// Checks one axis's conversions between a view offset and the frame's position on the map, all on
// the axis Axis builds: a 16000-long diagram drawn on a 400-pixel map, so 40 diagram units per map
// pixel, seen through a 1000-pixel view at the given zoom percent, which it stores as a fraction.
TNavigatorAxis Axis(double ZoomPercent) {
  TNavigatorAxis A;
  A.Centre = 500;
  A.ViewLength = 1000;
  A.Zoom = ZoomPercent / 100;
  A.Total = 16000;
  A.MapLength = 400;
  return A;
}

TEST(NavigatorAxis, ZoomTwoHundredWorkedCase) {
  // At zoom 200 the view spans 1000 / 2 = 500 diagram units, 12.5 map pixels, which FrameLength
  // gives as 12; a view start of 1000 is 1000 / 40 = 25 map pixels in.
  const TNavigatorAxis A = Axis(200);
  EXPECT_DOUBLE_EQ(A.ViewStart(-1500), 1000);
  EXPECT_EQ(A.FrameStart(-1500), 25);
  EXPECT_EQ(A.FrameLength(), 12);
  EXPECT_EQ(A.OffsetFor(25), -1500);
}

TEST(NavigatorAxis, FrameToOffsetToFrameIsExactAtEveryZoom) {
  for (double Zoom : {1.0, 10.0, 25.0, 50.0, 99.0, 100.0, 137.0, 200.0, 400.0, 1000.0, 10000.0}) {
    const TNavigatorAxis A = Axis(Zoom);
    // Frames outside the map's 0 to 400, such as -30 and 450, are included, so the round trip must
    // also hold past the map's ends.
    for (int Frame : {-30, 0, 1, 7, 25, 199, 390, 450}) {
      EXPECT_EQ(A.FrameStart(A.OffsetFor(Frame)), Frame) << "zoom " << Zoom << " frame " << Frame;
    }
  }
}

TEST(NavigatorAxis, AMapPlacedFurtherInShiftsTheFrameAndNothingElse) {
  for (double Zoom : {25.0, 100.0, 137.0, 400.0}) {
    const TNavigatorAxis Whole = Axis(Zoom);
    TNavigatorAxis Placed = Whole;
    Placed.MapStart = 37;
    for (int Frame : {-30, 0, 7, 199, 390}) {
      // MapStart 37 only moves where the map begins: the same frame, 37 pixels further in, gives
      // the same offset and diagram point.
      EXPECT_EQ(Placed.FrameStart(Placed.OffsetFor(Frame + 37)), Frame + 37) << Zoom << " " << Frame;
      EXPECT_EQ(Placed.OffsetFor(Frame + 37), Whole.OffsetFor(Frame)) << Zoom << " " << Frame;
      EXPECT_DOUBLE_EQ(Placed.DiagramAt(Frame + 37), Whole.DiagramAt(Frame));
    }
    EXPECT_EQ(Placed.FrameLength(), Whole.FrameLength());
  }
}

TEST(NavigatorAxis, AtFullSizeTheFrameIsTheOffsetScaled) {
  // At zoom 100 the 1000-unit view is 1000 / 40 = 25 map pixels long.
  const TNavigatorAxis A = Axis(100);
  EXPECT_EQ(A.FrameStart(-8000), 200);  // half-way through the diagram
  EXPECT_EQ(A.FrameLength(), 25);
  EXPECT_EQ(A.OffsetFor(200), -8000);
}

TEST(NavigatorAxis, ClampKeepsTheViewInsideAndIsIdempotent) {
  for (double Zoom : {50.0, 100.0, 200.0, 333.0}) {
    const TNavigatorAxis A = Axis(Zoom);
    for (double Offset : {-1e7, -20000.0, -1234.5, 0.0, 1.0, 800.0, 1e7}) {
      const double Clamped = A.Clamp(Offset);
      EXPECT_EQ(A.Clamp(Clamped), Clamped);
      // The clamped view must start at or after 0 and end by Total, with a small tolerance for
      // rounding.
      EXPECT_GE(A.ViewStart(Clamped), -1e-9) << Zoom << " " << Offset;
      EXPECT_LE(A.ViewStart(Clamped) + A.ViewLength / A.Zoom, A.Total + 1e-9) << Zoom << " " << Offset;
    }
  }
}

TEST(NavigatorAxis, DiagramShorterThanTheViewSettlesAtItsStart) {
  TNavigatorAxis A = Axis(100);
  A.Total = 300;  // narrower than the 1000-pixel view
  // A diagram shorter than the view cannot fill it, so every offset, positive or negative, clamps
  // to 0.
  for (double Offset : {-500.0, -1.0, 0.0, 40.0}) {
    EXPECT_EQ(A.Clamp(Offset), 0) << Offset;
  }
}

}  // namespace
}  // namespace kiv
