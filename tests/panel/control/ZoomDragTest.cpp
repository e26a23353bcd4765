// The generic zoom and panning drags of the extended panel, with QTest mouse
// input on the widget: the rubber band is drawn while dragging and applied
// on release; panning moves the view offsets.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "PanelFixture.h"
#include "kiv/canvas/contract/View3DOptions.h"
#include "kiv/panel/zoom/KivZoom.h"
#include "panel/zoom/KivPanning.h"

namespace kiv::test {
namespace {

// Each test gets a black panel on screen. A zoom drag needs Shift held. OnZoom and OnScroll calls
// are counted.
class ZoomDragTest : public PanelFixture {
 protected:
  void SetUp() override {
    PanelFixture::SetUp();
    Panel->SetColor(0xFF000000);
    Panel->Zoom().SetKeyShift({ssShift});
    Panel->OnZoom = [this](TCustomKivPanel*) { ++Zooms; };
    Panel->OnScroll = [this](TCustomKivPanel*) { ++Scrolls; };
    W = Show();
  }

  int Zooms = 0;
  int Scrolls = 0;
  QWidget* W = nullptr;
};

TEST_F(ZoomDragTest, RectangleDrawnWhileDraggingAndAppliedOnRelease) {
  // Pressing at (120, 70) and dragging to (20, 20) draws the band while the button is still down.
  QTest::mousePress(W, Qt::LeftButton, Qt::ShiftModifier, QPoint(120, 70));
  QTest::mouseMove(W, QPoint(20, 20));
  EXPECT_TRUE(Panel->Zoom().Active());
  const QImage Dragging = W->grab().toImage();
  // The light grey band on the left edge; inside it nothing is filled.
  EXPECT_EQ(Pixel(Dragging, 20, 45), 0xFFC0C0C0u);
  EXPECT_EQ(Pixel(Dragging, 70, 45), 0xFF000000u);

  // The zoom rectangle is stored as {20, 20, 120, 70} even though the drag went up and to the
  // left.
  QTest::mouseRelease(W, Qt::LeftButton, Qt::ShiftModifier, QPoint(20, 20));
  EXPECT_FALSE(Panel->Zoom().Active());
  ASSERT_EQ(Panel->Zooms.size(), 1u);
  EXPECT_EQ(Panel->Zooms[0], (TRectF{20, 20, 120, 70}));
  EXPECT_EQ(Zooms, 1);
  EXPECT_TRUE(Panel->Zoomed());
  // After release the band is gone and the black fill shows again.
  EXPECT_EQ(Pixel(W->grab().toImage(), 20, 45), 0xFF000000u);
}

// A left-button drag without Shift neither starts a zoom nor records one.
TEST_F(ZoomDragTest, WithoutTheKeysNoZoomStarts) {
  QTest::mousePress(W, Qt::LeftButton, {}, QPoint(20, 20));
  EXPECT_FALSE(Panel->Zoom().Active());
  QTest::mouseRelease(W, Qt::LeftButton, {}, QPoint(80, 60));
  EXPECT_TRUE(Panel->Zooms.empty());
  EXPECT_EQ(Zooms, 0);
}

// UndoZoom fires OnUndoZoom once and clears Zoomed.
TEST_F(ZoomDragTest, UndoZoom) {
  int Undos = 0;
  Panel->OnUndoZoom = [&](TCustomKivPanel*) { ++Undos; };
  Panel->SetZoomed(true);
  Panel->UndoZoom();
  EXPECT_EQ(Undos, 1);
  EXPECT_FALSE(Panel->Zoomed());
}

// The expected horizontal and vertical offsets, and the number of scroll events, for one panning
// mode.
struct TPanningCase {
  TPanningMode Mode;
  int Horiz;
  int Vert;
  int Scrolls;
};

class PanningTest : public ZoomDragTest, public ::testing::WithParamInterface<TPanningCase> {};

// A right-button drag from (50, 50) to (60, 45) moves the offsets by +10 horizontally and -5
// vertically. The mode sets a blocked direction to 0, and pmNone sends no scroll event at all.
TEST_P(PanningTest, OffsetsFollowTheMouse) {
  Panel->SetAllowPanning(GetParam().Mode);
  QTest::mousePress(W, Qt::RightButton, {}, QPoint(50, 50));
  QTest::mouseMove(W, QPoint(60, 45));
  QTest::mouseRelease(W, Qt::RightButton, {}, QPoint(60, 45));
  EXPECT_EQ(Panel->View3DOptions().HorizOffset(), GetParam().Horiz);
  EXPECT_EQ(Panel->View3DOptions().VertOffset(), GetParam().Vert);
  EXPECT_EQ(Scrolls, GetParam().Scrolls);
  EXPECT_FALSE(Panel->Panning().Active());
}

INSTANTIATE_TEST_SUITE_P(Modes, PanningTest,
                         ::testing::Values(TPanningCase{pmBoth, 10, -5, 1},
                                           TPanningCase{pmHorizontal, 10, 0, 1},
                                           TPanningCase{pmVertical, 0, -5, 1},
                                           TPanningCase{pmNone, 0, 0, 0}));

// With InsideBounds on, a Leave event sent during a right-button press ends the panning.
TEST_F(ZoomDragTest, LeavingStopsPanningInsideBounds) {
  Panel->Panning().SetInsideBounds(true);
  QTest::mousePress(W, Qt::RightButton, {}, QPoint(50, 50));
  QEvent Leave(QEvent::Leave);
  QCoreApplication::sendEvent(W, &Leave);
  EXPECT_FALSE(Panel->Panning().Active());
}

}  // namespace
}  // namespace kiv::test
