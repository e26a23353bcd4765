// Moving and resizing the selected shapes with the keys in designing mode.
#include "KeysFixture.h"

namespace kiv::test {
namespace {

struct TDesignCase {
  const char* Name;
  Qt::Key Key;
  Qt::KeyboardModifiers Modifiers;
  TRect Shape;  // X0, Y0, X1, Y1 afterwards
  TRect Child;
};

// A shape at (50, 40, 90, 60) with a child placed by hand at (100, 80).
class DesignKeys : public KeysTest, public ::testing::WithParamInterface<TDesignCase> {
 protected:
  DesignKeys() {
    Shape = AddBox("S", 50, 40, 90, 60);
    Child = Tree.Add(100, 80, "C", Shape);
    // Auto sizing is off, so the hand-set corner gives the child the fixed rectangle (100, 80,
    // 120, 90) that the cases compare.
    Child->SetAutoSize(false);
    Child->SetX1(120);
    Child->SetY1(90);
    Tree.SetDesigning(true);
    Select({"S"});
  }

  static TRect RectOf(const TTreeNodeShape* S) { return {S->X0(), S->Y0(), S->X1(), S->Y1()}; }

  TTreeNodeShape* Shape;
  TTreeNodeShape* Child;
};

TEST_P(DesignKeys, MoveOrResizeTheSelection) {
  const TDesignCase& C = GetParam();
  Press(C.Key, C.Modifiers);
  EXPECT_EQ(RectOf(Shape), C.Shape);
  EXPECT_EQ(RectOf(Child), C.Child);
  EXPECT_EQ(SelectedTexts(), std::vector<std::string>{"S"});
}

// The child's rectangle as the fixture sets it, for cases that must not touch the child.
constexpr TRect Still{100, 80, 120, 90};

// Ctrl moves by 1 and Ctrl+Shift by 10. PageDown moves down like Down. Ctrl+Alt moves the child as
// well. Shift moves only the right or bottom edge. A plain arrow changes neither rectangle.
INSTANTIATE_TEST_SUITE_P(
    Keys, DesignKeys,
    ::testing::Values(
        TDesignCase{"CtrlRightMovesOne", Qt::Key_Right, Qt::ControlModifier, {51, 40, 91, 60}, Still},
        TDesignCase{"CtrlShiftRightMovesTen",
                    Qt::Key_Right,
                    Qt::ControlModifier | Qt::ShiftModifier,
                    {60, 40, 100, 60},
                    Still},
        TDesignCase{"CtrlUpMovesUp", Qt::Key_Up, Qt::ControlModifier, {50, 39, 90, 59}, Still},
        TDesignCase{"CtrlPageDownMovesDown", Qt::Key_PageDown, Qt::ControlModifier, {50, 41, 90, 61}, Still},
        TDesignCase{"CtrlAltTakesTheChildren",
                    Qt::Key_Left,
                    Qt::ControlModifier | Qt::AltModifier,
                    {49, 40, 89, 60},
                    {99, 80, 119, 90}},
        TDesignCase{"ShiftRightWidens", Qt::Key_Right, Qt::ShiftModifier, {50, 40, 91, 60}, Still},
        TDesignCase{"ShiftUpShortens", Qt::Key_Up, Qt::ShiftModifier, {50, 40, 90, 59}, Still},
        TDesignCase{"PlainRightNavigates", Qt::Key_Right, Qt::NoModifier, {50, 40, 90, 60}, Still}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(KeysTest, KeyMovesStopAtTheOriginWithoutNegativeCoordinates) {
  TTreeNodeShape* Shape = AddBox("S", 5, 3, 45, 23);
  Tree.SetDesigning(true);
  Select({"S"});
  // Moving by 10 from (5, 3) would give (-5, -7), but each coordinate stops at 0.
  Press(Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
  Press(Qt::Key_Up, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Shape->X0(), 0);
  EXPECT_EQ(Shape->Y0(), 0);
  Tree.SetNegativeCoordinates(true);
  // Once negative coordinates are allowed, the same press moves X0 from 0 to -10.
  Press(Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Shape->X0(), -10);
}

TEST_F(KeysTest, KeyMovesGoThroughTheMovingEvent) {
  TTreeNodeShape* Shape = AddBox("S", 50, 40, 90, 60);
  Tree.SetDesigning(true);
  Select({"S"});
  // Ctrl+Right asks for (1, 0). The handler turns it into (3, 0), so X0 goes from 50 to 53.
  Tree.OnMovingShape = [](TTreeNodeShape*, int& DX, int& DY) {
    DX *= 3;
    DY = 0;
  };
  Press(Qt::Key_Right, Qt::ControlModifier);
  EXPECT_EQ(Shape->X0(), 53);
  EXPECT_EQ(Shape->Y0(), 40);
}

TEST_F(KeysTest, OutsideDesigningModifiedArrowsNavigate) {
  Tree.AddRoot("A");
  Tree.AddRoot("B");
  Select({"A"});
  // Outside designing, Ctrl+Down moves the selection to the next root and does not move the shape.
  Press(Qt::Key_Down, Qt::ControlModifier);
  EXPECT_EQ(SelectedTexts(), std::vector<std::string>{"B"});
}

}  // namespace
}  // namespace kiv::test
