// The mouse passing over the tree: enter and leave events of overlapping
// shapes, cursors over shapes, handles and connections, and hints.
#include "InputFixture.h"
#include "kiv/tree/connection/TreeConnection.h"

namespace kiv::test {
namespace {

// Under spans (20, 20)-(120, 80) and Over spans (60, 40)-(160, 100), so the two overlap over (60,
// 40)-(120, 80).
class HoverTest : public InputTest {
 protected:
  HoverTest() {
    Under = Logged(AddBox(20, 20, 120, 80), "under");
    Over = Logged(AddBox(60, 40, 160, 100), "over");
    Paint();
  }

  // Attaches enter and leave handlers that append to Log with the given name, and returns the
  // shape so it can be used straight from AddBox.
  TTreeNodeShape* Logged(TTreeNodeShape* S, const std::string& Name) {
    S->OnMouseEnter = [this, Name](TTreeNodeShape*, TShiftState, int, int) {
      Log.push_back("enter " + Name);
    };
    S->OnMouseLeave = [this, Name](TTreeNodeShape*, TShiftState, int, int) {
      Log.push_back("leave " + Name);
    };
    return S;
  }

  TTreeNodeShape* Under;
  TTreeNodeShape* Over;
};

TEST_F(HoverTest, OverlappingShapesAreAllEnteredAndLeftOnce) {
  Mouse.MoveWithoutButtons({40, 30});
  Mouse.MoveWithoutButtons({90, 60});
  Mouse.MoveWithoutButtons({91, 61});
  Mouse.MoveWithoutButtons({150, 90});
  Mouse.MoveWithoutButtons({300, 250});
  // (40, 30) is in Under only; (90, 60) is in both; (91, 61) is still in both and must log
  // nothing; (150, 90) is in Over only; (300, 250) is in neither.
  EXPECT_EQ(Log, (std::vector<std::string>{"enter under", "enter over", "leave under", "leave over"}));
}

TEST_F(HoverTest, AShapeShowsItsCursorAndTheBackgroundTheOriginal) {
  Over->SetCursor(crHandPoint);
  Mouse.MoveWithoutButtons({150, 90});
  EXPECT_EQ(Tree->Cursor(), crHandPoint);
  Mouse.MoveWithoutButtons({300, 250});
  EXPECT_EQ(Tree->Cursor(), Tree->OriginalCursor());
}

TEST_F(HoverTest, AHandleShowsItsSizingCursorWhileDesigning) {
  Tree->SetDesigning(true);
  Over->SetSelected(true);
  // (60, 40) is Over's top-left corner, where the selected shape's corner handle sits.
  Mouse.MoveWithoutButtons({60, 40});
  EXPECT_EQ(Tree->Cursor(), crSizeNWSE);
  // (110, 100) is the middle of Over's bottom edge: (60 + 160) / 2 = 110.
  Mouse.MoveWithoutButtons({110, 100});
  EXPECT_EQ(Tree->Cursor(), crSizeNS);
}

TEST_F(HoverTest, AConnectionShowsTheHandWhenItCanBeClicked) {
  TTreeConnection* Link = Under->AddConnection(Over);
  Link->SetStyle(csLine);
  // Moving Over to x 260-300 separates it from Under, leaving a clear line between them.
  Over->SetX0(260);
  Over->SetX1(300);
  Paint();
  Tree->SetDesigning(true);
  // An OnClickConnection handler makes the connection clickable, which is what shows the hand.
  Tree->OnClickConnection = [](TTreeConnection*, TMouseButton, TShiftState, int, int) {};
  const TConnectionPoint& A = Link->Points()[0];
  const TConnectionPoint& B = Link->Points()[1];
  Mouse.MoveWithoutButtons(QPointF((A.X + B.X) / 2, (A.Y + B.Y) / 2));
  EXPECT_EQ(Tree->Cursor(), crHandPoint);
}

TEST_F(HoverTest, AShapePartlyOutOfViewHintsItsText) {
  // Edge runs to x = 450, past the 400-pixel view, so it is only partly in view.
  TTreeNodeShape* Edge = AddBox(350, 200, 450, 240);
  Edge->SetSimpleText("cut off");
  Over->SetSimpleText("in view");
  Paint();
  Mouse.MoveWithoutButtons({380, 220});
  EXPECT_EQ(Tree->Hint(), "cut off");
  EXPECT_TRUE(Tree->ShowHint());
  // Over lies fully inside the view, so it gives no hint even though it has text.
  Mouse.MoveWithoutButtons({150, 90});
  EXPECT_EQ(Tree->Hint(), "");
}

}  // namespace
}  // namespace kiv::test
