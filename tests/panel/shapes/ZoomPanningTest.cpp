/*
 * Tests the zoom and panning settings objects and the drag rectangle they share. TZoomPanning
 * keeps two corners, X0/Y0 and X1/Y1: Activate puts both on the press point, and Check sorts each
 * axis so that the first corner is the top-left. TKivZoom creates its pen, brush and axes history
 * only when asked, stores only what differs from the defaults, and its Assign copies some settings
 * and skips others. TKivPanning's Assign copies InsideBounds only. Round trips through the stored
 * text check that what is written reads back and rewrites to equal text.
 */
#include <gtest/gtest.h>

#include "kiv/component/StoredForm.h"
#include "kiv/panel/zoom/KivZoom.h"
#include "kiv/platform/KivColor.h"
#include "panel/zoom/KivPanning.h"

namespace kiv {
namespace {

// A corner pair as set and as Check must leave it; Left, Top, Right and Bottom stand for X0, Y0,
// X1 and Y1.
struct TCornerCase {
  TRect Given;
  TRect Ordered;
};

class ZoomPanningCheckTest : public ::testing::TestWithParam<TCornerCase> {};

TEST_P(ZoomPanningCheckTest, OrdersTheCorners) {
  TZoomPanning Drag;
  const TRect& G = GetParam().Given;
  // The comma operator sets all four corner fields in one statement.
  Drag.X0 = G.Left, Drag.Y0 = G.Top, Drag.X1 = G.Right, Drag.Y1 = G.Bottom;
  Drag.Check();
  EXPECT_EQ((TRect{Drag.X0, Drag.Y0, Drag.X1, Drag.Y1}), GetParam().Ordered);
}

// Each axis is sorted on its own: {50, 0, 10, 0} swaps only X, {60, 70, -20, 30} swaps both to
// {-20, 30, 60, 70}, and an ordered pair or equal values stay as they are.
INSTANTIATE_TEST_SUITE_P(Corners, ZoomPanningCheckTest,
                         ::testing::Values(TCornerCase{{50, 0, 10, 0}, {10, 0, 50, 0}},
                                           TCornerCase{{10, 40, 50, 5}, {10, 5, 50, 40}},
                                           TCornerCase{{60, 70, -20, 30}, {-20, 30, 60, 70}},
                                           TCornerCase{{10, 20, 30, 40}, {10, 20, 30, 40}}));

TEST(ZoomPanningTest, ActivatePutsBothCornersOnThePoint) {
  TZoomPanning Drag;
  Drag.X0 = 1, Drag.Y0 = 2, Drag.X1 = 3, Drag.Y1 = 4;
  // Activate overwrites both corners with the press point, so any earlier corners are dropped and
  // the drag rectangle starts empty.
  Drag.Activate(30, 40);
  EXPECT_TRUE(Drag.Active());
  EXPECT_EQ((TRect{Drag.X0, Drag.Y0, Drag.X1, Drag.Y1}), (TRect{30, 40, 30, 40}));
}

TEST(KivZoomTest, NewZoomHasItsInitialSettingsAndNoPenOrBrushYet) {
  TKivZoom Zoom;
  EXPECT_TRUE(Zoom.Allow());
  EXPECT_FALSE(Zoom.Animated());
  EXPECT_EQ(Zoom.AnimatedSteps(), 8);
  EXPECT_EQ(Zoom.Direction(), tzdBoth);
  EXPECT_TRUE(Zoom.FullRepaint());
  EXPECT_FALSE(Zoom.History());
  EXPECT_TRUE(Zoom.KeyShift().Empty());
  EXPECT_EQ(Zoom.MinimumPixels(), 16);
  EXPECT_EQ(Zoom.MouseButton(), mbLeft);
  EXPECT_EQ(Zoom.MouseWheel(), pmwNone);
  EXPECT_FALSE(Zoom.UpLeftZooms());
  // PenIfAny, BrushIfAny and AxesHistoryIfAny only look and create nothing; Pen() and Brush() in
  // the later tests create on demand.
  EXPECT_EQ(Zoom.PenIfAny(), nullptr);
  EXPECT_EQ(Zoom.BrushIfAny(), nullptr);
  EXPECT_EQ(Zoom.AxesHistoryIfAny(), nullptr);
  EXPECT_EQ(WritePersistentToString(Zoom), "");
}

TEST(KivZoomTest, PenIsLightGreyThreeWideWithFlatEnds) {
  TKivZoom Zoom;
  EXPECT_EQ(Zoom.Pen().Width(), 3);
  // 0xFFC0C0C0 is the light grey, fully opaque.
  EXPECT_EQ(Zoom.Pen().Color(), 0xFFC0C0C0);
  EXPECT_EQ(Zoom.Pen().EndStyle(), esFlat);
  // Created, but with nothing that differs from its defaults.
  EXPECT_EQ(WritePersistentToString(Zoom), "");
  Zoom.Pen().SetWidth(2);
  Zoom.Pen().SetColor(0xFF112233);
  const std::string Text = WritePersistentToString(Zoom);
  EXPECT_NE(Text.find("Pen.Width = 2"), std::string::npos) << Text;
  // 4279312947 is 0xFF112233 written as an unsigned decimal.
  EXPECT_NE(Text.find("Pen.Color = 4279312947"), std::string::npos) << Text;
}

TEST(KivZoomTest, BlackDefaultColourOfTheTreeIsNotStored) {
  TKivZoom Zoom;
  // With the default colour set to clBlack, the pen's colour follows it and is not stored; setting
  // the former light grey now differs from that default and is written.
  Zoom.Pen().SetDefaultColor(clBlack);
  EXPECT_EQ(Zoom.Pen().Color(), clBlack);
  EXPECT_EQ(WritePersistentToString(Zoom), "");
  Zoom.Pen().SetColor(0xFFC0C0C0);
  EXPECT_NE(WritePersistentToString(Zoom).find("Pen.Color"), std::string::npos);
}

TEST(KivZoomTest, BrushIsWhiteWithoutFillAndStoresItsStyleOnce) {
  TKivZoom Zoom;
  EXPECT_EQ(Zoom.Brush().Color(), clWhite);
  EXPECT_EQ(Zoom.Brush().Style(), TBrushKind::None);
  EXPECT_EQ(WritePersistentToString(Zoom), "");
  Zoom.Brush().SetStyle(TBrushKind::Solid);
  // The whole text is this one line, so only the changed style is stored and the unchanged white
  // colour is not.
  EXPECT_EQ(WritePersistentToString(Zoom), "Brush.Style = Solid\n");
}

TEST(KivZoomTest, AssignCopiesKeyShiftButNotMinimumPixelsWheelOrUpLeftZooms) {
  TKivZoom Source;
  Source.SetAllow(false);
  Source.SetAnimated(true);
  Source.SetAnimatedSteps(3);
  Source.SetDirection(tzdVertical);
  Source.SetFullRepaint(false);
  Source.SetHistory(true);
  Source.SetKeepAspectRatio(true);
  Source.SetKeyShift({ssShift, ssCtrl});
  Source.SetMouseButton(mbMiddle);
  Source.Pen().SetWidth(7);
  Source.Brush().SetStyle(TBrushKind::Solid);
  // These three are set on the source, but after Assign the target keeps its defaults of 16,
  // pmwNone and false.
  Source.SetMinimumPixels(40);
  Source.SetMouseWheel(pmwInverted);
  Source.SetUpLeftZooms(true);

  TKivZoom Target;
  Target.Assign(Source);
  EXPECT_FALSE(Target.Allow());
  EXPECT_TRUE(Target.Animated());
  EXPECT_EQ(Target.AnimatedSteps(), 3);
  EXPECT_EQ(Target.Direction(), tzdVertical);
  EXPECT_FALSE(Target.FullRepaint());
  EXPECT_TRUE(Target.History());
  EXPECT_TRUE(Target.KeepAspectRatio());
  EXPECT_EQ(Target.KeyShift(), (TShiftState{ssShift, ssCtrl}));
  EXPECT_EQ(Target.MouseButton(), mbMiddle);
  EXPECT_EQ(Target.Pen().Width(), 7);
  EXPECT_EQ(Target.Brush().Style(), TBrushKind::Solid);
  EXPECT_EQ(Target.MinimumPixels(), 16);
  EXPECT_EQ(Target.MouseWheel(), pmwNone);
  EXPECT_FALSE(Target.UpLeftZooms());
}

TEST(KivZoomTest, AssignFromAnotherClassIsIgnored) {
  TKivZoom Zoom;
  TKivPanning Panning;
  // A panning object is not a zoom, so Assign leaves every setting alone and creates no pen.
  Zoom.Assign(Panning);
  EXPECT_TRUE(Zoom.Allow());
  EXPECT_EQ(Zoom.PenIfAny(), nullptr);
}

TEST(KivZoomTest, SwitchingHistoryOffForgetsTheSnapshots) {
  TKivZoom Zoom;
  Zoom.SetHistory(true);
  Zoom.AxesHistory().push_back({{0, 10, 0, 10, 0, 1, 0, 1}, 0, {}});
  // Turning History on again keeps the snapshot already pushed; only switching it off clears the
  // list.
  Zoom.SetHistory(true);
  EXPECT_EQ(Zoom.AxesHistory().size(), 1u);
  Zoom.SetHistory(false);
  EXPECT_TRUE(Zoom.AxesHistory().empty());
}

TEST(KivZoomTest, StoredFormRoundTrip) {
  TKivZoom Zoom;
  Zoom.SetAllow(false);
  Zoom.SetDirection(tzdHorizontal);
  Zoom.SetKeyShift({ssShift, ssCtrl});
  Zoom.SetMouseButton(mbRight);
  Zoom.SetMouseWheel(pmwInverted);
  Zoom.SetMinimumPixels(5);
  Zoom.Pen().SetWidth(1);
  const std::string Text = WritePersistentToString(Zoom);
  // A shift state is stored as a bracketed list of its members.
  EXPECT_NE(Text.find("KeyShift = [ssShift, ssCtrl]"), std::string::npos) << Text;

  TKivZoom Copy;
  ReadPersistentFromString(Copy, Text);
  EXPECT_FALSE(Copy.Allow());
  EXPECT_EQ(Copy.Direction(), tzdHorizontal);
  EXPECT_EQ(Copy.KeyShift(), (TShiftState{ssShift, ssCtrl}));
  EXPECT_EQ(Copy.MouseButton(), mbRight);
  EXPECT_EQ(Copy.MouseWheel(), pmwInverted);
  EXPECT_EQ(Copy.MinimumPixels(), 5);
  EXPECT_EQ(Copy.Pen().Width(), 1);
  // Rewriting the read copy gives the same text, so reading loses none of these settings.
  EXPECT_EQ(WritePersistentToString(Copy), Text);
}

TEST(KivPanningTest, InitialSettingsAndAssignCopiesInsideBoundsOnly) {
  TKivPanning Source;
  EXPECT_FALSE(Source.InsideBounds());
  EXPECT_EQ(Source.MouseWheel(), pmwNormal);
  EXPECT_EQ(WritePersistentToString(Source), "");
  Source.SetInsideBounds(true);
  Source.SetMouseWheel(pmwNone);
  // Activate starts a drag on the source; the target stays inactive after Assign, so drag state is
  // not copied.
  Source.Activate(5, 6);

  TKivPanning Target;
  Target.Assign(Source);
  EXPECT_TRUE(Target.InsideBounds());
  EXPECT_EQ(Target.MouseWheel(), pmwNormal);
  EXPECT_FALSE(Target.Active());
  // pmwNone differs from panning's default pmwNormal and is therefore stored, unlike on a zoom,
  // whose default it is.
  EXPECT_EQ(WritePersistentToString(Source), "InsideBounds = True\nMouseWheel = pmwNone\n");
}

}  // namespace
}  // namespace kiv
