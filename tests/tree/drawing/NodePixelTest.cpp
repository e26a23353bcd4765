// What nodes look like when the tree paints them on the Qt canvas.
#include "TreeDrawingFixture.h"
#include "kiv/canvas/attributes/KivGradient.h"
#include "kiv/canvas/attributes/KivShadow.h"
#include "kiv/tree/node/TreeSelection.h"

namespace kiv::test {
namespace {

// This fixture adds a check for green border lines drawn by the Qt canvas.
class NodePixelTest : public TreeDrawingTest {
 protected:
  // A one-pixel line on a whole coordinate covers half of the pixel on
  // either side: green mixed with what lies below it.
  static bool HasGreenLine(const QImage& Image, int X, int Y) {
    // A full green channel with red and blue under 160 accepts green mixed with either white or
    // red.
    const QColor C = Image.pixelColor(X, Y);
    return C.green() == 255 && C.red() < 160 && C.blue() < 160;
  }
};

TEST_F(NodePixelTest, ACircleIsACircle) {
  AddNode(20, 20, 100, 100, tssCircle);
  const QImage Image = Render();
  // The circle has its centre at (60, 60) and radius 40; (22, 60) lies 38 from the centre on the
  // axis.
  EXPECT_TRUE(IsColor(Image, 60, 60, clRed));
  // On the axes up to the rim, out of the corners of its square.
  EXPECT_TRUE(IsColor(Image, 22, 60, clRed));
  EXPECT_TRUE(IsColor(Image, 60, 98, clRed));
  // (26, 26) lies about 48 from the centre, outside the radius though still inside the square.
  EXPECT_TRUE(IsWhite(Image, 26, 26));
  EXPECT_TRUE(IsWhite(Image, 94, 94));
  // 0.65 of the radius along the diagonal is inside; 0.8 is outside.
  EXPECT_TRUE(IsColor(Image, 60 + 26, 60 + 26, clRed));
  EXPECT_TRUE(IsWhite(Image, 60 + 33, 60 - 33));
}

TEST_F(NodePixelTest, ADiamondIsADiamond) {
  // The diamond's corners are (60, 20), (100, 60), (60, 100) and (20, 60), so a point is inside
  // when |dx| + |dy| < 40.
  AddNode(20, 20, 100, 100, tssDiamond);
  const QImage Image = Render();
  EXPECT_TRUE(IsColor(Image, 60, 60, clRed));
  EXPECT_TRUE(IsColor(Image, 60, 24, clRed));
  EXPECT_TRUE(IsColor(Image, 24, 60, clRed));
  // (35, 35) gives 25 + 25 = 50, which is outside; (42, 42) gives 18 + 18 = 36, which is inside.
  EXPECT_TRUE(IsWhite(Image, 35, 35));
  EXPECT_TRUE(IsColor(Image, 42, 42, clRed));
  EXPECT_TRUE(IsWhite(Image, 85, 85));
}

TEST_F(NodePixelTest, ATriangleTopNarrowsUpwards) {
  AddNode(20, 20, 100, 100, tssTriangleTop);
  const QImage Image = Render();
  // Near the apex only the middle is filled, while the bottom-left corner is filled.
  EXPECT_TRUE(IsColor(Image, 60, 30, clRed));
  EXPECT_TRUE(IsWhite(Image, 30, 30));
  EXPECT_TRUE(IsColor(Image, 25, 97, clRed));
}

TEST_F(NodePixelTest, TheGradientRunsFromStartAtTheTopToEndAtTheBottom) {
  TTreeNodeShape* Node = AddNode(20, 20, 100, 100, tssRectangle);
  Node->Gradient().SetVisible(true);
  Node->Gradient().SetDirection(gdTopBottom);
  Node->Gradient().SetStartColor(clRed);
  Node->Gradient().SetEndColor(clBlue);
  const QImage Image = Render();
  // Pixels 2 in from the top and bottom edges sample the two ends of the gradient.
  const QColor Top = Image.pixelColor(60, 22), Bottom = Image.pixelColor(60, 98);
  EXPECT_GT(Top.red(), 200);
  EXPECT_LT(Top.blue(), 50);
  EXPECT_GT(Bottom.blue(), 200);
  EXPECT_LT(Bottom.red(), 50);
}

TEST_F(NodePixelTest, GradientClipKeepsACirclesGradientInsideTheCircle) {
  TTreeNodeShape* Node = AddNode(20, 20, 100, 100, tssCircle);
  Node->Gradient().SetVisible(true);
  Node->Gradient().SetStartColor(clBlue);
  // Both ends are blue, so any pixel the gradient reaches turns blue.
  Node->Gradient().SetEndColor(clBlue);
  QImage Image = Render();
  // The corners of the bounding square lie outside the circle and stay white while the gradient is
  // clipped.
  EXPECT_TRUE(IsWhite(Image, 24, 24));
  EXPECT_TRUE(IsWhite(Image, 96, 96));
  EXPECT_TRUE(IsColor(Image, 60, 60, clBlue));
  // Without the clip, the gradient fills the whole bounding square.
  Node->SetGradientClip(false);
  Image = Render();
  EXPECT_TRUE(IsColor(Image, 24, 24, clBlue));
}

// A transparent shape leaves the canvas without a fill; the gradient of the
// shape drawn after it must fill all the same, whatever its outline.
TEST_F(NodePixelTest, AGradientDrawnAfterATransparentShapeFills) {
  // The transparent node sits at x 120 to 200, clear of the tested node, so it only affects the
  // canvas state.
  for (TTreeShapeStyle Style : {tssRectangle, tssCircle, tssRoundRectangle, tssDiamond}) {
    Tree.Clear();
    AddNode(120, 20, 200, 100, tssRectangle)->SetTransparent(true);
    TTreeNodeShape* Node = AddNode(20, 20, 100, 100, Style);
    Node->Gradient().SetVisible(true);
    Node->Gradient().SetStartColor(clBlue);
    Node->Gradient().SetEndColor(clBlue);
    EXPECT_TRUE(IsColor(Render(), 60, 60, clBlue)) << "style " << int(Style);
  }
}

TEST_F(NodePixelTest, ATransparentNodeDrawsOnlyItsOutline) {
  TTreeNodeShape* Node = AddNode(20, 20, 100, 100, tssRectangle);
  Node->SetTransparent(true);
  Node->Border().SetVisible(true);
  Node->Border().SetColor(clGreen);
  QImage Image = Render();
  // The body is not filled, so the centre stays white.
  EXPECT_TRUE(IsWhite(Image, 60, 60));
  // The green border runs along x 20.
  EXPECT_TRUE(HasGreenLine(Image, 20, 60));
  Node->Border().SetVisible(false);
  Image = Render();
  EXPECT_TRUE(IsWhite(Image, 60, 60));
  // With the border hidden as well, nothing of the node is drawn.
  EXPECT_TRUE(IsWhite(Image, 20, 60));
}

TEST_F(NodePixelTest, HalfTransparentBodyMixesWithTheBackground) {
  TTreeNodeShape* Node = AddNode(20, 20, 100, 100, tssRectangle);
  // Transparency 50 mixes red with white: red stays 255, while green and blue go to about 128.
  Node->SetTransparency(50);
  const QColor Mixed = Render().pixelColor(60, 60);
  EXPECT_EQ(Mixed.red(), 255);
  EXPECT_NEAR(Mixed.green(), 128, 2);
  EXPECT_NEAR(Mixed.blue(), 128, 2);
}

TEST_F(NodePixelTest, AHardShadowIsOffsetByItsSize) {
  TTreeNodeShape* Node = AddNode(20, 20, 80, 80, tssRectangle);
  Node->Shadow().SetSmooth(false);
  Node->Shadow().SetTransparency(0);
  Node->Shadow().SetColor(clBlue);
  // The node spans 20 to 80, and the shadow is offset by its size, 6, to the right and down.
  Node->Shadow().SetSize(6);
  const QImage Image = Render();
  // (84, 84) is past the node but inside the shadow; (84, 22) is right of the node but above where
  // the shadow starts at y 26.
  EXPECT_TRUE(IsColor(Image, 84, 84, clBlue));
  EXPECT_TRUE(IsColor(Image, 78, 78, clRed));
  EXPECT_TRUE(IsWhite(Image, 84, 22));
}

TEST_F(NodePixelTest, ASelectedNodeIsFilledWithTheSelectionColour) {
  TTreeNodeShape* Node = AddNode(20, 20, 100, 100, tssRectangle);
  // With focus the selection fill is blue; without focus it is the grey 0xFFA9A9A9.
  Tree.Selected().SetFocused(true);
  Node->SetSelected(true);
  QImage Image = Render();
  EXPECT_TRUE(IsColor(Image, 60, 60, clBlue));
  Tree.Selected().SetFocused(false);
  Image = Render();
  EXPECT_TRUE(IsColor(Image, 60, 60, 0xFFA9A9A9));
}

TEST_F(NodePixelTest, ASelectedVerticalLineGetsABoxBehindIt) {
  // The vertical line runs down the middle, at x 60.
  TTreeNodeShape* Node = AddNode(20, 20, 100, 100, tssVertLine);
  Node->Border().SetVisible(true);
  Node->Border().SetColor(clGreen);
  QImage Image = Render();
  EXPECT_TRUE(HasGreenLine(Image, 60, 60));
  EXPECT_TRUE(IsWhite(Image, 40, 60));
  Tree.Selected().SetFocused(true);
  Node->SetSelected(true);
  Image = Render();
  // The line over the box: green mixed with blue.
  EXPECT_GT(Image.pixelColor(60, 60).green(), 100);
  // When selected, the whole bounds are boxed in blue, including x 40, which was white before.
  EXPECT_TRUE(IsColor(Image, 40, 60, clBlue));
}

TEST_F(NodePixelTest, ACustomNodeThatIsNoPolygonDrawsNoBody) {
  // A custom-style node that is not a polygon fills nothing, either at its centre or at its
  // corner.
  AddNode(20, 20, 100, 100, tssCustom);
  const QImage Image = Render();
  EXPECT_TRUE(IsWhite(Image, 60, 60));
  EXPECT_TRUE(IsWhite(Image, 20, 20));
}

TEST_F(NodePixelTest, TextIsDrawnInsideTheNode) {
  TTreeNodeShape* Node = AddNode(20, 20, 180, 100, tssRectangle, QStringLiteral("WWWW"));
  Node->Font().SetColor(0xFF000000);
  const QImage Image = Render();
  int Dark = 0;
  for (int Y = 20; Y <= 100; ++Y)
    for (int X = 20; X <= 180; ++X) Dark += Image.pixelColor(X, Y).lightness() < 80;
  EXPECT_GT(Dark, 20);
  // The corner at (25, 25) keeps the red fill, so the text sits inside and does not cover the
  // whole node.
  EXPECT_TRUE(IsColor(Image, 25, 25, clRed));
}

}  // namespace
}  // namespace kiv::test
