// The random diagram: the draw order seen through a replayed seed,
// sizes, styles, colours, text, connections and refilling.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "kiv/canvas/attributes/KivFont.h"
#include "kiv/canvas/attributes/KivPen.h"
#include "kiv/platform/KivMath.h"
#include "kiv/tree/Tree.h"
#include "kiv/tree/connection/TreeConnection.h"
#include "kiv/tree/node/TreeNodeShape.h"
#include "platform/KivRandom.h"
#include "random/RandomTree.h"

namespace kiv::test {
namespace {

// One seed shared by the tests that replay draws or compare two fills.
constexpr std::uint64_t Seed = 20240607;

class RandomTreeTest : public ::testing::Test {
 protected:
  // The width defaults to 1600; NarrowRandomTreeTest passes 200. The tree's width sets the upper
  // limit of shape widths, 1600 x 0.25 giving 400.
  explicit RandomTreeTest(float Width = 1600) { Tree->SetBounds(0, 0, Width, 600); }

  std::unique_ptr<TTree> Tree = std::make_unique<TTree>(nullptr);
};

// The draws are replayed in the order the fill takes them: left, top, width, height, style, blue,
// green, red, then the next shape's left. Any change to that order shifts every later value.
TEST_F(RandomTreeTest, TheFirstShapeTakesTheDrawsInTheirOrder) {
  // The same seed replayed draw by draw.
  RandSeed(Seed);
  const int Left = Random(16000);
  const int Top = Random(20000);
  const int Width = std::max(Random(400), 60);  // 1600 x 0.25
  // Height is half the width plus up to a twelfth more, and never less than 60.
  const int Height = std::max(Width / 2 + Random(Width / 12), 60);
  const int StyleDraw = Random(10);
  const int Blue = Random(255), Green = Random(255), Red = Random(255);
  const int NextLeft = Random(16000);

  RandSeed(Seed);
  FillRandomTree(*Tree);
  const TTreeNodeShape* First = Tree->GetShape(0);
  EXPECT_EQ(First->Left(), Left);
  EXPECT_EQ(First->Top(), Top);
  EXPECT_EQ(First->Width(), Width);
  EXPECT_EQ(First->Height(), Height);
  // Style draws 0 to 4 give a rectangle, 5 to 7 a circle and 8 to 9 a diamond.
  EXPECT_EQ(First->Style(), StyleDraw < 5 ? tssRectangle : StyleDraw < 8 ? tssCircle : tssDiamond);
  // The channels are drawn blue first, but red is packed highest, with full alpha.
  EXPECT_EQ(First->Color(),
            0xFF000000u | TAlphaColor(Red) << 16 | TAlphaColor(Green) << 8 | TAlphaColor(Blue));
  EXPECT_EQ(First->FontIfAny()->Color(), TextColorForFill(First->Color()));
  // The font size is a fifth of the shape's smaller side, rounded half to even.
  EXPECT_FLOAT_EQ(First->FontIfAny()->Size(), float(Round(0.2 * std::min(Width, Height))));
  EXPECT_EQ(First->ImageIndex(), tiNone);
  EXPECT_EQ(First->SimpleText(), "0");
  EXPECT_EQ(Tree->GetShape(1)->Left(), NextLeft);
}

// The default fill gives 4000 shapes and no connections, so every shape is a root.
TEST_F(RandomTreeTest, EveryShapeFollowsTheRules) {
  RandSeed(Seed);
  FillRandomTree(*Tree);
  ASSERT_EQ(Tree->Shapes().Count(), 4000);
  EXPECT_EQ(Tree->Connections().Count(), 0);
  EXPECT_EQ(Tree->Roots().Count(), 4000);
  int Styles[3] = {};
  for (int I = 0; I < 4000; ++I) {
    const TTreeNodeShape* S = Tree->GetShape(I);
    ASSERT_EQ(S->SimpleText(), QString::number(I));
    ASSERT_TRUE(S->Left() >= 0 && S->Left() < 16000 && S->Top() >= 0 && S->Top() < 20000) << I;
    ASSERT_TRUE(S->Width() >= 60 && S->Width() < 400) << I;
    // Random(Width / 12) is at most Width / 12 - 1, so that is the bound on the height's extra
    // part, with the floor of 60 applied.
    ASSERT_TRUE(S->Height() >= 60 && S->Height() <= std::max(S->Width() / 2 + S->Width() / 12 - 1, 60)) << I;
    // Across all shapes the font also has a floor of 8 before rounding.
    ASSERT_EQ(S->FontIfAny()->Size(), Round(std::max(0.2 * std::min(S->Width(), S->Height()), 8.0))) << I;
    ASSERT_EQ(S->FontIfAny()->Color(), TextColorForFill(S->Color())) << I;
    ASSERT_EQ(S->Color() >> 24, 0xFFu);
    ++Styles[S->Style() == tssRectangle ? 0 : S->Style() == tssCircle ? 1 : 2];
  }
  // Half rectangles, three tenths circles, a fifth diamonds.
  EXPECT_NEAR(Styles[0], 2000, 150);
  EXPECT_NEAR(Styles[1], 1200, 150);
  EXPECT_NEAR(Styles[2], 800, 150);
}

// The text turns black once the largest plus the smallest channel reaches 273, that is, once their
// mean passes 136. At 272 the mean is 136, and that stays white.
TEST(RandomTreeTextColor, BlackStartsWhereLargestPlusSmallestReaches273) {
  struct Case {
    TAlphaColor Fill;
    TAlphaColor Text;
  };
  const Case Cases[] = {
      {0xFF888888, 0xFFFFFFFF},                            // 136 + 136 = 272: lightness 128.5 rounds to 128
      {0xFF898888, 0xFF000000},                            // 137 + 136 = 273
      {0xFF000000, 0xFFFFFFFF}, {0xFFFE00FE, 0xFFFFFFFF},  // 254 + 0
      {0xFFFEFE13, 0xFF000000},                            // 254 + 19
      {0xFF12FE00, 0xFFFFFFFF},
  };
  for (const Case& C : Cases) EXPECT_EQ(TextColorForFill(C.Fill), C.Text) << std::hex << C.Fill;
}

class NarrowRandomTreeTest : public RandomTreeTest {
 protected:
  NarrowRandomTreeTest() : RandomTreeTest(200) {}
};

// With width 200 the width limit is 50, so the floor gives 60. The height is then max(30 +
// Random(5), 60) = 60, and the font is Round(0.2 x 60) = 12. No seed is set, since every draw
// leads to the same result.
TEST_F(NarrowRandomTreeTest, ANarrowTreeGivesSixtyBySixtyShapesWithFontTwelve) {
  FillRandomTree(*Tree);
  for (int I = 0; I < Tree->Shapes().Count(); ++I) {
    const TTreeNodeShape* S = Tree->GetShape(I);
    ASSERT_EQ(S->Width(), 60) << I;
    ASSERT_EQ(S->Height(), 60) << I;
    ASSERT_EQ(S->FontIfAny()->Size(), 12) << I;
  }
}

// With this seed and the connection option, the fill adds 666 connections, all using the global
// format checked below.
TEST_F(RandomTreeTest, TheOptionAddsStraightConnectionsToNearShapes) {
  RandSeed(Seed);
  FillRandomTree(*Tree, {.RandomConnections = true});
  ASSERT_EQ(Tree->Connections().Count(), 666);
  const TTreeConnection& Format = Tree->GlobalFormat().Connection();
  // const_cast is needed because ArrowTo and Border are reached only through a non-const
  // connection.
  EXPECT_EQ(const_cast<TTreeConnection&>(Format).ArrowTo().Size(), 12);
  EXPECT_FLOAT_EQ(const_cast<TTreeConnection&>(Format).Border().Width(), 2);
  EXPECT_EQ(const_cast<TTreeConnection&>(Format).Border().Color(), 0xFF000000u);
  // The target is the first other shape in list order closer than 800, when
  // there is one.
  const auto FirstNear = [&](const TTreeNodeShape* From) -> const TTreeNodeShape* {
    for (int I = 0; I < Tree->Shapes().Count(); ++I) {
      const TTreeNodeShape* S = Tree->GetShape(I);
      if (S != From && std::abs(S->Left() - From->Left()) + std::abs(S->Top() - From->Top()) < 800) return S;
    }
    return nullptr;
  };
  for (int I = 0; I < 666; ++I) {
    TTreeConnection* C = Tree->Connections()[I];
    ASSERT_EQ(C->Style(), csLine);
    ASSERT_NE(C->FromShape(), nullptr);
    ASSERT_NE(C->ToShape(), nullptr);
    // When no shape is near, the target was picked at random, so only its existence is checked
    // above.
    if (const TTreeNodeShape* Near = FirstNear(C->FromShape())) {
      ASSERT_EQ(C->ToShape(), Near) << I;
    }
  }
  // Every connection counts at its target, repeated pairs and loops included.
  int Links = 0;
  // Each connection adds one parent to its target, so the parents summed over all shapes equal the
  // connection count.
  for (int I = 0; I < Tree->Shapes().Count(); ++I) Links += Tree->GetShape(I)->Parents().Count();
  EXPECT_EQ(Links, 666);
}

// Near means |dx| + |dy| strictly below 800, found by scanning shapes in list order. 400 + 399 =
// 799 counts, 800 + 0 does not, and (10, 10) is nearer but comes later in the list.
TEST_F(RandomTreeTest, FindNearShapeTakesTheFirstCloseShapeInListOrder) {
  auto Place = [&](int X, int Y) { return Tree->Add(X, Y, "", nullptr); };
  TTreeNodeShape* Far = Place(5000, 5000);
  Place(800, 0);                            // exactly 800 from the origin: not near
  TTreeNodeShape* Near1 = Place(400, 399);  // 799
  Place(10, 10);                            // nearer, but later in the list
  TTreeNodeShape* Origin = Place(0, 0);
  EXPECT_EQ(FindNearShape(Origin), Near1);
  // Nothing near: a random shape, the same draw as Random(count).
  RandSeed(Seed);
  const int Expected = Random(Tree->Shapes().Count());
  RandSeed(Seed);
  EXPECT_EQ(FindNearShape(Far), Tree->GetShape(Expected));
}

// The first fill is unseeded and has connections. A seeded refill must drop them and match a fresh
// seeded tree, which is checked on every 97th shape.
TEST_F(RandomTreeTest, FillingAgainLeavesOnlyTheSecondSet) {
  FillRandomTree(*Tree, {.RandomConnections = true});
  RandSeed(Seed);
  FillRandomTree(*Tree);
  EXPECT_EQ(Tree->Shapes().Count(), 4000);
  EXPECT_EQ(Tree->Connections().Count(), 0);
  EXPECT_EQ(Tree->GetShape(0)->SimpleText(), "0");
  TTree Fresh(nullptr);
  Fresh.SetBounds(0, 0, 1600, 600);
  RandSeed(Seed);
  FillRandomTree(Fresh);
  for (int I = 0; I < 4000; I += 97) {
    EXPECT_EQ(Tree->GetShape(I)->Left(), Fresh.GetShape(I)->Left()) << I;
    EXPECT_EQ(Tree->GetShape(I)->Color(), Fresh.GetShape(I)->Color()) << I;
  }
}

TEST_F(RandomTreeTest, FewerShapesSpreadOverAProportionallySmallerArea) {
  // 40 is a hundredth of the default 4000, so each side shrinks by its square root: from 16000 x
  // 20000 down to 1600 x 2000.
  FillRandomTree(*Tree, 40);  // a tenth of the side: 1600 x 2000
  ASSERT_EQ(Tree->Shapes().Count(), 40);
  for (int I = 0; I < 40; ++I) {
    EXPECT_LT(Tree->GetShape(I)->Left(), 1600);
    EXPECT_LT(Tree->GetShape(I)->Top(), 2000);
  }
}

}  // namespace
}  // namespace kiv::test
