// The canvas keeps the layouts of the texts it drew last: a text drawn from a
// kept layout shows the same pixels as one laid out afresh, a change of text
// or font lays out again, and no more layouts are kept than the cache holds.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "kiv/canvas/qt/CanvasText.h"

namespace kiv::test {
namespace {

const QString Sample = QStringLiteral("Kept 4711 Wq");

QFont SampleFont(int PixelSize) {
  QFont Font(QStringLiteral("DejaVu Sans"));
  Font.setPixelSize(PixelSize);
  return Font;
}

QImage Blank() {
  QImage Image(160, 60, QImage::Format_ARGB32_Premultiplied);
  Image.fill(Qt::white);
  return Image;
}

// Sample drawn by Text onto a blank antialiased image.
QImage Drawn(TCanvasText& Text) {
  QImage Image = Blank();
  QPainter Painter(&Image);
  Painter.setRenderHint(QPainter::Antialiasing);
  Text.Draw(Painter, QPointF(4.5, 7), Sample, SampleFont(16), Qt::black);
  return Image;
}

TEST(TextCacheTest, AKeptLayoutDrawsTheSamePixelsAsAFreshOne) {
  TCanvasText Fresh;
  const QImage Expected = Drawn(Fresh);
  ASSERT_NE(Expected, Blank());

  TCanvasText Kept;
  Kept.Measure(Sample, SampleFont(16));
  // Other texts and fonts in between, as other shapes of a paint bring them.
  for (int I = 0; I < 20; ++I) Kept.Measure(QString::number(I), SampleFont(10 + I));
  const std::size_t Before = Kept.Count();
  EXPECT_EQ(Drawn(Kept), Expected);
  EXPECT_EQ(Drawn(Kept), Expected);
  EXPECT_EQ(Kept.Count(), Before);
}

TEST(TextCacheTest, AnotherFontOrTextIsLaidOutAgain) {
  TCanvasText Text;
  const QSizeF Small = Text.Measure(Sample, SampleFont(10));
  const QSizeF Large = Text.Measure(Sample, SampleFont(20));
  EXPECT_GT(Large.width(), Small.width() * 1.5);
  EXPECT_GT(Large.height(), Small.height() * 1.5);
  EXPECT_LT(Text.Measure(QStringLiteral("Kept"), SampleFont(10)).width(), Small.width());
  EXPECT_EQ(Text.Count(), 3u);
}

TEST(TextCacheTest, KeepsNoMoreThanItsCapacityAndStillMeasuresWhatItDropped) {
  TCanvasText Text(3);
  const QSizeF First = Text.Measure(Sample, SampleFont(12));
  for (int I = 0; I < 10; ++I) Text.Measure(QString::number(I * 1000), SampleFont(12));
  EXPECT_EQ(Text.Count(), 3u);
  EXPECT_EQ(Text.Measure(Sample, SampleFont(12)), First);
  EXPECT_EQ(Text.Count(), 3u);
}

}  // namespace
}  // namespace kiv::test
