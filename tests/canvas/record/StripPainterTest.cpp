// Drawing in strips on two threads gives the pixels of drawing directly,
// whatever the painter was asked to do and however the image is cut.
#include <gtest/gtest.h>

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <functional>

#include "canvas/record/StripPainter.h"

namespace kiv::test {
namespace {

QImage Picture(int Side) {
  QImage Picture(Side, Side, QImage::Format_ARGB32_Premultiplied);
  Picture.fill(Qt::transparent);
  QPainter Painter(&Picture);
  Painter.setRenderHint(QPainter::Antialiasing);
  Painter.setBrush(QColor(200, 40, 40, 180));
  Painter.drawEllipse(QRectF(1, 1, Side - 2, Side - 2));
  return Picture;
}

// A busy drawing: every kind of primitive, antialiased and not, with
// transforms, clips, saved states, opacity, gradients, pictures and text,
// much of it across the places the image is cut.
void Busy(QPainter& P) {
  P.fillRect(QRectF(0, 0, 300, 240), QColor(250, 250, 240));
  P.setRenderHint(QPainter::Antialiasing);
  P.scale(1.37, 1.21);
  P.setPen(QPen(QColor(20, 20, 120), 2.5, Qt::DashLine, Qt::RoundCap, Qt::MiterJoin));
  P.setBrush(QColor(120, 200, 90));
  for (int I = 0; I < 12; ++I) P.drawEllipse(QRectF(7.3 * I, 11.1 * I, 30.6, 18.2));
  P.drawRect(QRect(150, 20, 40, 160));
  QPainterPath Rounded;
  Rounded.addRoundedRect(QRectF(10.5, 120.25, 80, 50), 8, 6);
  P.drawPath(Rounded);
  const QPointF Star[] = {{120, 40}, {180, 150}, {60, 90}, {190, 90}, {80, 150}};
  P.setBrush(QColor(90, 60, 200, 140));
  P.drawPolygon(Star, 5, Qt::OddEvenFill);
  P.drawPolygon(QPolygon({QPoint(20, 170), QPoint(60, 195), QPoint(5, 190)}), Qt::WindingFill);
  P.drawPolyline(Star, 5);
  P.drawLine(QLineF(0, 0, 210, 190));
  P.drawLine(QLine(0, 190, 210, 5));
  P.drawPoint(QPointF(100.5, 100.5));
  P.save();
  P.setClipRect(QRectF(30, 30, 120, 100));
  P.setClipPath(
      [] {
        QPainterPath Path;
        Path.addEllipse(QRectF(40, 20, 140, 130));
        return Path;
      }(),
      Qt::IntersectClip);
  P.setOpacity(0.6);
  QLinearGradient Gradient(0, 30, 0, 150);
  Gradient.setColorAt(0, Qt::yellow);
  Gradient.setColorAt(1, Qt::darkCyan);
  P.setBrush(Gradient);
  P.setPen(Qt::NoPen);
  P.drawRect(QRectF(20, 20, 200, 200));
  P.restore();
  // Fills of whole pixels, unantialiased and unscaled, as the map's marks.
  P.save();
  P.resetTransform();
  P.setRenderHint(QPainter::Antialiasing, false);
  P.setOpacity(0.7);
  for (int I = 0; I < 40; ++I)
    P.fillRect(QRect(5 + 7 * I, 3 + 5 * I, 1 + I % 3, 1 + I % 2), QColor::fromHsv(9 * I, 200, 200));
  P.restore();
  P.drawImage(QRectF(100.5, 60.25, 70, 55), Picture(32));
  P.drawPixmap(QRectF(20, 60, 30, 30), QPixmap::fromImage(Picture(16)), QRectF(0, 0, 16, 16));
  P.setFont(QFont(QStringLiteral("Sans"), 11));
  P.setPen(Qt::black);
  P.drawText(QPointF(12.5, 104.75), QStringLiteral("Across the cut"));
  P.rotate(15);
  P.drawText(QRectF(60, 0, 150, 60), Qt::AlignCenter | Qt::TextWordWrap,
             QStringLiteral("A wrapped and turned text of two lines"));
}

QImage Drawn(int Strips, qreal Ratio) {
  QImage Image(QSize(300, 240) * Ratio, QImage::Format_ARGB32_Premultiplied);
  Image.setDevicePixelRatio(Ratio);
  Image.fill(Qt::transparent);
  TStripPainter().Paint(Image, Busy, Strips);
  return Image;
}

TEST(StripPainterTest, EveryCutGivesThePixelsOfDrawingDirectly) {
  for (const qreal Ratio : {1.0, 2.0}) {
    const QImage Direct = Drawn(1, Ratio);
    for (const int Strips : {2, 3, 7, 60}) {
      SCOPED_TRACE(testing::Message() << "ratio " << Ratio << ", " << Strips << " strips");
      const QImage Banded = Drawn(Strips, Ratio);
      ASSERT_EQ(Banded.size(), Direct.size());
      EXPECT_TRUE(Banded == Direct);
    }
  }
}

// Tiled pictures, and text the painter decorates itself after the engine
// drew it: drawn directly, so still the same pixels. Translucent shapes
// before them, which the second thread has drawn by then, are not drawn
// twice: their rows are put back first.
TEST(StripPainterTest, WhatCannotBeRecordedIsDrawnDirectly) {
  const std::function<void(QPainter&)> Drawings[] = {
      [](QPainter& P) { P.drawTiledPixmap(QRectF(0, 0, 100, 80), QPixmap::fromImage(Picture(10))); },
      [](QPainter& P) {
        P.setPen(Qt::NoPen);
        P.setBrush(QColor(0, 0, 200, 20));
        for (int I = 0; I < 3000; ++I) P.drawRect(QRectF(I % 90, (I / 7) % 70, 10.5, 10.5));
        P.drawTiledPixmap(QRectF(0, 0, 100, 80), QPixmap::fromImage(Picture(10)));
      },
      [](QPainter& P) {
        QFont Font(QStringLiteral("Sans"), 30);
        Font.setUnderline(true);
        Font.setStrikeOut(true);
        P.setFont(Font);
        P.setRenderHint(QPainter::Antialiasing);
        P.drawText(QPointF(3.5, 50.25), QStringLiteral("Wide"));
      }};
  for (const auto& Drawing : Drawings) {
    QImage Blank(100, 80, QImage::Format_ARGB32_Premultiplied);
    Blank.fill(Qt::transparent);
    QImage Direct = Blank.copy(), Banded = Blank.copy();
    TStripPainter InStrips;
    InStrips.Paint(Direct, Drawing, 1);
    InStrips.Paint(Banded, Drawing, 4);
    EXPECT_FALSE(Direct == Blank);
    EXPECT_TRUE(Banded == Direct);
  }
}

}  // namespace
}  // namespace kiv::test
