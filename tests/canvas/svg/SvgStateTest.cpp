// What the SVG device writes once and refers to afterwards: the pen and
// brush of a run of shapes, clips, and the data of each picture.
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>

#include "SvgFixture.h"

namespace kiv::test {
namespace {

// Counts the elements with tag Name. When OwnAttribute is given, only elements that set that
// attribute themselves (in Own) are counted, not those that inherit it, so Count(Elements, "g",
// "stroke") counts only groups that write a stroke of their own.
int Count(const std::vector<TSvgElement>& Elements, const QString& Name, const QString& OwnAttribute = {}) {
  return int(std::count_if(Elements.begin(), Elements.end(), [&](const TSvgElement& E) {
    return E.Name == Name && (OwnAttribute.isEmpty() || E.Own.contains(OwnAttribute));
  }));
}

// Nine shapes share one pen and brush, and then a different pen draws one more rect, so the
// document should need two pen groups and no per-shape pen.
TEST(SvgStateTest, ARunOfShapesWithOnePenAndBrushCarriesThemOnce) {
  const QByteArray Document = WriteSvg([](QPainter& Painter) {
    Painter.setPen(QPen(Qt::blue, 3));
    Painter.setBrush(QColor(255, 255, 0, 128));
    for (int I = 0; I < 5; ++I) Painter.drawRect(QRectF(I * 20, 10, 15, 15));
    for (int I = 0; I < 3; ++I) Painter.drawEllipse(QRectF(I * 20, 40, 15, 15));
    Painter.drawLine(QPointF(0, 80), QPointF(100, 80));
    Painter.setPen(QPen(Qt::red, 1, Qt::DashLine, Qt::RoundCap));
    Painter.drawRect(QRectF(0, 60, 10, 10));
  });
  const std::vector<TSvgElement> Elements = SvgElements(Document);
  // One stroke-bearing group for each pen in use, and the shapes themselves write none, so the pen
  // is written once for each run.
  EXPECT_EQ(Count(Elements, "g", "stroke"), 2) << Document.toStdString();
  EXPECT_EQ(Count(Elements, "rect", "stroke") + Count(Elements, "ellipse", "stroke"), 0);
  std::vector<TSvgElement> Shapes;
  for (const TSvgElement& E : Elements)
    if (E.Name == "rect" || E.Name == "ellipse" || E.Name == "line") Shapes.push_back(E);
  // Five rects, three ellipses, one line and the final rect make 10.
  ASSERT_EQ(Shapes.size(), 10u);
  // The first nine sit under the blue pen. A brush alpha of 128 comes out as fill-opacity 128/255
  // = 0.50196, written to three places as 0.502. The colour in fill carries no alpha.
  for (std::size_t I = 0; I < 9; ++I) {
    EXPECT_EQ(Shapes[I].Effective.value("stroke"), "#0000ff") << I;
    EXPECT_EQ(Shapes[I].Effective.value("stroke-width"), "3") << I;
    EXPECT_EQ(Shapes[I].Effective.value("fill"), "#ffff00") << I;
    EXPECT_EQ(Shapes[I].Effective.value("fill-opacity"), "0.502") << I;
  }
  // Qt's DashLine pattern at width 1 is 4 on and 2 off, which is read here as "4,2".
  EXPECT_EQ(Shapes[9].Effective.value("stroke"), "#ff0000");
  EXPECT_EQ(Shapes[9].Effective.value("stroke-dasharray"), "4,2");
  EXPECT_EQ(Shapes[9].Effective.value("stroke-linecap"), "round");
}

// The clip is set twice with the same rect under the same shift. Between the two, a rect is drawn
// with clipping off, and it must carry no clip.
TEST(SvgStateTest, AClipIsDefinedOnceInDeviceCoordinatesAndEnclosesWhatItClips) {
  const QByteArray Document = WriteSvg([](QPainter& Painter) {
    Painter.setBrush(Qt::red);
    Painter.translate(10, 0);
    Painter.setClipRect(QRectF(10, 20, 60, 40));
    Painter.drawRect(QRectF(0, 0, 30, 30));
    Painter.drawRect(QRectF(40, 0, 30, 30));
    Painter.setClipping(false);
    Painter.drawRect(QRectF(0, 50, 30, 30));
    Painter.setClipRect(QRectF(10, 20, 60, 40));
    Painter.drawRect(QRectF(40, 50, 30, 30));
  });
  // A single clipPath is expected although setClipRect ran twice, because the second clip equals
  // the first.
  const std::vector<TSvgElement> Clips = SvgElementsNamed(Document, "clipPath");
  ASSERT_EQ(Clips.size(), 1u) << Document.toStdString();
  // The clip rect (10, 20, 60, 40) moved by the translate of 10 covers x 20 to 80 and y 20 to 60.
  // It is the only path, closed back to its start.
  const std::vector<TSvgElement> Paths = SvgElementsNamed(Document, "path");
  ASSERT_EQ(Paths.size(), 1u);
  // The clip was set under a shift of 10 to the right.
  EXPECT_EQ(Paths[0].Own.value("d"), "M20 20L80 20L80 60L20 60L20 20Z");
  // This is the reference string that each clipped element must carry.
  const QString Clipped = "url(#" + Clips[0].Own.value("id") + ')';
  const std::vector<TSvgElement> Rects = SvgElementsNamed(Document, "rect");
  ASSERT_EQ(Rects.size(), 4u);
  // The third rect was drawn with clipping off, and the fourth reuses the first clip.
  const QString Expected[] = {Clipped, Clipped, "", Clipped};
  for (std::size_t I = 0; I < Rects.size(); ++I) {
    EXPECT_EQ(Rects[I].Effective.value("clip-path"), Expected[I]) << I;
    // Every rect keeps the translate as its own matrix, while the clip path already holds device
    // coordinates, so the clip is not shifted a second time.
    EXPECT_EQ(Rects[I].Effective.value("transform"), "matrix(1 0 0 1 10 0)") << I;
  }
}

// Six draws of three pictures. Two of them have equal pixels, so only two distinct pictures should
// be embedded.
TEST(SvgStateTest, APictureDrawnManyTimesIsWrittenOnceAndReferredTo) {
  QImage Folder(8, 6, QImage::Format_ARGB32);
  Folder.fill(Qt::darkYellow);
  // The same content under another cache key is the same picture.
  QImage SameContent(8, 6, QImage::Format_ARGB32);
  SameContent.fill(Qt::darkYellow);
  QImage Other(4, 4, QImage::Format_ARGB32);
  Other.fill(Qt::cyan);
  const QPixmap Pixmap = QPixmap::fromImage(Other);
  const QByteArray Document = WriteSvg([&](QPainter& Painter) {
    Painter.drawImage(QPointF(10, 20), Folder);
    Painter.drawImage(QRectF(30, 20, 16, 12), Folder);
    Painter.drawImage(QPointF(50, 20), SameContent);
    Painter.drawPixmap(QPointF(10, 50), Pixmap);
    Painter.drawPixmap(QPointF(30, 50), Pixmap);
    Painter.setOpacity(0.5);
    Painter.drawImage(QPointF(70, 20), Folder);
  });
  const std::vector<TSvgElement> Images = SvgElementsNamed(Document, "image");
  const std::vector<TSvgElement> Uses = SvgElementsNamed(Document, "use");
  // Folder and SameContent have the same pixels and share one image. The pixmap gives the second
  // image.
  ASSERT_EQ(Images.size(), 2u);
  // One use for each of the six draws.
  ASSERT_EQ(Uses.size(), 6u);
  const QString FolderId = '#' + Images[0].Own.value("id"), OtherId = '#' + Images[1].Own.value("id");
  EXPECT_NE(FolderId, OtherId);
  // The image keeps its own width of 8, whatever size it is drawn at.
  EXPECT_EQ(Images[0].Own.value("width"), "8");
  EXPECT_TRUE(Images[0].Own.value("xlink:href").startsWith("data:image/png;base64,"));
  struct Expected {
    QString Id, X, Y, Transform, Opacity;
  };
  // Drawing 8 x 6 into a 16 x 12 rect at (30, 20) gives scale 2 and that offset as a transform,
  // with no x and y. setOpacity(0.5) shows up only on the last use.
  const Expected Placed[] = {{FolderId, "10", "20", "", ""}, {FolderId, "", "", "matrix(2 0 0 2 30 20)", ""},
                             {FolderId, "50", "20", "", ""}, {OtherId, "10", "50", "", ""},
                             {OtherId, "30", "50", "", ""},  {FolderId, "70", "20", "", "0.5"}};
  for (std::size_t I = 0; I < Uses.size(); ++I) {
    EXPECT_EQ(Uses[I].Own.value("xlink:href"), Placed[I].Id) << I;
    EXPECT_EQ(Uses[I].Own.value("x"), Placed[I].X) << I;
    EXPECT_EQ(Uses[I].Own.value("y"), Placed[I].Y) << I;
    EXPECT_EQ(Uses[I].Own.value("transform"), Placed[I].Transform) << I;
    EXPECT_EQ(Uses[I].Own.value("opacity"), Placed[I].Opacity) << I;
  }
}

}  // namespace
}  // namespace kiv::test
