// The smallest frame: drawn and grabbed at least MinimumFrameSize large,
// centred on the part of the map the view shows, and dragged by real mouse
// events the view follows by what the frame travels.
#include <QTest>

#include "NavigatorFixture.h"

namespace kiv {
namespace {

// A diagram of 160 000 x 200 000 on the 300 x 240 map: the view's part of
// it is 1 x 0 map pixels.
class SmallestFrame : public NavigatorFixture {
 protected:
  void SetUp() override {
    NavigatorFixture::SetUp();
    AddShape(150000, 190000, 160000, 200000);
    Navigator->SetMinimumFrameSize(8);
    Bind();
  }

  void Drag(QPoint From, QPoint To) {
    QTest::mousePress(Navigator->Widget(), Qt::LeftButton, {}, From);
    QTest::mouseMove(Navigator->Widget(), To);
    QTest::mouseRelease(Navigator->Widget(), Qt::LeftButton, {}, To);
  }
};

TEST_F(SmallestFrame, IsDrawnAtTheSmallestSizeAroundTheViewsPart) {
  EXPECT_EQ(Frame().Width(), 8);
  EXPECT_EQ(Frame().Height(), 8);
  // Around the 1 x 0 part at the map's corner.
  EXPECT_EQ(Frame().Left(), -3);
  EXPECT_EQ(Frame().Top(), -4);
  Navigator->SetMinimumFrameSize(0);
  EXPECT_EQ(Frame().Width(), 1);
  EXPECT_EQ(Frame().Left(), 0);
}

TEST_F(SmallestFrame, ADragAnywhereOnItMovesTheViewByWhatItTravels) {
  // Grabbed near its far corner, well away from the view's own part.
  const QPoint Grab(Frame().Left() + 6, Frame().Top() + 6);
  Drag(Grab, Grab + QPoint(30, 24));
  EXPECT_EQ(Frame().Left(), -3 + 30);
  EXPECT_EQ(Frame().Top(), -4 + 24);
  EXPECT_NEAR(View().HorizOffsetFloat(), -30 * 160000.0 / 300, 1e-6);
  EXPECT_NEAR(View().VertOffsetFloat(), -24 * 200000.0 / 240, 1e-6);
  // Back past the map's corner: the view's part stops at the corner, the
  // frame still around it.
  const QPoint Again(Frame().Left() + 4, Frame().Top() + 4);
  Drag(Again, Again - QPoint(100, 100));
  EXPECT_EQ(Frame().Left(), -3);
  EXPECT_EQ(Frame().Top(), -4);
  EXPECT_EQ(View().HorizOffsetFloat(), 0);
  EXPECT_EQ(View().VertOffsetFloat(), 0);
}

TEST_F(SmallestFrame, AClickCentresTheViewsPartOnIt) {
  QTest::mouseClick(Navigator->Widget(), Qt::LeftButton, {}, QPoint(150, 120));
  // The 1 x 0 part starts half its length before the click.
  EXPECT_EQ(Frame().Left() + 3, 150);
  EXPECT_EQ(Frame().Top() + 4, 120);
  EXPECT_NEAR(View().HorizOffsetFloat(), -150 * 160000.0 / 300, 1e-6);
}

}  // namespace
}  // namespace kiv
