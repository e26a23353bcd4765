// Mouse, key and wheel input of a real chart widget passed to its tools:
// order, claims that stop the rest, the chart's own zoom drag, clicks.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMimeData>
#include <QWheelEvent>

#include "ChartFixture.h"
#include "kiv/canvas/contract/View3DOptions.h"
#include "kiv/panel/zoom/KivZoom.h"
#include "panel/zoom/KivPanning.h"

namespace kiv::test {
namespace {

using Strings = std::vector<std::string>;

// Counts OnClick calls and shows the chart widget exposed before each test, so real Qt events
// reach it.
class ChartInputTest : public ChartFixture {
 protected:
  void SetUp() override {
    ChartFixture::SetUp();
    Chart->OnClick = [this](TKivControl*) { ++Clicks; };
    W = Show();
  }

  // Sends one vertical wheel event at (50, 40), with Delta as the angle delta. 120 is one notch,
  // and the sign gives the direction.
  void Wheel(int Delta) {
    const QPointF At(50, 40);
    QWheelEvent Event(At, W->mapToGlobal(At), QPoint(), QPoint(0, Delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(W, &Event);
  }

  QWidget* W = nullptr;
  int Clicks = 0;
};

// Each event goes to every tool in the order they were added before the next event is sent.
TEST_F(ChartInputTest, ToolsGetPressMoveAndReleaseInListOrder) {
  AddTool("A");
  AddTool("B");
  QTest::mousePress(W, Qt::LeftButton, {}, QPoint(30, 40));
  QTest::mouseMove(W, QPoint(35, 45));
  QTest::mouseRelease(W, Qt::LeftButton, {}, QPoint(35, 45));
  // The move names the primary button; the buttons are numbered mbLeft 0.
  EXPECT_EQ(Log, (Strings{"A:Down(0, 30, 40)", "B:Down(0, 30, 40)", "A:Move(0, 35, 45)", "B:Move(0, 35, 45)",
                          "A:Up(0, 35, 45)", "B:Up(0, 35, 45)"}));
}

// Both tools claim presses. After A claims, B is not told.
TEST_F(ChartInputTest, OnlyTheFirstOfTwoToolsClaimingAPressSeesIt) {
  for (const char* Name : {"A", "B"})
    AddTool(Name)->Claims = [](TToolMouseKind Kind) { return Kind == tmkDown; };
  QTest::mousePress(W, Qt::LeftButton, {}, QPoint(30, 40));
  EXPECT_EQ(Log, (Strings{"A:Down(0, 30, 40)"}));
  // The claim held the chart's own handling back: no zoom drag started.
  EXPECT_FALSE(Chart->Zoom().Active());
  // CancelMouse is cleared again after the press, so the next event starts unclaimed.
  EXPECT_FALSE(Chart->CancelMouse());
  QTest::mouseRelease(W, Qt::LeftButton, {}, QPoint(30, 40));
}

// An unclaimed click counts once. After a claimed press the release does not count as a click.
TEST_F(ChartInputTest, AReleaseAfterAClaimedPressIsNoClick) {
  TRecordingTool* Tool = AddTool("A");
  QTest::mouseClick(W, Qt::LeftButton, {}, QPoint(30, 40));
  EXPECT_EQ(Clicks, 1);
  Tool->Claims = [](TToolMouseKind Kind) { return Kind == tmkDown; };
  QTest::mouseClick(W, Qt::LeftButton, {}, QPoint(30, 40));
  EXPECT_EQ(Clicks, 1);
}

// The tool's cursor survives a move only while the tool claims moves.
TEST_F(ChartInputTest, AClaimedMoveKeepsTheCursorTheToolSet) {
  TRecordingTool* Tool = AddTool("A");
  QTest::mouseMove(W, QPoint(30, 40));
  Chart->SetCursor(crCross);
  Tool->Claims = [](TToolMouseKind Kind) { return Kind == tmkMove; };
  QTest::mouseMove(W, QPoint(31, 40));
  EXPECT_EQ(Chart->Cursor(), crCross);
  // Unclaimed, the chart's hover handling puts the original cursor back.
  Tool->Claims = nullptr;
  QTest::mouseMove(W, QPoint(32, 40));
  EXPECT_EQ(Chart->Cursor(), Chart->OriginalCursor());
}

// With Tools.Active off, no mouse, key or wheel input reaches the tools.
TEST_F(ChartInputTest, InactiveToolsGetNoInput) {
  AddTool("A");
  Chart->Tools().SetActive(false);
  QTest::mouseClick(W, Qt::LeftButton, {}, QPoint(30, 40));
  QTest::keyClick(W, Qt::Key_A);
  Wheel(120);
  EXPECT_TRUE(Log.empty());
  Chart->Tools().SetActive(true);
  QTest::mouseClick(W, Qt::LeftButton, {}, QPoint(30, 40));
  // The click's Down and Up for the one tool.
  EXPECT_EQ(Log.size(), 2u);
}

// Key 65 is Qt::Key_A. Claims cover mouse and wheel only, so both tools see both key events
// although A claims everything.
TEST_F(ChartInputTest, KeysReachEveryTool) {
  AddTool("A")->Claims = [](TToolMouseKind) { return true; };
  AddTool("B");
  QTest::keyClick(W, Qt::Key_A);
  EXPECT_EQ(Log, (Strings{"A:KeyDown(65)", "B:KeyDown(65)", "A:KeyUp(65)", "B:KeyUp(65)"}));
}

TEST_F(ChartInputTest, WheelDirectionFollowsTheChartsWheelSettings) {
  struct TCase {
    TMouseWheelStyle Panning;
    int Delta;
    const char* Expected;
  };
  // Inverted swaps the Up and Down names, but the delta is passed on as sent.
  const TCase Cases[] = {{pmwNormal, 120, "A:WheelUp(120)"},
                         {pmwNormal, -120, "A:WheelDown(-120)"},
                         {pmwInverted, 120, "A:WheelDown(120)"},
                         {pmwInverted, -120, "A:WheelUp(-120)"}};
  AddTool("A");
  for (const TCase& C : Cases) {
    Log.clear();
    Chart->Panning().SetMouseWheel(C.Panning);
    Wheel(C.Delta);
    EXPECT_EQ(Log, (Strings{C.Expected})) << int(C.Panning) << " " << C.Delta;
  }
}

// With panning off and wheel zoom normal, one notch zooms the 3D view to 110.
TEST_F(ChartInputTest, WheelZoomsA3DViewWhenNothingElseTakesIt) {
  Chart->Panning().SetMouseWheel(pmwNone);
  Chart->SetZoomWheel(pmwNormal);
  Wheel(120);
  EXPECT_NEAR(Chart->View3DOptions().ZoomFloat(), 110, 1e-9);
  // With 3D off, a further notch leaves the zoom where it was.
  Chart->SetView3D(false);
  Wheel(120);
  EXPECT_NEAR(Chart->View3DOptions().ZoomFloat(), 110, 1e-9);
}

// A claims every wheel action, so B never sees it.
TEST_F(ChartInputTest, TheFirstToolClaimingAWheelStopsTheRest) {
  AddTool("A")->Claims = [](TToolMouseKind) { return true; };
  AddTool("B");
  Wheel(120);
  EXPECT_EQ(Log, (Strings{"A:WheelUp(120)"}));
}

TEST_F(ChartInputTest, LeavingTheChartIsToldToTheTools) {
  AddTool("A");
  QEvent Leave(QEvent::Leave);
  QApplication::sendEvent(W, &Leave);
  EXPECT_EQ(Log, (Strings{"A:MouseLeave"}));
}

// The enter event at (1, 1) is reported as a DragOver. Every tool is told each step, and A's offer
// makes the move and the drop accepted.
TEST_F(ChartInputTest, ToolsSeeDragsOverTheChartAndMayTakeTheDrop) {
  AddTool("A")->AcceptsDrops = true;
  AddTool("B");
  QMimeData Data;
  Data.setText(QStringLiteral("payload"));
  QDragEnterEvent Enter(QPoint(1, 1), Qt::CopyAction, &Data, Qt::LeftButton, {});
  QApplication::sendEvent(W, &Enter);
  QDragMoveEvent Move(QPoint(30, 40), Qt::CopyAction, &Data, Qt::LeftButton, {});
  QApplication::sendEvent(W, &Move);
  EXPECT_TRUE(Move.isAccepted());
  QDropEvent Drop(QPointF(30, 40), Qt::CopyAction, &Data, Qt::LeftButton, {});
  QApplication::sendEvent(W, &Drop);
  EXPECT_TRUE(Drop.isAccepted());
  EXPECT_EQ(Log, (Strings{"A:DragOver(1, 1)", "B:DragOver(1, 1)", "A:DragOver(30, 40)", "B:DragOver(30, 40)",
                          "A:Drop(30, 40)", "B:Drop(30, 40)"}));
}

// A drag from From to To, with the number of OnZoom and OnUndoZoom calls expected.
struct TZoomCase {
  QPoint From;
  QPoint To;
  int Zooms;
  int Undos;
};

void PrintTo(const TZoomCase& C, std::ostream* Os) {
  *Os << "(" << C.From.x() << ", " << C.From.y() << ") to (" << C.To.x() << ", " << C.To.y() << ")";
}

class ChartZoomTest : public ChartInputTest, public ::testing::WithParamInterface<TZoomCase> {};

// The zoom drag is active from the press until the release. Zoomed must be true exactly when a
// zoom fired.
TEST_P(ChartZoomTest, AZoomDragLongEnoughZoomsInOrOut) {
  int Zooms = 0, Undos = 0;
  Chart->OnZoom = [&](TCustomKivPanel*) { ++Zooms; };
  Chart->OnUndoZoom = [&](TCustomKivPanel*) { ++Undos; };
  QTest::mousePress(W, Qt::LeftButton, {}, GetParam().From);
  EXPECT_TRUE(Chart->Zoom().Active());
  QTest::mouseMove(W, GetParam().To);
  QTest::mouseRelease(W, Qt::LeftButton, {}, GetParam().To);
  EXPECT_FALSE(Chart->Zoom().Active());
  EXPECT_EQ(Zooms, GetParam().Zooms);
  EXPECT_EQ(Undos, GetParam().Undos);
  EXPECT_EQ(Chart->Zoomed(), GetParam().Zooms == 1);
}

// A drag of 60 x 50 right and down zooms, and the same drag back undoes the zoom. A drag only 10
// wide or only 10 high does neither.
INSTANTIATE_TEST_SUITE_P(Chart, ChartZoomTest,
                         ::testing::Values(TZoomCase{{20, 20}, {80, 70}, 1, 0},    // right and down
                                           TZoomCase{{80, 70}, {20, 20}, 0, 1},    // back up-left
                                           TZoomCase{{20, 20}, {30, 70}, 0, 0},    // too narrow
                                           TZoomCase{{20, 20}, {80, 30}, 0, 0}));  // too low

// On a black chart, the band of the zoom rectangle is read at x 20, halfway down the drag from 20
// to 70.
TEST_F(ChartInputTest, TheZoomRectangleIsDrawnWhileDragging) {
  Chart->SetColor(0xFF000000);
  QTest::mousePress(W, Qt::LeftButton, {}, QPoint(20, 20));
  QTest::mouseMove(W, QPoint(120, 70));
  const QImage Dragging = W->grab().toImage();
  // The light grey band on its left edge.
  EXPECT_EQ(Dragging.pixel(20, 45), 0xFFC0C0C0u);
  QTest::mouseRelease(W, Qt::LeftButton, {}, QPoint(120, 70));
  // After the release the band is gone.
  EXPECT_NE(W->grab().toImage().pixel(20, 45), 0xFFC0C0C0u);
}

}  // namespace
}  // namespace kiv::test
