// kivtree's SVG of an outline, drawn back by Qt's SVG renderer, against the
// same diagram drawn on a bitmap: every shape, line, picture and name where
// the bitmap has it.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QPainter>
#include <QRegularExpression>
#include <functional>

#include "KivTreeVector.h"
#include "SvgDocument.h"
#include "kiv/tree/Tree.h"
#include "kiv/tree/connection/TreeConnection.h"
#include "kiv/tree/files/DiagramFileReader.h"
#include "random/ListingOutline.h"

namespace {

using kiv::test::MostLocalDifference;
using kiv::test::RenderSvg;
using kiv::test::TextTolerance;

class KivTreeSvgTest : public ::testing::Test {
 protected:
  KivTreeSvgTest() : Tree(new kiv::TTree(&Owner)) {
    Tree->SetBounds(0, 0, 640, 480);
    // Solid black lines, which a comparison at the scale of letters tells
    // apart from none (a dotted grey line is fainter than the letters'
    // differences between renderers).
    kiv::TKivPen& Lines = Tree->GlobalFormat().Connection().Border();
    Lines.SetStyle(kiv::psSolid);
    Lines.SetWidth(3);
    Lines.SetColor(0xFF000000);
    kiv::LoadDiagramBytes(*Tree, kiv::ListingOutline(30, 2026).Text);
    Tree->FullExpandCollapse(true);
    Picture = kivtree::MeasureWholePicture(*Tree, 100);
    Size = QSize(int(Picture.Width), int(Picture.Height));
  }
  QImage Bitmap() {
    QImage Image(Size, QImage::Format_ARGB32_Premultiplied);
    Image.fill(Qt::white);
    QPainter Painter(&Image);
    kivtree::DrawPicturePart(*Tree, Painter, Picture, QRectF(QPointF(0, 0), QSizeF(Size)));
    return Image;
  }
  QByteArray Svg() {
    QBuffer Buffer;
    Buffer.open(QIODevice::WriteOnly);
    EXPECT_EQ(kivtree::WriteSvgPicture(*Tree, Picture, Buffer, QStringLiteral("listing")), QString());
    return Buffer.data();
  }

  kiv::TComponent Owner{nullptr};
  kiv::TTree* Tree;
  kivtree::TWholePicture Picture;
  QSize Size;
};

TEST_F(KivTreeSvgTest, TheDocumentDrawsTheTreeAsTheBitmapShowsIt) {
  const QImage Expected = Bitmap();
  const QByteArray Document = Svg();
  const QImage Drawn = RenderSvg(Document, Size);
  ASSERT_FALSE(Drawn.isNull());
  EXPECT_LE(MostLocalDifference(Expected, Drawn, TextTolerance), TextTolerance.Most);

  // The same comparison finds any one element of the document missing or
  // moved by a few pixels.
  struct Change {
    const char* What;
    QRegularExpression Element;
    std::function<QString(const QRegularExpressionMatch&)> Replacement;
  };
  const auto Nothing = [](const QRegularExpressionMatch&) { return QString(); };
  const Change Changes[] = {
      {"a name left out", QRegularExpression("<text [^>]*>README-2</text>"), Nothing},
      {"a name moved", QRegularExpression("<text x=\"([\\d.]+)\"(?=[^>]*>README-2<)"),
       [](const QRegularExpressionMatch& M) {
         return QStringLiteral("<text x=\"%1\"").arg(M.captured(1).toDouble() + 4);
       }},
      {"a line left out", QRegularExpression("<line [^>]*/>"), Nothing},
      {"a picture left out", QRegularExpression("<use [^>]*/>"), Nothing},
      {"a frame left out", QRegularExpression("<rect x=\"33\" [^>]*/>"), Nothing},
  };
  for (const Change& C : Changes) {
    QString Changed = QString::fromUtf8(Document);
    const QRegularExpressionMatch Match = C.Element.match(Changed);
    ASSERT_TRUE(Match.hasMatch()) << C.What;
    Changed.replace(Match.capturedStart(), Match.capturedLength(), C.Replacement(Match));
    EXPECT_GT(MostLocalDifference(Expected, RenderSvg(Changed.toUtf8(), Size), TextTolerance),
              TextTolerance.Most)
        << C.What;
  }
}

}  // namespace
