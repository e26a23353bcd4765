// The map on screens of device pixel ratios 1 and 2: drawn at the ratio of
// the screen the navigator is on, and again when it moves to another; at
// ratio 2 every one-pixel shape is a crisp block of its own colour, with no
// blended halo that the map at ratio 1 does not have.
#include <gtest/gtest.h>

#include <QImage>
#include <QSet>
#include <QWidget>
#include <memory>

#include "TwoScreens.h"
#include "kiv/canvas/attributes/KivPen.h"
#include "kiv/chart/host/ChartTools.h"
#include "kiv/navigator/TreeNavigator.h"
#include "kiv/tree/Tree.h"
#include "kiv/tree/node/TreeNodeShape.h"

namespace kiv::test {
namespace {

// A 2048 x 2048 diagram of 4 x 4 shapes, one pixel each on the low-quality
// 512 x 512 map, on a navigator of that size with its frame switched off.
constexpr int Grid = 8, Step = 256, Size = 4;

TAlphaColor ColorAt(int I, int J) {
  return 0xFF000000u | TAlphaColor(40 + 25 * I) << 16 | TAlphaColor(40 + 25 * J) << 8 | 0x80u;
}

class NavigatorScreens : public ::testing::Test {
 protected:
  void SetUp() override {
    Tree = std::make_unique<TTree>(nullptr);
    Tree->SetBevelInner(bvNone);
    Tree->SetBevelOuter(bvNone);
    Tree->Page().Border().Hide();
    for (int I = 0; I < Grid; ++I)
      for (int J = 0; J < Grid; ++J) AddShape(Step / 2 + Step * I, Step / 2 + Step * J, ColorAt(I, J));
    // A larger one closes the diagram at 2048 x 2048.
    AddShape(2048 - 16 * Size, 2048 - 16 * Size, ColorAt(0, 0), 16 * Size);
    Navigator = std::make_unique<TTreeNavigator>(nullptr);
    Navigator->SetQuality(nqLow);
    Navigator->Tools().SetActive(false);
    Navigator->Widget()->resize(512, 512);
    Navigator->OnMapRendered = [this](TTreeNavigator*) { ++Rendered; };
  }

  void AddShape(int X, int Y, TAlphaColor Color, int Side = Size) {
    auto* Shape = new TTreeNodeShape(Tree.get());
    Shape->SetX0(X);
    Shape->SetY0(Y);
    Shape->SetX1(X + Side);
    Shape->SetY1(Y + Side);
    Shape->SetColor(Color);
    Shape->Border().Hide();
    Shape->SetImageIndex(tiNone);
    Shape->SetTree(Tree.get());
  }

  const QImage& Map() const { return Navigator->BackImage().Image(); }

  std::unique_ptr<TTree> Tree;
  std::unique_ptr<TTreeNavigator> Navigator;
  int Rendered = 0;
};

TEST_F(NavigatorScreens, TheMapFollowsTheRatioOfTheScreenAndKeepsItsDotsCrisp) {
  MoveToScreen(*Navigator->Widget(), "one");
  Navigator->SetTree(Tree.get());
  ASSERT_EQ(Navigator->TotalSize(), (TKivSize{2048, 2048}));
  EXPECT_EQ(Map().size(), QSize(512, 512));
  EXPECT_EQ(Map().devicePixelRatio(), 1);
  const QImage AtOne = Shown(*Navigator->Widget());
  QSet<QRgb> ColorsAtOne;
  for (int Y = 0; Y < AtOne.height(); ++Y)
    for (int X = 0; X < AtOne.width(); ++X) ColorsAtOne.insert(AtOne.pixel(X, Y));

  MoveToScreen(*Navigator->Widget(), "two");
  EXPECT_EQ(Rendered, 2);
  EXPECT_EQ(Map().size(), QSize(1024, 1024));
  EXPECT_EQ(Map().devicePixelRatio(), 2);
  const QImage AtTwo = Shown(*Navigator->Widget());
  ASSERT_EQ(AtTwo.size(), QSize(1024, 1024));
  int Blended = 0;
  for (int Y = 0; Y < AtTwo.height(); ++Y)
    for (int X = 0; X < AtTwo.width(); ++X) Blended += ColorsAtOne.contains(AtTwo.pixel(X, Y)) ? 0 : 1;
  EXPECT_EQ(Blended, 0);
  // Each shape is the 2 x 2 device pixels of its one logical pixel.
  for (int I = 0; I < Grid; ++I)
    for (int J = 0; J < Grid; ++J) {
      const int X = (Step / 2 + Step * I) / 2, Y = (Step / 2 + Step * J) / 2;
      for (const QPoint Pixel : {QPoint(X, Y), QPoint(X + 1, Y), QPoint(X, Y + 1), QPoint(X + 1, Y + 1)})
        EXPECT_EQ(AtTwo.pixel(Pixel), ColorAt(I, J)) << I << ", " << J;
      EXPECT_NE(AtTwo.pixel(X + 2, Y), ColorAt(I, J)) << I << ", " << J;
    }

  MoveToScreen(*Navigator->Widget(), "one");
  EXPECT_EQ(Rendered, 3);
  EXPECT_EQ(Map().devicePixelRatio(), 1);
  EXPECT_TRUE(Shown(*Navigator->Widget()) == AtOne);
}

// Bound while on the screen of ratio 2, the first map is drawn at ratio 2.
TEST_F(NavigatorScreens, TheFirstMapHasTheRatioOfTheScreen) {
  MoveToScreen(*Navigator->Widget(), "two");
  Navigator->SetTree(Tree.get());
  EXPECT_EQ(Rendered, 1);
  EXPECT_EQ(Map().size(), QSize(1024, 1024));
  EXPECT_EQ(Map().devicePixelRatio(), 2);
}

// The live map at ratio 2 redraws a moved shape's areas as a full render at
// ratio 2 draws them.
TEST_F(NavigatorScreens, TheLiveMapAtRatioTwoShowsWhatAFullRenderShows) {
  MoveToScreen(*Navigator->Widget(), "two");
  Navigator->SetTree(Tree.get());
  Navigator->SetAutoRefresh(true);
  int Updated = 0;
  Navigator->OnMapUpdated = [&](TTreeNavigator*) { ++Updated; };
  const QImage Before = Map().copy();
  TTreeNodeShape* Moved = Tree->Shapes()[9];
  Moved->SetLeft(Moved->X0() + 70);
  Moved->SetTop(Moved->Y0() + 30);
  Navigator->UpdateMap();
  ASSERT_EQ(Updated, 1);
  EXPECT_EQ(Rendered, 1);
  const QImage Redrawn = Map().copy();
  EXPECT_FALSE(Redrawn == Before);
  Navigator->RefreshTreeMap();
  EXPECT_TRUE(Redrawn == Map());
}

}  // namespace
}  // namespace kiv::test
