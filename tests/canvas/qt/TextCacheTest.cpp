// The canvas keeps the layouts of the texts it drew last: a text drawn from a
// kept layout shows the same pixels as one laid out afresh, a change of text
// or font lays out again, and no more layouts are kept than the cache holds.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "canvas/qt/CanvasText.h"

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

// Text drawn by Cache onto a blank antialiased image.
QImage Drawn(TCanvasText& Cache, const QString& Text = Sample, const QFont& Font = SampleFont(16)) {
  QImage Image = Blank();
  QPainter Painter(&Image);
  Painter.setRenderHint(QPainter::Antialiasing);
  Cache.Draw(Painter, QPointF(4.5, 7), Text, Font, Qt::black);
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

// The layout used last is looked at first: it serves only its own text in
// its own font, also when the font asked for is an equal copy or a size apart.
TEST(TextCacheTest, TheLayoutUsedLastServesOnlyItsOwnTextAndFont) {
  struct TCase {
    QString Text;
    QFont Font;
  };
  QFont Bold = SampleFont(16);
  Bold.setBold(true);
  const TCase Cases[] = {{Sample, SampleFont(16)},
                         {Sample, SampleFont(17)},
                         {Sample, Bold},
                         {QStringLiteral("Kept 4711 Wg"), SampleFont(16)}};
  for (const TCase& Case : Cases) {
    TCanvasText Fresh;
    const QImage Expected = Drawn(Fresh, Case.Text, Case.Font);
    TCanvasText Kept;
    Kept.Measure(Sample, SampleFont(16));
    EXPECT_EQ(Drawn(Kept, Case.Text, Case.Font), Expected) << Case.Text.toStdString();
    EXPECT_EQ(Kept.Count(), Case.Text == Sample && Case.Font == SampleFont(16) ? 1u : 2u);
  }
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
