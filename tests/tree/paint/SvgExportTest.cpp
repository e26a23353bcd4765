// A diagram exported as an SVG document: it parses, holds the shapes' texts
// at any zoom and draws what the bitmap of the same diagram shows.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QSvgGenerator>
#include <QTemporaryDir>

#include "PaintFixture.h"
#include "SvgDocument.h"

namespace kiv::test {
namespace {

class SvgExportTest : public PaintTest {
 protected:
  // A grey background, so a background pixel can be told apart from white in both the bitmap and
  // the rendered document.
  SvgExportTest() { Tree.SetColor(0xFF808080); }
  // The export rectangle matches the fixture's image size, so bitmap and document pixels line up
  // one to one.
  const TRectF Whole{0, 0, float(ImageWidth), float(ImageHeight)};
};

TEST_F(SvgExportTest, TheSavedDocumentParsesAndHoldsEveryShapesText) {
  TTreeNodeShape* Root = Tree.AddRoot("Alpha");
  // The ampersand and angle brackets must be escaped in the document and come back unchanged once
  // it is parsed.
  Root->AddChild("Beta & Gamma");
  Root->AddChild("<Delta>");
  Tree.FullExpandCollapse(true);
  QTemporaryDir Dir;
  const QString File = Dir.filePath("tree.svg");
  Tree.SaveToSvgFile(File, Whole);

  QFile Saved(File);
  ASSERT_TRUE(Saved.open(QIODevice::ReadOnly));
  const QByteArray Document = Saved.readAll();
  QString Error;
  const QStringList Texts = SvgTexts(Document, Error);
  EXPECT_TRUE(Error.isEmpty()) << Error.toStdString();
  // Texts are joined in the order the parser meets them: the root first, then its children as they
  // were added.
  EXPECT_EQ(Texts.join('|').toStdString(), "Alpha|Beta & Gamma|<Delta>");
  EXPECT_FALSE(RenderSvg(Document, QSize(ImageWidth, ImageHeight)).isNull());
}

TEST_F(SvgExportTest, ADiagramZoomedFarOutKeepsEveryTextAMapWouldLeaveOut) {
  TTreeNodeShape* Root = Tree.AddRoot("Alpha");
  for (const char* Text : {"Beta", "Gamma", "Delta"}) Root->AddChild(Text);
  Tree.FullExpandCollapse(true);
  // At 5 % a text is well under a pixel high: the map's level of detail
  // drops it, a vector document is read at any scale and keeps it.
  Tree.View3DOptions().SetZoomFloat(5);
  QString Error;
  // Two routes are checked: the tree's own SVG export, and the tree drawn through a QPainter onto
  // a QSvgGenerator.
  EXPECT_EQ(SvgTexts(Tree.KivCreateSvg(Whole), Error).join('|').toStdString(), "Alpha|Beta|Gamma|Delta");
  QSvgGenerator Generator;
  QBuffer Buffer;
  Buffer.open(QIODevice::WriteOnly);
  Generator.setOutputDevice(&Buffer);
  {
    // The painter is scoped so that it is destroyed before the buffer is read; this ends the paint
    // and lets the generator finish its output.
    QPainter Painter(&Generator);
    // The last pair, 0.05 by 0.05, is the same 5 % as the view's zoom.
    Tree.DrawDiagram(Painter, {{0, 0}, {400, 300}, {0.05f, 0.05f}});
  }
  EXPECT_EQ(SvgTexts(Buffer.data(), Error).join('|').toStdString(), "Alpha|Beta|Gamma|Delta");
}

TEST_F(SvgExportTest, TheDocumentDrawsTheShapesWhereTheBitmapHasThem) {
  AddBox(Tree, 10, 10, 70, 50, clRed);
  AddBox(Tree, 120, 60, 190, 110, clBlue);
  // The bitmap of the same rectangle gives both the reference pixels and the size the document is
  // rendered at.
  const QImage Bitmap = Tree.KivCreateBitmap(0, Whole);
  const QImage Drawn = RenderSvg(Tree.KivCreateSvg(Whole), Bitmap.size());
  ASSERT_FALSE(Drawn.isNull());
  struct Point {
    int X, Y;
    TAlphaColor Color;
  };
  // The red box spans x 10..70 and the blue one 120..190. (100, 20) lies between them, so it must
  // show the tree's background colour.
  const Point Points[] = {{40, 30, clRed}, {155, 85, clBlue}, {100, 20, Tree.Color()}};
  for (const Point& P : Points) {
    EXPECT_EQ(PixelAt(Bitmap, P.X, P.Y), P.Color) << P.X << "," << P.Y;
    EXPECT_EQ(PixelAt(Drawn, P.X, P.Y), P.Color) << P.X << "," << P.Y;
  }
}

TEST_F(SvgExportTest, AViewScrolledByTheOffsetsIsExportedAsShown) {
  AddBox(Tree, 300, 200, 360, 240, clGreen);
  // Offsets of -280 and -180 bring the box at 300..360 by 200..240 to 20..80 by 20..60. So (50,
  // 40) is inside it, and (150, 100) is background.
  Tree.View3DOptions().SetHorizOffset(-280);
  Tree.View3DOptions().SetVertOffset(-180);
  const QImage Drawn = RenderSvg(Tree.KivCreateSvg(Whole), QSize(ImageWidth, ImageHeight));
  ASSERT_FALSE(Drawn.isNull());
  EXPECT_EQ(PixelAt(Drawn, 50, 40), clGreen);
  EXPECT_EQ(PixelAt(Drawn, 150, 100), Tree.Color());
}

}  // namespace
}  // namespace kiv::test
