// The automatic size of a node: its text plus margins and border, larger for
// styles with less room inside, measured at 100 % zoom.
#include <gtest/gtest.h>

#include "ElementsFixture.h"
#include "kiv/canvas/attributes/KivFont.h"
#include "kiv/canvas/attributes/KivPen.h"
#include "kiv/canvas/contract/Canvas3D.h"
#include "kiv/canvas/contract/View3DOptions.h"
#include "kiv/tree/element/TreeStrings.h"

namespace kiv::test {
namespace {

// Measures with the tree's canvas in the global font, which a node uses while it has no font of
// its own, so the expected sizes match what the node measures.
class NodeAutoSizeTest : public ElementsTest {
 protected:
  // Assigns the global font before each measurement so a font set on the canvas earlier cannot
  // change the result.
  int TextWidth(const QString& S) {
    Tree->Canvas().AssignFont(Tree->GlobalFormat().Font());
    return Tree->Canvas().TextWidth(S);
  }
  // One line's height, taken as the text height of "W".
  int LineHeight() {
    Tree->Canvas().AssignFont(Tree->GlobalFormat().Font());
    return Tree->Canvas().TextHeight("W");
  }
};

TEST_F(NodeAutoSizeTest, AnEmptyNodeIsItsMarginsAndBorderWideAndOneLineHigh) {
  TTreeNodeShape* Node = Fixed(10, 20);
  // Worked numbers: margins of 3 on each side plus a border of width 1 on each side give 8 across.
  // Down, only one border width is added to the single line.
  EXPECT_EQ(Node->Width(), 2 * 3 + 2);
  EXPECT_EQ(Node->Height(), LineHeight() + 1);
  // Auto-sizing moves only the far edges, so X0 stays where Fixed put it.
  EXPECT_EQ(Node->X0(), 10);
}

TEST_F(NodeAutoSizeTest, TheWidestLineAndTheLineCountGiveTheSize) {
  TTreeNodeShape* Node = Fixed(0, 0);
  Node->Text().SetLines({"short", "a longer line", "mid"});
  // The width follows the widest line, "a longer line", and the height counts all three lines plus
  // one border width.
  EXPECT_EQ(Node->Width(), TextWidth("a longer line") + 6 + 2);
  EXPECT_EQ(Node->Height(), 3 * LineHeight() + 1);
}

TEST_F(NodeAutoSizeTest, NarrowStylesAddTheTextAreaOnceMore) {
  // For each of these styles the width grows by a second text width plus margins, and the height
  // grows by a second line plus border.
  for (TTreeShapeStyle Style :
       {tssCircle, tssDiamond, tssTriangleTop, tssTriangleBottom, tssTriangleLeft, tssTriangleRight}) {
    TTreeNodeShape* Plain = Fixed(0, 0, "Hello");
    TTreeNodeShape* Narrow = Fixed(0, 0, "Hello");
    Narrow->SetStyle(Style);
    EXPECT_EQ(Narrow->Width() - Plain->Width(), TextWidth("Hello") + 6) << int(Style);
    EXPECT_EQ(Narrow->Height() - Plain->Height(), LineHeight() + 1) << int(Style);
  }
  // A round rectangle is not among them: its width is the plain TextWidth + 6 + 2.
  TTreeNodeShape* Round = Fixed(0, 0, "Hello");
  Round->SetStyle(tssRoundRectangle);
  EXPECT_EQ(Round->Width(), TextWidth("Hello") + 8);
}

TEST_F(NodeAutoSizeTest, TheBorderWidthCountsTwiceAcrossAndOnceDown) {
  TTreeNodeShape* Node = Fixed(0, 0, "Hi");
  // With border width 3, across adds 2 × 3 = 6 and down adds 3, which is 2 more than the default
  // width of 1.
  Node->Border().SetWidth(3);
  EXPECT_EQ(Node->Width(), TextWidth("Hi") + 6 + 6);
  EXPECT_EQ(Node->Height(), LineHeight() + 1 + 2);
  // A hidden border adds nothing in either direction, which leaves only the margins.
  Node->Border().SetVisible(false);
  EXPECT_EQ(Node->Width(), TextWidth("Hi") + 6);
  EXPECT_EQ(Node->Height(), LineHeight() + 1);
}

TEST_F(NodeAutoSizeTest, ChangesOfTextOrGlobalFontMeasureAgain) {
  TTreeNodeShape* Node = Fixed(0, 0, "a");
  const int Narrow = Node->Width();
  Node->SetSimpleText("a wide text");
  EXPECT_GT(Node->Width(), Narrow);
  const int Before = Node->Height();
  // Tripling the global font size makes AutoSized report false, and the next Height read measures
  // again with the larger font.
  Tree->GlobalFormat().Font().SetSize(Tree->GlobalFormat().Font().Size() * 3);
  EXPECT_FALSE(Node->AutoSized());
  EXPECT_GT(Node->Height(), Before);
}

TEST_F(NodeAutoSizeTest, TheSizeStaysInDiagramUnitsWhenTheViewZooms) {
  TTreeNodeShape* Node = Fixed(0, 0, "zoom me");
  const int Width = Node->Width();
  const int Height = Node->Height();
  // Even after InvalidateSize forces a new measurement under zoom 250, the width and height stay
  // the same.
  Tree->View3DOptions().SetZoom(250);
  Node->InvalidateSize();
  EXPECT_EQ(Node->Width(), Width);
  EXPECT_EQ(Node->Height(), Height);
}

TEST_F(NodeAutoSizeTest, SwitchingAutoSizeBackOnMeasuresAgain) {
  // Box writes X1 and Y1, which switches auto-size off. The new text therefore keeps width 200
  // until auto-size is switched on again; after that the width is TextWidth("x") + 6 + 2.
  TTreeNodeShape* Node = Box(0, 0, 200, 100);
  Node->SetSimpleText("x");
  EXPECT_EQ(Node->Width(), 200);
  Node->SetAutoSize(true);
  EXPECT_EQ(Node->Width(), TextWidth("x") + 8);
}

TEST_F(NodeAutoSizeTest, AVeryLongOrMultiLineTextIsMeasuredWithoutTrouble) {
  // A single line of 20000 characters must still be measured, and its width comes out above 20000.
  TTreeNodeShape* Node = Fixed(0, 0, QString(20000, u'W'));
  EXPECT_GT(Node->Width(), 20000);
  // CR LF, LF and a lone CR each end a line, so four lines result.
  Node->Text().SetText("one\r\ntwo\nthree\rfour");
  EXPECT_EQ(Node->TextLineCount(), 4);
  EXPECT_EQ(Node->Height(), 4 * LineHeight() + 1);
}

// Lines enough to pass int under the largest font, on a node at the largest
// position: its side stops at 2^28 pixels, so the rectangle and the layout's
// sums over it stay inside int.
TEST_F(NodeAutoSizeTest, ATextTallerThanAnyDiagramStopsAtTheLargestSide) {
  constexpr int Largest = 1 << 28;
  // Y0 at 2^28 plus a height capped at 2^28 gives Y1 = 2^29, which is still inside int.
  TTreeNodeShape* Node = Fixed(0, Largest);
  Node->Font().SetSize(4096);
  Node->Text().SetLines(QStringList(400000, QStringLiteral("x")));
  EXPECT_EQ(Node->Height(), Largest);
  EXPECT_EQ(Node->Y1(), 2 * Largest);
  // Only the height is capped; the width stays that of the single character "x" plus margins and
  // border.
  EXPECT_LT(Node->Width(), 10000);
}

}  // namespace
}  // namespace kiv::test
