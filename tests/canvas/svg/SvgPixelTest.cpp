// The SVG device's documents, drawn back by Qt's SVG renderer, against the
// same drawing on a bitmap: shapes, fills, pens, gradients, transforms,
// opacity, pictures and text where the painter put them. (Qt's renderer of
// this Qt version ignores clip paths: clips are checked in the document.)
#include <gtest/gtest.h>

#include <QPainterPath>

#include "SvgDocument.h"
#include "SvgFixture.h"

namespace kiv::test {
namespace {

// Builds 2 by 2 blocks that alternate between two opaque colours: (0, 0) gives 0 + 0 = 0 and takes
// the second colour, while (2, 0) gives 1 and takes the first.
QImage Checkers() {
  QImage Image(4, 4, QImage::Format_ARGB32);
  for (int Y = 0; Y < 4; ++Y)
    for (int X = 0; X < 4; ++X) Image.setPixel(X, Y, (X / 2 + Y / 2) % 2 ? 0xFF2040C0 : 0xFFF0C020);
  return Image;
}

QPolygonF Star() {
  QPolygonF Points;
  for (int I = 0; I < 5; ++I) {
    // The points are 144 degrees apart, starting at the top (-90 degrees), on a circle of radius
    // 40 around (60, 45). The polygon therefore crosses itself into a pentagram: odd-even leaves
    // the middle pentagon empty, while winding fills it.
    const double Angle = (I * 144 - 90) * M_PI / 180;
    Points << QPointF(60 + 40 * std::cos(Angle), 45 + 40 * std::sin(Angle));
  }
  return Points;
}

// One case for the table: a name for failure messages, a drawing that is run both on the bitmap
// and on the SVG device, and the tolerance for comparing the two.
struct Drawing {
  const char* Name;
  std::function<void(QPainter&)> Draw;
  // Shape cases take ShapesTolerance; the text case overrides it with TextTolerance.
  TPictureTolerance Tolerance = ShapesTolerance;
};

const Drawing Drawings[] = {
    {"rectangle with a thick pen",
     [](QPainter& P) {
       P.setPen(QPen(Qt::darkBlue, 3));
       P.setBrush(QColor(255, 140, 0));
       P.drawRect(QRectF(10, 10, 50, 30));
     }},
    {"ellipse",
     [](QPainter& P) {
       P.setBrush(Qt::darkGreen);
       P.drawEllipse(QRectF(20, 15, 80, 50));
     }},
    {"star filled odd-even",
     [](QPainter& P) {
       P.setBrush(Qt::red);
       P.drawPolygon(Star(), Qt::OddEvenFill);
     }},
    {"star filled winding",
     [](QPainter& P) {
       P.setBrush(Qt::red);
       P.drawPolygon(Star(), Qt::WindingFill);
     }},
    {"curved path",
     [](QPainter& P) {
       QPainterPath Path(QPointF(10, 80));
       Path.cubicTo(QPointF(30, 0), QPointF(90, 0), QPointF(110, 80));
       Path.closeSubpath();
       P.setPen(QPen(Qt::black, 2));
       P.setBrush(Qt::yellow);
       P.drawPath(Path);
     }},
    {"polyline with round caps and joins",
     [](QPainter& P) {
       P.setPen(QPen(Qt::magenta, 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
       P.setBrush(Qt::blue);
       P.drawPolyline(QPolygonF({QPointF(10, 80), QPointF(40, 10), QPointF(70, 80), QPointF(110, 20)}));
     }},
    {"dashed lines",
     [](QPainter& P) {
       P.setPen(QPen(Qt::black, 3, Qt::DashLine, Qt::FlatCap));
       P.drawLine(QPointF(5, 20), QPointF(115, 20));
       P.setPen(QPen(Qt::black, 2, Qt::DotLine, Qt::SquareCap));
       P.drawLine(QPointF(5, 60), QPointF(115, 60));
     }},
    {"linear gradient of the shape",
     [](QPainter& P) {
       QLinearGradient Gradient(0, 0, 1, 0);
       // In object mode the gradient's 0..1 coordinates are relative to the shape's bounds, so it
       // runs from red at x = 20 to blue at x = 100.
       Gradient.setCoordinateMode(QGradient::ObjectMode);
       Gradient.setColorAt(0, Qt::red);
       Gradient.setColorAt(1, Qt::blue);
       P.setPen(Qt::NoPen);
       P.setBrush(Gradient);
       P.drawRect(QRectF(20, 10, 80, 60));
     }},
    {"radial gradient",
     [](QPainter& P) {
       QRadialGradient Gradient(QPointF(60, 45), 40);
       Gradient.setColorAt(0, Qt::white);
       // The edge colour is partly transparent (alpha 200), so the white below must show through
       // in both pictures.
       Gradient.setColorAt(1, QColor(0, 0, 128, 200));
       P.setPen(Qt::NoPen);
       P.setBrush(Gradient);
       P.drawEllipse(QRectF(20, 5, 80, 80));
     }},
    {"hatches and a conical gradient, drawn by Qt as pictures",
     [](QPainter& P) {
       P.setPen(Qt::NoPen);
       P.setBrush(QBrush(Qt::darkBlue, Qt::DiagCrossPattern));
       P.drawRect(QRectF(5, 5, 50, 80));
       QConicalGradient Gradient(QPointF(90, 45), 0);
       Gradient.setColorAt(0, Qt::red);
       Gradient.setColorAt(1, Qt::green);
       P.setBrush(Gradient);
       P.drawEllipse(QRectF(65, 20, 50, 50));
     }},
    {"turned",
     [](QPainter& P) {
       P.translate(60, 45);
       P.rotate(30);
       P.setPen(Qt::NoPen);
       P.setBrush(Qt::darkCyan);
       P.drawRect(QRectF(-50, -12, 100, 24));
     }},
    {"half transparent overlap",
     [](QPainter& P) {
       P.setOpacity(0.5);
       P.setPen(Qt::NoPen);
       P.setBrush(Qt::red);
       P.drawRect(QRectF(10, 10, 60, 50));
       P.setBrush(Qt::blue);
       P.drawRect(QRectF(40, 30, 60, 50));
     }},
    {"picture scaled", [](QPainter& P) { P.drawImage(QRectF(20, 20, 40, 40), Checkers()); }},
    {"texture brush",
     [](QPainter& P) {
       P.setPen(Qt::NoPen);
       // Scaled to 16 by 16, each checker block becomes 8 pixels square.
       P.setBrush(QBrush(Checkers().scaled(16, 16)));
       P.drawRect(QRectF(8, 8, 96, 64));
     }},
    {"cosmetic pen under a scale",
     [](QPainter& P) {
       P.scale(4, 4);
       // A pen of width 0 is cosmetic: it stays one pixel wide despite the fourfold scale.
       P.setPen(QPen(Qt::black, 0));
       P.drawLine(QPointF(2, 2), QPointF(28, 20));
     }},
    {"text",
     [](QPainter& P) {
       QFont Font(QStringLiteral("DejaVu Sans"));
       Font.setPointSize(14);
       P.setFont(Font);
       P.setPen(Qt::darkRed);
       P.drawText(QPointF(10, 50), QStringLiteral("Readme"));
     },
     TextTolerance},
};

// The reference picture: the same drawing, straight onto a white image of the SVG picture's size.
QImage Bitmap(const Drawing& D) {
  QImage Image(SvgPictureSize, QImage::Format_ARGB32_Premultiplied);
  Image.fill(Qt::white);
  QPainter Painter(&Image);
  // Qt's SVG renderer draws antialiased.
  Painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  D.Draw(Painter);
  return Image;
}

TEST(SvgPixelTest, TheDocumentDrawsWhatThePainterDrew) {
  // A white picture with nothing drawn, used to prove that each drawing leaves a visible mark.
  QImage Blank(SvgPictureSize, QImage::Format_ARGB32_Premultiplied);
  Blank.fill(Qt::white);
  for (const Drawing& D : Drawings) {
    const QImage Expected = Bitmap(D);
    // Each drawing shows far more than the tolerance: leaving it out fails.
    ASSERT_GT(MostLocalDifference(Expected, Blank, D.Tolerance), 2 * D.Tolerance.Most) << D.Name;
    // The same hints are set before drawing, so the SVG painter is asked for exactly what the
    // bitmap painter did.
    const QByteArray Document = WriteSvg([&](QPainter& Painter) {
      Painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
      D.Draw(Painter);
    });
    const QImage Drawn = RenderSvg(Document, SvgPictureSize);
    ASSERT_FALSE(Drawn.isNull()) << D.Name;
    // On a mismatch the whole document is printed after the case name.
    EXPECT_LE(MostLocalDifference(Expected, Drawn, D.Tolerance), D.Tolerance.Most) << D.Name << "\n"
                                                                                   << Document.toStdString();
  }
}

}  // namespace
}  // namespace kiv::test
