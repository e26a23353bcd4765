// The tree draws its bevels once, after the diagram, where drawing them before
// it as well would only set the same pixels again: both ways give one image.
#include "PaintFixture.h"

namespace kiv::test {
namespace {

// A tree that also draws the bevels with the background, as the panel does.
class TTreeBevelsTwice : public TTree {
 public:
  using TTree::TTree;

 protected:
  bool BevelsRedrawnOver() const override { return false; }
};

struct TBevelCase {
  TPanelBevel Outer;
  TPanelBevel Inner;
  int BevelWidth;
  int BorderWidth;
  TAlphaColor Color;
  int BorderRound;
  bool Border;
};

// Shapes running under the frame on every side, a grid and a bordered
// shape, so that the diagram draws where the bevels go.
void Build(TTree& Tree, const TBevelCase& Case) {
  PrepareTree(Tree);
  Tree.SetBevelOuter(Case.Outer);
  Tree.SetBevelInner(Case.Inner);
  Tree.SetBevelWidth(Case.BevelWidth);
  Tree.SetBorderWidth(Case.BorderWidth);
  Tree.SetColor(Case.Color);
  Tree.SetBorderRound(Case.BorderRound);
  Tree.Border().SetVisible(Case.Border);
  Tree.Grid().SetVisible(true);
  AddBox(Tree, -10, -10, 60, 40, clRed);
  AddBox(Tree, 150, 80, 230, 140, clBlue);
  TTreeNodeShape* Framed = AddBox(Tree, 80, -5, 120, 130, clGreen);
  Framed->Border().SetVisible(true);
  Framed->Border().SetWidth(3);
}

class BevelPassTest : public ::testing::TestWithParam<TBevelCase> {};

TEST_P(BevelPassTest, OnePassGivesThePixelsOfTwo) {
  TTree Once(nullptr);
  Build(Once, GetParam());
  TTreeBevelsTwice Twice(nullptr);
  Build(Twice, GetParam());
  EXPECT_TRUE(Render(Once) == Render(Twice));
  // A second paint of the same trees stays alike.
  EXPECT_TRUE(Render(Once) == Render(Twice));
}

INSTANTIATE_TEST_SUITE_P(
    Bevels, BevelPassTest,
    ::testing::Values(TBevelCase{bvRaised, bvNone, 1, 0, clWhite, 0, false},
                      TBevelCase{bvLowered, bvLowered, 1, 0, clWhite, 0, false},
                      TBevelCase{bvRaised, bvLowered, 3, 2, 0xFFE0E0FF, 0, true},
                      // A translucent colour in the frame between the bevels blends: drawn twice it darkens.
                      TBevelCase{bvLowered, bvRaised, 2, 3, 0x80FF8000, 0, false},
                      // Round corners are antialiased strokes: drawn twice they darken their edges.
                      TBevelCase{bvRaised, bvRaised, 2, 0, clWhite, 12, true},
                      TBevelCase{bvNone, bvNone, 1, 4, clWhite, 0, true}));

}  // namespace
}  // namespace kiv::test
