// A map that keeps the diagram's proportions: where it lies in navigators
// and diagrams of extreme shapes, what the navigator shows around it, and the
// frame, drags and clicks converting through that placement.
#include <QTest>
#include <algorithm>
#include <ostream>
#include <string>

#include "NavigatorFixture.h"

namespace kiv {
namespace {

constexpr TAlphaColor Corner = 0xFFC02020;

struct TPlacement {
  const char* Name;
  int DiagramWidth, DiagramHeight;
  int NavigatorWidth, NavigatorHeight;
  TRectF Expected;
};

// The map as large as fits and centred; a small diagram at its own size.
const TPlacement Placements[] = {
    {"one row", 4000, 100, 300, 240, {0, 116, 300, 124}},
    {"one column", 100, 4000, 300, 240, {147, 0, 153, 240}},
    {"a wide navigator", 1600, 2000, 600, 60, {276, 0, 324, 60}},
    {"a tall navigator", 1600, 2000, 60, 600, {0, 262, 60, 337}},
    {"a small diagram", 200, 100, 300, 240, {50, 70, 250, 170}},
};

void PrintTo(const TPlacement& P, std::ostream* Out) { *Out << P.Name; }

class NavigatorProportions : public NavigatorFixture, public ::testing::WithParamInterface<TPlacement> {
 protected:
  // Borderless shapes over the quarters at the diagram's top-left and
  // bottom-right corners.
  void Build(const TPlacement& P) {
    Tree->Clear();
    for (TTreeNodeShape* Shape :
         {AddShape(0, 0, P.DiagramWidth / 4, P.DiagramHeight / 4),
          AddShape(P.DiagramWidth * 3 / 4, P.DiagramHeight * 3 / 4, P.DiagramWidth, P.DiagramHeight)}) {
      Shape->SetColor(Corner);
      Shape->Border().Hide();
    }
    Navigator->Widget()->resize(P.NavigatorWidth, P.NavigatorHeight);
    Navigator->SetKeepProportions(true);
    Bind();
  }
};

TEST_P(NavigatorProportions, TheMapKeepsTheDiagramsShapeAndTheFrameFollowsIt) {
  const TPlacement& P = GetParam();
  Build(P);
  const TRectF Map = Navigator->MapArea();
  EXPECT_EQ(Map, P.Expected);
  // The frame of a view at the diagram's origin starts at the map's corner.
  EXPECT_EQ(Frame().Left(), int(Map.Left));
  EXPECT_EQ(Frame().Top(), int(Map.Top));

  // On screen: the corner shapes inside the map's corners, the navigator's
  // own colour beside the map where there is room.
  Frame().SetActive(false);
  const QImage Shown = Navigator->Widget()->grab().toImage();
  const int Across = int(Map.Right - Map.Left) / 8, Down = int(Map.Bottom - Map.Top) / 8;
  EXPECT_EQ(Shown.pixel(int(Map.Left) + Across, int(Map.Top) + Down), Corner);
  EXPECT_EQ(Shown.pixel(int(Map.Right) - 1 - Across, int(Map.Bottom) - 1 - Down), Corner);
  // The margins on either side of the map, halfway out.
  if (Map.Left >= 4) {
    const QRgb Left = Shown.pixel(int(Map.Left) / 2, P.NavigatorHeight / 2);
    EXPECT_NE(Left, Corner);
    EXPECT_EQ(Shown.pixel(P.NavigatorWidth - int(Map.Left) / 2, P.NavigatorHeight / 2), Left);
  }
  if (Map.Top >= 4) {
    const QRgb Top = Shown.pixel(P.NavigatorWidth / 2, int(Map.Top) / 2);
    EXPECT_NE(Top, Corner);
    EXPECT_EQ(Shown.pixel(P.NavigatorWidth / 2, P.NavigatorHeight - int(Map.Top) / 2), Top);
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, NavigatorProportions, ::testing::ValuesIn(Placements), [](const auto& Info) {
  std::string Name = Info.param.Name;
  std::replace(Name.begin(), Name.end(), ' ', '_');
  return Name;
});

using ProportionalNavigator = NavigatorFixture;

// The fixture's 1600 x 2000 diagram in a 300 x 240 navigator: a map of
// 192 x 240 from x = 54.
TEST_F(ProportionalNavigator, DragsAndClicksConvertThroughThePlacement) {
  Navigator->SetKeepProportions(true);
  Bind();
  ASSERT_EQ(Navigator->MapArea(), (TRectF{54, 0, 246, 240}));
  QWidget* Map = Navigator->Widget();
  // A drag of 24 map pixels moves the view by 24 x 1600 / 192 = 200 units.
  const QPoint Grab(Frame().Left() + Frame().Width() / 2, Frame().Top() + Frame().Height() / 2);
  QTest::mousePress(Map, Qt::LeftButton, {}, Grab);
  QTest::mouseMove(Map, Grab + QPoint(24, 0));
  QTest::mouseRelease(Map, Qt::LeftButton, {}, Grab + QPoint(24, 0));
  EXPECT_EQ(View().HorizOffset(), -200);
  EXPECT_EQ(Frame().Left(), 54 + 24);
  // Dragged far to the left, the frame stops at the map's edge, not the
  // navigator's, and the view at the diagram's start.
  const QPoint Again(Frame().Left() + 2, Frame().Top() + 2);
  QTest::mousePress(Map, Qt::LeftButton, {}, Again);
  QTest::mouseMove(Map, Again - QPoint(200, 0));
  QTest::mouseRelease(Map, Qt::LeftButton, {}, Again - QPoint(200, 0));
  EXPECT_EQ(Frame().Left(), 54);
  EXPECT_EQ(View().HorizOffset(), 0);
  // A click in the navigator's margin right of the map puts the frame at the
  // map's far edge.
  QTest::mouseClick(Map, Qt::LeftButton, {}, QPoint(290, 120));
  EXPECT_EQ(Frame().Left() + Frame().Width(), 246);
  EXPECT_EQ(View().HorizOffset(), -(1600 - 400));
}

TEST_F(ProportionalNavigator, OffStretchesTheMapOverTheNavigatorAsBefore) {
  Bind();
  EXPECT_EQ(Navigator->MapArea(), (TRectF{0, 0, 300, 240}));
  Navigator->SetKeepProportions(true);
  EXPECT_EQ(Navigator->BackImage().Mode(), pbmCustom);
  Navigator->SetKeepProportions(false);
  EXPECT_EQ(Navigator->BackImage().Mode(), pbmStretch);
  EXPECT_EQ(Frame().Left(), 0);
  EXPECT_EQ(Frame().Width(), 75);
}

}  // namespace
}  // namespace kiv
