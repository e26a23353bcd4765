// Pixels of small rendered diagrams: shapes, a connection, the grid, the
// page border, cross boxes and the snapping indicator.
#include "PaintFixture.h"
#include "kiv/tree/node/TreeLists.h"

namespace kiv::test {
namespace {

// The first column of every run of columns in row Y tinted by Color (a line
// on a whole coordinate tints the pixels on both sides of it).
std::vector<int> ColumnsOf(const QImage& Image, int Y, TAlphaColor Color) {
  std::vector<int> Result;
  // A column is kept only when it is tinted and the column to its left is not. A line on x 20 that
  // tints 19 and 20 therefore adds just 19, and column 0, having no left neighbour, is kept
  // whenever it is tinted.
  for (int X = 0; X < Image.width(); ++X)
    if (Tinted(Image, X, Y, Color) && (X == 0 || !Tinted(Image, X - 1, Y, Color))) Result.push_back(X);
  return Result;
}

TEST_F(PaintTest, ShapesAndAConnectionAppearWhereTheyAre) {
  // Box A spans x 10 to 50 and box B x 120 to 160, both over y 20 to 40. So (30, 30) and (140, 30)
  // fall inside their fills, and x 85 lies in the empty gap between them.
  TTreeNodeShape* A = AddBox(Tree, 10, 20, 50, 40, clRed);
  TTreeNodeShape* B = AddBox(Tree, 120, 20, 160, 40, clBlue);
  TTreeConnection* Link = A->AddConnection(B);
  // A plain line with no arrow head, so the only ink in the gap is the connection itself, in
  // black.
  Link->SetStyle(csLine);
  Link->ArrowTo().SetStyle(casNone);
  Link->Border().SetColor(clBlack);
  const QImage Image = Render(Tree);
  EXPECT_EQ(PixelAt(Image, 30, 30), clRed);
  EXPECT_EQ(PixelAt(Image, 140, 30), clBlue);
  // The line between the boxes is expected to pass through (85, 30). Row 60 lies below both boxes
  // and off the line, so it stays white.
  EXPECT_TRUE(Shows(Image, 85, 30, clBlack));
  EXPECT_EQ(PixelAt(Image, 85, 60), clWhite);
}

TEST_F(PaintTest, GridLinesAreAnchoredToTheDiagram) {
  Tree.Grid().SetVisible(true);
  Tree.Grid().SetStep(20);
  Tree.Grid().Pen().SetVisible(true);
  Tree.Grid().Pen().SetColor(clBlue);
  // Row 5 lies between the horizontal lines at 0 and 20, so the blue runs in it come from vertical
  // lines.
  const std::vector<int> AtRest = ColumnsOf(Render(Tree), 5, clBlue);
  ASSERT_FALSE(AtRest.empty());
  EXPECT_GE(AtRest.size(), 9u);
  // (X + 1) % 20 is 0 or 1 only when a run starts one column before a multiple of 20 or on it. For
  // example, the line at 40 tints 39 and 40, giving 39, and (39 + 1) % 20 = 0.
  for (int X : AtRest) EXPECT_LE((X + 1) % 20, 1) << X;
  Tree.View3DOptions().SetHorizOffset(7);
  const std::vector<int> Scrolled = ColumnsOf(Render(Tree), 5, clBlue);
  ASSERT_FALSE(Scrolled.empty());
  for (int X : Scrolled) EXPECT_LE((X - 7 + 1) % 20, 1) << X;
}

TEST_F(PaintTest, BigGridLinesFallOnMultiplesOfBigStep) {
  Tree.Grid().SetVisible(true);
  Tree.Grid().SetStep(10);
  // With a step of 10 and a big step of 5, a big line falls every 50 pixels: at 0, 50, 100, 150
  // and 200.
  Tree.Grid().SetBigStep(5);
  Tree.Grid().BigPen().SetVisible(true);
  Tree.Grid().BigPen().SetColor(clRed);
  const std::vector<int> Columns = ColumnsOf(Render(Tree), 5, clRed);
  // The last line, at 200, shows in the image's last column.
  ASSERT_EQ(Columns.size(), 5u);
  // The tolerance of 1 takes a run that starts one column early, such as 49 for the line at 50.
  for (std::size_t I = 0; I < Columns.size(); ++I) EXPECT_NEAR(Columns[I], 50 * int(I), 1);
}

TEST_F(PaintTest, GridDotsUseTheGridColour) {
  Tree.Grid().SetVisible(true);
  // Only the dot colour is set and the grid pens stay hidden as by default, so any red comes from
  // the dots.
  Tree.Grid().SetColor(clRed);
  const QImage Image = Render(Tree);
  int Reddish = 0;
  // Row 30 is a multiple of the default step of 10. A pixel counts as reddish when red is above
  // 200 and green below 200, which takes blended dot edges as well as pure red, but not white.
  for (int X = 0; X < ImageWidth; ++X)
    if (qRed(PixelAt(Image, X, 30)) > 200 && qGreen(PixelAt(Image, X, 30)) < 200) ++Reddish;
  EXPECT_GE(Reddish, 15);
  // Row 35 falls half-way between dot rows, so the pixel there stays white.
  EXPECT_EQ(PixelAt(Image, 5, 35), clWhite);
}

class PageBorderTest : public PaintTest {
 protected:
  PageBorderTest() {
    Tree.Page().SetWidth(150);
    Tree.Page().SetHeight(100);
    Tree.Page().Border().SetColor(clGreen);
    // Designing is on because, as the last test below shows, the page border is otherwise drawn
    // only with Print set.
    Tree.SetDesigning(true);
  }
};

TEST_F(PageBorderTest, UnscrolledShowsOnlyRightAndBottomEdges) {
  const QImage Image = Render(Tree);
  // The page is 150 by 100, so unscrolled its right edge is column 150 and its bottom edge row
  // 100. The left and top edges fall on column and row 0 and are expected not to show one pixel
  // in.
  EXPECT_TRUE(Shows(Image, 150, 50, clGreen));
  EXPECT_TRUE(Shows(Image, 75, 100, clGreen));
  EXPECT_FALSE(Shows(Image, 1, 50, clGreen));
  EXPECT_FALSE(Shows(Image, 75, 1, clGreen));
}

TEST_F(PageBorderTest, ScrolledShowsTheWholeRectangle) {
  // Scrolling by 10 each way moves the page to 10..160 across and 10..110 down, which brings the
  // left and top edges into view.
  Tree.View3DOptions().SetHorizOffset(10);
  Tree.View3DOptions().SetVertOffset(10);
  const QImage Image = Render(Tree);
  EXPECT_TRUE(Shows(Image, 10, 50, clGreen));
  EXPECT_TRUE(Shows(Image, 75, 10, clGreen));
  EXPECT_TRUE(Shows(Image, 160, 50, clGreen));
}

TEST_F(PageBorderTest, NotDrawnOutsideDesigningUnlessPrintIsOn) {
  Tree.SetDesigning(false);
  EXPECT_FALSE(Shows(Render(Tree), 150, 50, clGreen));
  Tree.Page().Border().SetPrint(true);
  EXPECT_TRUE(Shows(Render(Tree), 150, 50, clGreen));
}

class CrossBoxPixelTest : public PaintTest {
 protected:
  CrossBoxPixelTest() {
    Tree.CrossBox().SetVisible(true);
    Tree.CrossBox().SetSize(10);
    Tree.CrossBox().Border().SetColor(clBlue);
    Tree.CrossBox().Border().SetWidth(2);
    Tree.CrossBox().SignPen().SetWidth(2);
    Parent = AddBox(Tree, 60, 40, 120, 80, clWhite);
    // The parent's border is hidden so the only blue is the cross box outline. The child sits far
    // off at 400, 400, clear of the box beside the parent.
    Parent->Border().SetVisible(false);
    AddBox(Tree, 400, 400, 420, 420, clWhite, Parent);
    Parent->SetExpanded(true);
    Render(Tree);
    // The centre is read after a render and truncated to whole pixels in CX and CY for the pixel
    // checks; each test renders again after its own changes.
    Centre = Parent->CalcXYCross(nullptr);
    CX = int(Centre.X);
    CY = int(Centre.Y);
  }

  TTreeNodeShape* Parent = nullptr;
  TPointF Centre;
  int CX = 0;
  int CY = 0;
};

TEST_F(CrossBoxPixelTest, ExpandedCrossBoxShowsAMinus) {
  const QImage Image = Render(Tree);
  // An expanded parent shows a minus: the bar reaches 3 pixels right of the centre and nothing
  // black lies 3 above it. With a size of 10, the blue outline passes 10 pixels left of the
  // centre.
  EXPECT_TRUE(Shows(Image, CX + 3, CY, clBlack));
  EXPECT_FALSE(Shows(Image, CX, CY - 3, clBlack));
  EXPECT_TRUE(Shows(Image, CX - 10, CY, clBlue));
}

TEST_F(CrossBoxPixelTest, CollapsedCrossBoxShowsAPlus) {
  Parent->SetExpanded(false);
  const QImage Image = Render(Tree);
  // Collapsing adds the vertical bar, so black now also shows 3 pixels above the centre.
  EXPECT_TRUE(Shows(Image, CX + 3, CY, clBlack));
  EXPECT_TRUE(Shows(Image, CX, CY - 3, clBlack));
}

TEST_F(CrossBoxPixelTest, TriangleSignDrawsNoBox) {
  Tree.CrossBox().SetSignStyle(cssTriangle);
  const QImage Image = Render(Tree);
  // The triangle style drops the blue outline at 10 left of centre, while the triangle's ink still
  // reaches 4 pixels above the centre.
  EXPECT_FALSE(Shows(Image, CX - 10, CY, clBlue));
  EXPECT_TRUE(Shows(Image, CX, CY - 4, clBlack));
}

TEST_F(PaintTest, SnappingConnectionEndIsCircledInRed) {
  Tree.Connections().SetMagneticHandle(rcLeft);
  // Red is expected 12 pixels right of the marked point but not on it, so the mark is a ring
  // rather than a filled disc.
  Tree.Connections().SetMagneticPos({100, 60});
  const QImage Image = Render(Tree);
  EXPECT_TRUE(Shows(Image, 112, 60, clRed));
  EXPECT_FALSE(Shows(Image, 100, 60, clRed));
}

// A label zoomed out to under 3 pixels is left out; one the canvas keeps at
// its own size (text not zoomed) is still drawn at any zoom.
struct TSmallTextCase {
  const char* Name;
  TCanvasZoomText ZoomText;
  bool Drawn;
};

class SmallTextTest : public PaintTest, public ::testing::WithParamInterface<TSmallTextCase> {};

TEST_P(SmallTextTest, TextUnderThreePixelsIsLeftOut) {
  TTreeNodeShape* Box = AddBox(Tree, 0, 0, 700, 400, clWhite);
  // The box is 700 by 400 with AutoSize off, so its size does not follow the text and stays large
  // at a zoom of 20.
  Box->SetAutoSize(false);
  Box->SetSimpleText(QStringLiteral("WWWWWWWW"));
  Tree.View3DOptions().SetZoomText(GetParam().ZoomText);
  Tree.View3DOptions().SetZoom(20);
  const QImage Image = Render(Tree);
  int Inked = 0;
  // Any pixel darker than grey 200 anywhere in the image counts as ink, so a left-out label passes
  // only when nothing dark is drawn at all.
  for (int Y = 0; Y < ImageHeight; ++Y)
    for (int X = 0; X < ImageWidth; ++X) Inked += qGray(Image.pixel(X, Y)) < 200;
  EXPECT_EQ(Inked > 0, GetParam().Drawn);
}

// The name generator turns each case's Name into the test's suffix, giving Zoomed and NotZoomed.
INSTANTIATE_TEST_SUITE_P(ZoomText, SmallTextTest,
                         ::testing::Values(TSmallTextCase{"Zoomed", ztManual, false},
                                           TSmallTextCase{"NotZoomed", ztNo, true}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

}  // namespace
}  // namespace kiv::test
