/*
 * Checks how a drawing pass starts and ends on a canvas. InitWindow must clear blending and groups
 * left over from a failed pass, take the bounds, view options and font zoom, and open a group
 * holding the device matrix when an enabled transform is set; ShowImage closes that group.
 * Projection then fixes the centres that 3D calls and Calculate2DPosition map through.
 */
#include <gtest/gtest.h>

#include "RecordingCanvas.h"
#include "kiv/canvas/attributes/KivFont.h"
#include "kiv/canvas/contract/View3DOptions.h"
#include "kiv/platform/KivExceptions.h"

namespace kiv {
namespace {

const TRectF Bounds = RectF(0, 0, 400, 300);

TEST(DrawingPass, InitWindowStartsWithoutLeftOverTransparencyOrGroups) {
  test::TRecordingCanvas C;
  TKivTransform Scale;
  Scale.Enabled = true;
  Scale.Scale = {2, 2, 1};
  // A pass that failed half-way: blended, inside two groups.
  C.BeginBlending({}, 40);
  C.BeginBlending({}, 40);
  C.BeginGroup("Series", nullptr, &Scale);
  C.BeginGroup("Axes", nullptr, nullptr);

  C.InitWindow(nullptr, nullptr, 0, false, Bounds);

  EXPECT_EQ(C.Transparency(), 0);
  EXPECT_TRUE(C.SavedTransparencyCount() == 0);
  EXPECT_EQ(C.GroupDepth(), 0);
  // EndBlending with nothing saved raises EAssertionFailed, which shows the saved stack really is
  // empty.
  EXPECT_THROW(C.EndBlending(nullptr), EAssertionFailed);
}

TEST(DrawingPass, InitWindowTakesBoundsOptionsAndFontZoom) {
  test::TRecordingCanvas C;
  TView3DOptions O;
  O.SetFontZoom(150);
  EXPECT_EQ(C.InitWindow(nullptr, &O, 0, true, Bounds), Bounds);
  EXPECT_EQ(C.Bounds(), Bounds);
  EXPECT_EQ(C.View3DOptions(), &O);
  EXPECT_EQ(C.FontZoom(), 150);
  EXPECT_TRUE(C.IsOrthogonal());
}

TEST(DrawingPass, ProjectsThroughTheViewOptions) {
  test::TRecordingCanvas C;
  TView3DOptions O;
  O.SetZoom(200);
  O.SetHorizOffset(-30);
  C.InitWindow(nullptr, &O, 0, true, Bounds);
  C.Projection(100, C.Bounds(), C.Bounds());
  // The centres are the middle of the 400 by 300 bounds; ZCenter 50 is half of the depth 100 given
  // to Projection.
  EXPECT_EQ(C.XCenter(), 200);
  EXPECT_EQ(C.YCenter(), 150);
  EXPECT_EQ(C.ZCenter(), 50);
  C.MoveTo3D(100, 100, 0);
  C.LineTo3D(TPoint3D{300, 150, 0});
  // At zoom 200 with offset −30: x = 200 + 2 × (100 − 200) − 30 = −30, y = 150 + 2 × (100 − 150) =
  // 50; (300, 150) gives (370, 150).
  EXPECT_EQ(C.Log(), (std::vector<std::string>{"MoveTo(-30,50)", "LineTo(370,150)"}));
  int X = -30, Y = 50;
  // The inverse takes (−30, 50) back to the chart point (100, 100).
  C.Calculate2DPosition(X, Y, 0);
  EXPECT_EQ(X, 100);
  EXPECT_EQ(Y, 100);
}

TEST(DrawingPass, AnEnabledTransformWrapsThePassInAGroup) {
  test::TRecordingCanvas C;
  TKivTransform T;
  T.Enabled = true;
  T.Scale = {0.5f, 0.25f, 1};
  C.SetTransform(&T);
  C.InitWindow(nullptr, nullptr, 0, false, Bounds);
  EXPECT_EQ(C.GroupDepth(), 1);
  C.ShowImage(nullptr, nullptr, Bounds);
  EXPECT_EQ(C.GroupDepth(), 0);
  // A scale of (0.5, 0.25) is pushed as the matrix (0.5, 0, 0, 0.25, 0, 0) and popped by
  // ShowImage.
  EXPECT_EQ(C.Log({"PushDeviceMatrix", "PopDeviceMatrix"}),
            (std::vector<std::string>{"PushDeviceMatrix(0.5,0,0,0.25,0,0)", "PopDeviceMatrix()"}));

  T.Enabled = false;
  C.Calls.clear();
  C.InitWindow(nullptr, nullptr, 0, false, Bounds);
  C.ShowImage(nullptr, nullptr, Bounds);
  // A disabled transform opens no group, so neither call reaches the device.
  EXPECT_TRUE(C.Calls.empty());
}

TEST(DrawingPass, ZoomTextNoSwitchesFontZoomOff) {
  test::TRecordingCanvas C;
  TView3DOptions O;
  O.SetFontZoom(200);
  O.SetZoomText(ztNo);
  C.InitWindow(nullptr, &O, 0, true, Bounds);
  TKivFont F;
  F.SetSize(10);
  C.AssignFont(F);
  // ztNo switches font zoom 200 off, so the size stays 10.
  EXPECT_EQ(C.Font().Size(), 10);
}

}  // namespace
}  // namespace kiv
