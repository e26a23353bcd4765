// Real input on a real tree: the mouse wheel in every WheelNavigation mode,
// panning with the scroll mouse button, and one-finger touch pans.
#include <QTest>
#include <QWheelEvent>
#include <optional>

#include "TouchScreen.h"
#include "ViewFixture.h"
#include "kiv/panel/zoom/KivZoom.h"
#include "panel/zoom/KivPanning.h"

namespace kiv::test {
namespace {

// Sends one wheel event at the centre; whether the tree accepted it.
bool Wheel(QWidget* Widget, int Delta) {
  const QPointF At(ViewWidth / 2.0, ViewHeight / 2.0);
  QWheelEvent Event(At, Widget->mapToGlobal(At), QPoint(), QPoint(0, Delta), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(Widget, &Event);
  return Event.isAccepted();
}

struct TWheelCase {
  const char* Name;
  TTreeWheelNavigation Mode;
  int StartZoom;
  std::vector<int> Deltas;
  std::optional<TPoint> Offsets;
  int Zoom;
};

class WheelTest : public ViewTest, public ::testing::WithParamInterface<TWheelCase> {};

TEST_P(WheelTest, EachNotchActsOnce) {
  const TWheelCase& C = GetParam();
  AddBox(10, 10, 900, 700);
  Paint();
  View().SetZoom(C.StartZoom);
  View().SetHorizOffset(0);
  View().SetVertOffset(0);
  Tree.SetWheelNavigation(C.Mode);
  for (int Delta : C.Deltas) EXPECT_TRUE(Wheel(Widget(), Delta));
  if (C.Offsets) {
    EXPECT_EQ(Offsets(), *C.Offsets);
  }
  EXPECT_EQ(View().Zoom(), C.Zoom);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, WheelTest,
    ::testing::Values(
        // A notch towards the user moves the drawing down by 20 pixels.
        TWheelCase{"ScrollVertTowards", wnScrollVert, 100, {-120}, TPoint{0, 20}, 100},
        TWheelCase{"ScrollVertAway", wnScrollVert, 100, {120}, TPoint{0, -20}, 100},
        TWheelCase{"TwoNotchesAtOnce", wnScrollVert, 100, {-240}, TPoint{0, 40}, 100},
        // Touchpads send fractions of a notch; they add up.
        TWheelCase{"ThreeQuarters", wnScrollVert, 100, {-30, -30, -30}, TPoint{0, 0}, 100},
        TWheelCase{"FourQuarters", wnScrollVert, 100, {-30, -30, -30, -30}, TPoint{0, 20}, 100},
        TWheelCase{"ScrollHoriz", wnScrollHoriz, 100, {-120}, TPoint{2, 0}, 100},
        // Zooming out keeps the origin: (200 x 0.95 - 200, 150 x 0.95 - 150).
        TWheelCase{"ZoomOut", wnZoom, 100, {-120}, TPoint{-10, -8}, 95},
        TWheelCase{"ZoomIn", wnZoom, 100, {120}, std::nullopt, 105},
        TWheelCase{"ZoomOutAtTen", wnZoom, 10, {-120}, std::nullopt, 9},
        TWheelCase{"ZoomOutAtOne", wnZoom, 1, {-120}, std::nullopt, 1},
        // The first notch selects the box, and the view brings its far
        // corner (900, 700) into the 400 x 300 view.
        TWheelCase{"Selection", wnSelection, 100, {-120, 120}, TPoint{-500, -400}, 100},
        TWheelCase{"None", wnNone, 100, {-120}, TPoint{0, 0}, 100}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// The wheel moves the selection through the tree's own key handling: a
// program's key handler neither sees it nor can swallow it.
TEST_F(ViewTest, TheSelectionWheelPassesByTheKeyEvent) {
  TTreeNodeShape* First = AddBox(10, 10, 60, 40);
  TTreeNodeShape* Second = AddBox(10, 80, 60, 110);
  Paint();
  int KeyEvents = 0;
  Tree.OnKeyDown = [&](TKivControl*, int& Key, char16_t&, TShiftState) {
    ++KeyEvents;
    Key = 0;
  };
  EXPECT_TRUE(Wheel(Widget(), -120));
  EXPECT_TRUE(First->Selected());
  EXPECT_TRUE(Wheel(Widget(), -120));
  EXPECT_TRUE(Second->Selected());
  EXPECT_FALSE(First->Selected());
  EXPECT_EQ(KeyEvents, 0);
}

TEST_F(ViewTest, TheWheelEventFiresFirst) {
  Tree.SetWheelNavigation(wnScrollVert);
  Tree.OnMouseWheel = [&](TKivControl*, TShiftState, int Delta, bool&) {
    Log.push_back("wheel " + std::to_string(Delta));
  };
  Wheel(Widget(), -120);
  EXPECT_EQ(Log, (std::vector<std::string>{"wheel -120", "scroll"}));
}

struct TPanCase {
  const char* Name;
  TPanningMode Mode;
  TPoint Offsets;
  bool Scrolled;
};

class PanningTest : public ViewTest, public ::testing::WithParamInterface<TPanCase> {};

TEST_P(PanningTest, TheDrawingFollowsARightDrag) {
  const TPanCase& C = GetParam();
  AddBox(10, 10, 900, 700);
  Paint();
  Tree.SetAllowPanning(C.Mode);
  bool ScrolledAtRelease = false;
  Tree.OnMouseUp = [&](TKivControl*, TMouseButton, TShiftState, float, float) {
    ScrolledAtRelease = Tree.Scrolled();
  };
  QTest::mousePress(Widget(), Qt::RightButton, {}, QPoint(100, 100));
  QTest::mouseMove(Widget(), QPoint(120, 95));
  QTest::mouseMove(Widget(), QPoint(130, 90));
  QTest::mouseRelease(Widget(), Qt::RightButton, {}, QPoint(130, 90));
  EXPECT_EQ(Offsets(), C.Offsets);
  EXPECT_EQ(ScrolledAtRelease, C.Scrolled);
  EXPECT_FALSE(Tree.Scrolled());
  EXPECT_FALSE(Tree.Panning().Active());
  EXPECT_FALSE(Tree.Zoom().Active());
}

INSTANTIATE_TEST_SUITE_P(Modes, PanningTest,
                         ::testing::Values(TPanCase{"Both", pmBoth, {30, -10}, true},
                                           TPanCase{"Horizontal", pmHorizontal, {30, 0}, true},
                                           TPanCase{"Vertical", pmVertical, {0, -10}, true},
                                           TPanCase{"None", pmNone, {0, 0}, false}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(ViewTest, EachPanningMoveScrollsOnceMore) {
  AddBox(10, 10, 900, 700);
  Paint();
  QTest::mousePress(Widget(), Qt::RightButton, {}, QPoint(100, 100));
  Log.clear();
  QTest::mouseMove(Widget(), QPoint(110, 105));
  EXPECT_EQ(Log, (std::vector<std::string>{"scroll", "scroll", "scroll"}));
  QTest::mouseRelease(Widget(), Qt::RightButton, {}, QPoint(110, 105));
  EXPECT_EQ(PixelAt(Paint(), 22, 17), clRed);
  EXPECT_EQ(PixelAt(Paint(), 18, 13), clWhite);
}

TEST_F(ViewTest, OnlyTheScrollMouseButtonPans) {
  AddBox(10, 10, 900, 700);
  Paint();
  Tree.SetScrollMouseButton(mbMiddle);
  QTest::mousePress(Widget(), Qt::RightButton, {}, QPoint(100, 100));
  QTest::mouseMove(Widget(), QPoint(130, 90));
  QTest::mouseRelease(Widget(), Qt::RightButton, {}, QPoint(130, 90));
  EXPECT_EQ(Offsets(), (TPoint{0, 0}));
  QTest::mousePress(Widget(), Qt::MiddleButton, {}, QPoint(100, 100));
  QTest::mouseMove(Widget(), QPoint(130, 90));
  QTest::mouseRelease(Widget(), Qt::MiddleButton, {}, QPoint(130, 90));
  EXPECT_EQ(Offsets(), (TPoint{30, -10}));
}

struct TTouchCase {
  const char* Name;
  std::vector<QPoint> Moves;
  TPoint Offsets;
};

class TouchPanTest : public ViewTest, public ::testing::WithParamInterface<TTouchCase> {};

TEST_P(TouchPanTest, OneFingerMovesTheViewThroughTheBars) {
  const TTouchCase& C = GetParam();
  AddBox(10, 10, 900, 700);
  Paint();
  int Presses = 0;
  Tree.OnMouseDown = [&](TKivControl*, TMouseButton, TShiftState, float, float) { ++Presses; };
  const TTouchScreen Finger;
  QTest::touchEvent(Widget(), Finger).press(0, QPoint(200, 150));
  for (const QPoint& To : C.Moves) QTest::touchEvent(Widget(), Finger).move(0, To);
  QTest::touchEvent(Widget(), Finger).release(0, C.Moves.back());
  EXPECT_EQ(Offsets(), C.Offsets);
  // The touch never became a mouse press (which would start a zoom rectangle).
  EXPECT_EQ(Presses, 0);
  EXPECT_FALSE(Tree.Zoom().Active());
  EXPECT_EQ(View().Zoom(), 100);
}

INSTANTIATE_TEST_SUITE_P(Directions, TouchPanTest,
                         ::testing::Values(
                             // The first move decides the direction; later moves count from the
                             // last point that moved the view.
                             TTouchCase{"Horizontal", {{170, 150}, {160, 153}}, {-40, 0}},
                             TTouchCase{"Vertical", {{200, 120}, {204, 100}}, {0, -50}},
                             TTouchCase{"Diagonal", {{170, 120}, {160, 110}}, {-40, -40}},
                             // Diagonally down while the view is at the top: only the
                             // horizontal bar moves, and that alone takes the pan further.
                             TTouchCase{"DiagonalAtTheTop", {{170, 180}, {160, 190}}, {-40, 0}},
                             // A move that goes nowhere leaves the direction open.
                             TTouchCase{"StillFirst", {{200, 150}, {200, 130}}, {0, -20}}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(ViewTest, TouchPansNeedVisibleBars) {
  AddBox(10, 10, 100, 100);
  Paint();
  const TTouchScreen Finger;
  QTest::touchEvent(Widget(), Finger).press(0, QPoint(200, 150));
  QTest::touchEvent(Widget(), Finger).move(0, QPoint(150, 150));
  QTest::touchEvent(Widget(), Finger).release(0, QPoint(150, 150));
  EXPECT_EQ(Offsets(), (TPoint{0, 0}));
}

}  // namespace
}  // namespace kiv::test
