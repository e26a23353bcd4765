// Shapes whose fonts are equal share the font's values: the text of each still
// shows in its own colour, before and after either of them changes.
#include <cstdlib>

#include "TreeDrawingFixture.h"

namespace kiv::test {
namespace {

class SharedFontPixelTest : public TreeDrawingTest {
 protected:
  // A white node with a bold text of the tree's font, at (X0, 20).
  TTreeNodeShape* AddTextNode(int X0) {
    TTreeNodeShape* Node = AddNode(X0, 20, X0 + 80, 100, tssRectangle, QStringLiteral("MWM"));
    Node->SetColor(0xFFFFFFFF);
    Node->Font().SetSize(24);
    Node->Font().SetStyle(TFontStyles{fsBold});
    return Node;
  }

  // How many pixels of the node's box show mostly the colour's channel.
  static int PixelsOf(const QImage& Image, const TTreeNodeShape& Node, TAlphaColor Color) {
    const QColor Wanted = QColor::fromRgba(Color);
    int Count = 0;
    for (int Y = Node.Y0(); Y < Node.Y1(); ++Y)
      for (int X = Node.X0(); X < Node.X1(); ++X) {
        const QColor C = Image.pixelColor(X, Y);
        const bool Near = std::abs(C.red() - Wanted.red()) < 60 &&
                          std::abs(C.green() - Wanted.green()) < 60 &&
                          std::abs(C.blue() - Wanted.blue()) < 60;
        if (Near && C != QColor(Qt::white)) ++Count;
      }
    return Count;
  }
};

TEST_F(SharedFontPixelTest, ChangingOneShapesTextColourLeavesTheOthers) {
  TTreeNodeShape* Left = AddTextNode(10);
  TTreeNodeShape* Right = AddTextNode(110);
  Left->Font().SetColor(clRed);
  QImage Image = Render();
  EXPECT_GT(PixelsOf(Image, *Left, clRed), 20);
  EXPECT_EQ(PixelsOf(Image, *Right, clRed), 0);
  EXPECT_GT(PixelsOf(Image, *Right, 0xFF000000), 20);

  Right->Font().SetColor(clBlue);
  Left->Font().SetColor(0xFF000000);
  Image = Render();
  EXPECT_GT(PixelsOf(Image, *Right, clBlue), 20);
  EXPECT_EQ(PixelsOf(Image, *Left, clBlue), 0);
  EXPECT_EQ(PixelsOf(Image, *Left, clRed), 0);
  EXPECT_GT(PixelsOf(Image, *Left, 0xFF000000), 20);
}

// The last shape of a look goes; the shape that shared its font still draws.
TEST_F(SharedFontPixelTest, AShapeOutlivesTheShapeItSharedItsFontWith) {
  TTreeNodeShape* Kept = AddTextNode(110);
  TTreeNodeShape* Gone = AddTextNode(10);
  Kept->Font().SetColor(clBlue);
  Gone->Font().SetColor(clBlue);
  delete Gone;
  const QImage Image = Render();
  EXPECT_GT(PixelsOf(Image, *Kept, clBlue), 20);
}

}  // namespace
}  // namespace kiv::test
