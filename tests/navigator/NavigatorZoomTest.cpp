// ResizeZooms: resizing the frame zooms the tree so that the frame is what
// the tree shows, at the view's proportions; the wheel over the map zooms
// about the frame's centre; on a stretched map and on one that keeps the
// diagram's proportions.
#include <QTest>
#include <QWheelEvent>

#include "NavigatorFixture.h"

namespace kiv {
namespace {

// Each case runs on a map stretched over the navigator and on one that keeps
// the diagram's proportions (192 x 240 in the middle of the 300 x 240
// navigator).
class FrameZoom : public NavigatorFixture, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    NavigatorFixture::SetUp();
    Navigator->SetKeepProportions(GetParam());
    Bind();
    Navigator->SetResizeZooms(true);
  }

  QRect FrameRect() { return {Frame().Left(), Frame().Top(), Frame().Width(), Frame().Height()}; }

  void Drag(QPoint From, QPoint To) {
    QTest::mousePress(Navigator->Widget(), Qt::LeftButton, {}, From);
    QTest::mouseMove(Navigator->Widget(), To);
    QTest::mouseRelease(Navigator->Widget(), Qt::LeftButton, {}, To);
  }

  void Wheel(int Delta) {
    const QPointF At(150, 120);
    QWheelEvent Event(At, Navigator->Widget()->mapToGlobal(At), QPoint(), QPoint(0, Delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(Navigator->Widget(), &Event);
  }

  // The frame in the middle of the map at a zoom.
  QRect CentredFrameAt(double Zoom) {
    View().SetZoomFloat(Zoom);
    Navigator->Reposition();
    QTest::mouseClick(Navigator->Widget(), Qt::LeftButton, {}, QPoint(150, 120));
    return FrameRect();
  }
};

TEST_P(FrameZoom, TheFrameResizesWhateverTheTreesZoomPermission) {
  EXPECT_TRUE(Frame().AllowResize());
  Navigator->SetResizeZooms(false);
  EXPECT_FALSE(Frame().AllowResize());
}

TEST_P(FrameZoom, GrowingTheFrameZoomsOutAndRepositionKeepsIt) {
  for (double Zoom : {50.0, 100.0, 150.0, 300.0}) {
    const QRect Before = CentredFrameAt(Zoom);
    Drag(Before.topLeft() + QPoint(Before.width(), Before.height()),
         Before.topLeft() + QPoint(Before.width() + 16, Before.height() + 2));
    const QRect After = FrameRect();
    // The corner the user did not move stays; the height follows the width.
    EXPECT_EQ(After.topLeft(), Before.topLeft()) << "zoom " << Zoom;
    EXPECT_NEAR(After.width(), Before.width() + 16, 1) << "zoom " << Zoom;
    EXPECT_NEAR(After.height(), Before.height() * double(After.width()) / Before.width(), 1)
        << "zoom " << Zoom;
    EXPECT_NEAR(View().ZoomFloat(), Zoom * Before.width() / (Before.width() + 16), Zoom * 0.01)
        << "zoom " << Zoom;
    Navigator->Reposition();
    EXPECT_EQ(FrameRect(), After) << "zoom " << Zoom;
  }
}

TEST_P(FrameZoom, ShrinkingFromTheTopLeftKeepsTheOppositeCorner) {
  for (double Zoom : {60.0, 100.0, 240.0}) {
    const QRect Before = CentredFrameAt(Zoom);
    Drag(Before.topLeft(), Before.topLeft() + QPoint(6, 1));
    const QRect After = FrameRect();
    EXPECT_NEAR(After.left() + After.width(), Before.left() + Before.width(), 1) << "zoom " << Zoom;
    EXPECT_NEAR(After.top() + After.height(), Before.top() + Before.height(), 1) << "zoom " << Zoom;
    EXPECT_GT(View().ZoomFloat(), Zoom);
    Navigator->Reposition();
    EXPECT_EQ(FrameRect(), After) << "zoom " << Zoom;
  }
}

TEST_P(FrameZoom, TheWheelZoomsAboutTheFramesCentre) {
  const QRect Before = CentredFrameAt(100);
  Wheel(120);
  EXPECT_DOUBLE_EQ(View().ZoomFloat(), 105);
  const QRect In = FrameRect();
  EXPECT_NEAR(In.width(), Before.width() / 1.05, 1);
  EXPECT_NEAR(In.center().x(), Before.center().x(), 1);
  EXPECT_NEAR(In.center().y(), Before.center().y(), 1);
  Wheel(-240);
  EXPECT_LT(View().ZoomFloat(), 100);
  EXPECT_GT(Frame().Width(), Before.width());
}

TEST_P(FrameZoom, WithoutResizeZoomsTheWheelOverTheMapDoesNothing) {
  Navigator->SetResizeZooms(false);
  CentredFrameAt(100);
  const double X = View().HorizOffsetFloat(), Y = View().VertOffsetFloat();
  const QRect Before = FrameRect();
  Wheel(120);
  EXPECT_EQ(View().ZoomFloat(), 100);
  EXPECT_EQ(View().HorizOffsetFloat(), X);
  EXPECT_EQ(View().VertOffsetFloat(), Y);
  EXPECT_EQ(FrameRect(), Before);
}

INSTANTIATE_TEST_SUITE_P(Maps, FrameZoom, ::testing::Bool(),
                         [](const auto& Info) { return Info.param ? "Proportional" : "Stretched"; });

}  // namespace
}  // namespace kiv
