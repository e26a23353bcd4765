// Moving the selection with the keys in every navigation mode, on an outline
// A (A1, A2 (A2a)), B, C with A and A2 expanded, and on boxes placed by hand.
#include "KeysFixture.h"

namespace kiv::test {
namespace {

// In visible order the outline is A, A1, A2, A2a, B, C; all six show because A and A2 are
// expanded.
class KeyNavigationTest : public KeysTest {
 protected:
  KeyNavigationTest() {
    TTreeNodeShape* A = Tree.AddRoot("A");
    A->AddChild("A1");
    TTreeNodeShape* A2 = A->AddChild("A2");
    A2->AddChild("A2a");
    Tree.AddRoot("B");
    Tree.AddRoot("C");
    A->SetExpanded(true);
    A2->SetExpanded(true);
  }
};

struct TNavCase {
  const char* Name;
  TTreeNavigation Mode;
  // A null From leaves the selection empty before the key is pressed.
  const char* From;  // nothing selected when null
  Qt::Key Key;
  const char* To;
};

class ExplorerKeys : public KeyNavigationTest, public ::testing::WithParamInterface<TNavCase> {};

// Each case sets the mode, selects From (or nothing), presses one key, and expects exactly To
// selected.
TEST_P(ExplorerKeys, SelectTheShapeAnOutlineShowsNext) {
  const TNavCase& C = GetParam();
  Tree.SetNavigation(C.Mode);
  if (C.From) Select({C.From});
  Press(C.Key);
  EXPECT_EQ(SelectedTexts(), std::vector<std::string>{C.To});
}

// PageDown's twenty steps from A pass the last of the six visible shapes and stop at C. Circular
// PageUp from B, fourth of six, goes back 20 mod 6 = 2 steps, past A2a, to A2.
INSTANTIATE_TEST_SUITE_P(
    Modes, ExplorerKeys,
    ::testing::Values(TNavCase{"DownIntoChildren", tnExplorer, "A", Qt::Key_Down, "A1"},
                      TNavCase{"DownToNextBrother", tnExplorer, "A1", Qt::Key_Down, "A2"},
                      TNavCase{"DownClimbsToNextRoot", tnExplorer, "A2a", Qt::Key_Down, "B"},
                      TNavCase{"DownStopsAtTheEnd", tnExplorer, "C", Qt::Key_Down, "C"},
                      TNavCase{"DownWrapsRound", tnCircularExplorer, "C", Qt::Key_Down, "A"},
                      TNavCase{"UpToParent", tnExplorer, "A1", Qt::Key_Up, "A"},
                      TNavCase{"UpToLastVisibleDescendant", tnExplorer, "B", Qt::Key_Up, "A2a"},
                      TNavCase{"UpStopsAtTheStart", tnExplorer, "A", Qt::Key_Up, "A"},
                      TNavCase{"UpWrapsRound", tnCircularExplorer, "A", Qt::Key_Up, "C"},
                      TNavCase{"UpFromNothingTakesTheFirstRoot", tnExplorer, nullptr, Qt::Key_Up, "A"},
                      TNavCase{"HomeTakesTheFirstRoot", tnExplorer, "C", Qt::Key_Home, "A"},
                      TNavCase{"EndTakesTheLastVisibleShape", tnExplorer, "A", Qt::Key_End, "C"},
                      TNavCase{"PageDownGoesTwentySteps", tnExplorer, "A", Qt::Key_PageDown, "C"},
                      TNavCase{"PageUpGoesTwentyStepsRound", tnCircularExplorer, "B", Qt::Key_PageUp, "A2"},
                      TNavCase{"LeftOnALeafStepsBack", tnExplorer, "A1", Qt::Key_Left, "A"},
                      TNavCase{"RightOnALeafStepsForward", tnExplorer, "A1", Qt::Key_Right, "A2"},
                      TNavCase{"NoneKeepsTheSelection", tnNone, "A", Qt::Key_Down, "A"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// The first Left only collapses A2, which hides A2a. The second Left then steps back to the shape
// shown before A2, which is A1.
TEST_F(KeyNavigationTest, LeftCollapsesAnExpandedShapeThenMovesBack) {
  Select({"A2"});
  Press(Qt::Key_Left);
  EXPECT_FALSE(Find("A2")->Expanded());
  EXPECT_EQ(SelectedTexts(), std::vector<std::string>{"A2"});
  Press(Qt::Key_Left);
  EXPECT_EQ(SelectedTexts(), std::vector<std::string>{"A1"});
}

// B has no children, but because its cross always shows, Right expands it in place instead of
// moving on.
TEST_F(KeyNavigationTest, RightExpandsAChildlessShapeThatAlwaysShowsItsCross) {
  Find("B")->SetShowCross(scAlways);
  Select({"B"});
  Press(Qt::Key_Right);
  EXPECT_TRUE(Find("B")->Expanded());
  EXPECT_EQ(SelectedTexts(), std::vector<std::string>{"B"});
}

TEST_F(KeyNavigationTest, ARefusedMoveKeepsTheSelectionAndEveryStepIsAsked) {
  Select({"A"});
  int Asked = 0;
  Tree.OnChanging = [&](TCustomTree*, TTreeNodeShape*, bool& Allow) {
    ++Asked;
    Allow = false;
  };
  // Every move is refused, so A stays selected, yet all twenty steps still run: 20 steps × 2
  // questions each = 40.
  Press(Qt::Key_PageDown);
  EXPECT_EQ(SelectedTexts(), std::vector<std::string>{"A"});
  // Each step asks for A1, then once more for the root after A.
  EXPECT_EQ(Asked, 40);
}

// With one root, circular Up from the root wraps to the last visible shape, its last child R2.
TEST_F(KeysTest, UpOnASingleRootWrapsToItsLastVisibleDescendant) {
  TTreeNodeShape* Root = Tree.AddRoot("R");
  Root->AddChild("R1");
  Root->AddChild("R2");
  Root->SetExpanded(true);
  Tree.SetNavigation(tnCircularExplorer);
  Select({"R"});
  Press(Qt::Key_Up);
  EXPECT_EQ(SelectedTexts(), std::vector<std::string>{"R2"});
}

// M in the middle; R2 is closer than R1 both along the axis and in a
// straight line, R4 only along the axis.
class NearestKeys : public KeysTest, public ::testing::WithParamInterface<TNavCase> {
 protected:
  // M spans (100, 100)-(140, 120). U lies straight above it and L straight to its left.
  NearestKeys() {
    AddBox("M", 100, 100, 140, 120);
    AddBox("R1", 300, 100, 340, 120);
    AddBox("R2", 160, 200, 200, 220);
    AddBox("R4", 130, 280, 170, 300);
    AddBox("U", 100, 30, 140, 50);
    AddBox("L", 0, 100, 40, 120);
    Tree.SetNavigation(tnNearest);
  }
};

TEST_P(NearestKeys, SelectTheClosestShapeInTheKeysDirection) {
  const TNavCase& C = GetParam();
  Select({C.From});
  Press(C.Key);
  EXPECT_EQ(SelectedTexts(), std::vector<std::string>{C.To});
}

// L has nothing to its left, so the selection stays on L. Home is not an arrow key in this mode,
// so M stays selected.
INSTANTIATE_TEST_SUITE_P(Directions, NearestKeys,
                         ::testing::Values(TNavCase{"Right", tnNearest, "M", Qt::Key_Right, "R2"},
                                           TNavCase{"Down", tnNearest, "M", Qt::Key_Down, "R2"},
                                           TNavCase{"Up", tnNearest, "M", Qt::Key_Up, "U"},
                                           TNavCase{"Left", tnNearest, "M", Qt::Key_Left, "L"},
                                           TNavCase{"NothingFurther", tnNearest, "L", Qt::Key_Left, "L"},
                                           TNavCase{"HomeIsNoArrow", tnNearest, "M", Qt::Key_Home, "M"}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

}  // namespace
}  // namespace kiv::test
