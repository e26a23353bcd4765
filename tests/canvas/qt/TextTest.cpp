// Text: alignment, measurement with shadow and emboss, shadows, rotated labels.
#include "QtCanvasFixture.h"
#include "canvas/qt/CanvasText.h"

namespace kiv::test {
namespace {

using TextTest = QtCanvasTest;

// Mixes a capital, the wide W and the descender of q, so the ink reaches both above and below the
// baseline.
const QString Sample = QStringLiteral("Hello Wq");

// Draws Sample with a fresh canvas at (X, Y) under TextAlign and returns the image.
QImage Rendered(float X, float Y, int Align) {
  // Each call uses its own canvas and image, and sets the same family and size, so two calls
  // differ only in position and alignment and can be compared pixel for pixel.
  QImage Image = WhiteImage(200, 120);
  QPainter Painter(&Image);
  TKivCanvas3D Canvas;
  Canvas.SetReferenceCanvas(&Painter);
  Canvas.Font().SetFamily(QStringLiteral("DejaVu Sans"));
  Canvas.Font().SetSize(14);
  Canvas.SetTextAlign(Align);
  Canvas.TextOut(X, Y, Sample);
  // The painter is ended before the image is returned, so everything painted is in it.
  Painter.end();
  return Image;
}

TEST_F(TextTest, CentredBottomAlignmentStartsHalfAWidthLeftAndAHeightUp) {
  // The sizes are whole pixels, so Width / 2 rounds down: a width of 61 puts the left-aligned copy
  // at 100 - 30 = 70.
  const int Width = Canvas.TextWidth(Sample), Height = Canvas.TextHeight(Sample);
  ASSERT_GT(Width, 40);
  ASSERT_GT(Height, 10);
  // The two alignment flags are combined by addition.
  const QImage Aligned = Rendered(100, 50, TA_CENTER + TA_BOTTOM);
  EXPECT_EQ(Aligned, Rendered(float(100 - Width / 2), float(50 - Height), TA_LEFT));
  const QRect Ink = InkBounds(Aligned);
  EXPECT_GE(Ink.left(), 100 - Width / 2);
  // The extra pixel allows antialiased ink to spill past the rounded-down half width.
  EXPECT_LE(Ink.right(), 100 + Width / 2 + 1);
  EXPECT_LE(Ink.bottom(), 50);
  EXPECT_GE(Ink.top(), 50 - Height);
}

TEST_F(TextTest, ALineTooLongForQtIsCutWithAnEllipsisRatherThanLost) {
  // About 40 million pixels of text at 14 pixels: past Qt's fixed-point width.
  const QString Long(3000000, u'W');
  const int Width = Canvas.TextWidth(Long);
  // 1 << 25 is 33,554,432 pixels, so the width must be large but stay below that bound.
  EXPECT_GT(Width, 1000000);
  EXPECT_LT(Width, 1 << 25);
  Canvas.TextOut(2, 2, Long);
  EXPECT_FALSE(InkBounds(Result()).isEmpty());
  // DrawableText gives the string that is actually drawn for this font: the long line comes back
  // shorter and ends in U+2026, the horizontal ellipsis.
  const QString Drawn = DrawableText(Long, ToQFont(Canvas.Font()));
  EXPECT_LT(Drawn.size(), Long.size());
  EXPECT_TRUE(Drawn.endsWith(QChar(0x2026)));
  // A text that fits is returned unchanged.
  EXPECT_EQ(DrawableText(Sample, ToQFont(Canvas.Font())), Sample);
}

TEST_F(TextTest, RightAlignmentEndsAtX) {
  const int Width = Canvas.TextWidth(Sample);
  // A right-aligned text starts one width to the left of X, so it must match a left-aligned copy
  // drawn at 150 - Width.
  EXPECT_EQ(Rendered(150, 30, TA_RIGHT), Rendered(float(150 - Width), 30, TA_LEFT));
}

TEST_F(TextTest, MeasurementAddsShadowAndEmbossOffsets) {
  const TPointF Plain = Canvas.TextSize(Sample);
  Canvas.Font().Shadow().SetHorizSize(-3);
  Canvas.Font().Shadow().SetVertSize(2);
  Canvas.Font().Emboss().SetVisible(true);
  Canvas.Font().Emboss().SetSize(1);
  const TPointF WithEffects = Canvas.TextSize(Sample);
  // The shadow counts by its size whatever its sign, and the emboss adds its own: 3 + 1 = 4 across
  // and 2 + 1 = 3 down.
  EXPECT_FLOAT_EQ(WithEffects.X, Plain.X + 4);
  EXPECT_FLOAT_EQ(WithEffects.Y, Plain.Y + 3);
}

TEST_F(TextTest, ShadowIsDrawnAtItsOffsetInTheShadowColour) {
  Canvas.Font().SetSize(40);
  Canvas.Font().SetColor(clBlack);
  TKivShadow& Shadow = Canvas.Font().Shadow();
  Shadow.SetColor(clRed);
  // With no transparency the shadow pixels are exactly red, so the exact comparison below can find
  // them.
  Shadow.SetTransparency(0);
  Shadow.SetSize(30);
  Canvas.TextOut(20, 20, QStringLiteral("I"));
  const QRect Ink = InkBounds(Result());
  // The text near (20, 20), its red copy 30 pixels right and down.
  bool RedFound = false;
  for (int Y = Ink.top(); Y <= Ink.bottom(); ++Y)
    for (int X = Ink.left(); X <= Ink.right(); ++X)
      if (Pixel(X, Y) == QColor(Qt::red)) {
        RedFound = true;
        // Text drawn at 20 and shifted by 30 puts every red pixel at 50 or beyond.
        EXPECT_GE(X, 50);
        EXPECT_GE(Y, 50);
      }
  EXPECT_TRUE(RedFound);
  // Ink left of 30 can only come from the black text itself, so the text is drawn as well as its
  // shadow.
  EXPECT_LT(Ink.left(), 30);
}

TEST_F(TextTest, OutlineTakesTheOutlinePen) {
  Canvas.Font().SetSize(40);
  Canvas.Font().SetColor(0x00FFFFFF);  // invisible text: only the outline shows
  Canvas.Font().OutLine().SetVisible(true);
  Canvas.Font().OutLine().SetColor(clBlue);
  Canvas.TextOut(20, 20, QStringLiteral("O"));
  // After TextOut the canvas pen is left holding the outline colour.
  EXPECT_EQ(Canvas.Pen().Color(), clBlue);
  EXPECT_FALSE(InkBounds(Result()).isEmpty());
}

TEST_F(TextTest, RotatedLabelRunsUpwardsFromThePivot) {
  // Turned by 90 degrees, the label's ink is taller than wide, ends near the pivot at y = 100 and
  // reaches about one text width above it. The tolerances of 2 and 3 pixels absorb antialiasing.
  Canvas.RotateLabel(100, 100, Sample, 90);
  const QRect Ink = InkBounds(Result());
  const int Width = Canvas.TextWidth(Sample);
  EXPECT_GT(Ink.height(), Ink.width());
  EXPECT_NEAR(Ink.bottom(), 100, 2);
  EXPECT_NEAR(Ink.top(), 100 - Width, 3);
  EXPECT_GE(Ink.left(), 99);  // the text's top lies on the pivot's vertical
}

TEST_F(TextTest, TextFollowsTheCanvasOpacity) {
  Canvas.Font().SetSize(40);
  // At full transparency no ink may land on the image.
  Canvas.SetTransparency(100);
  Canvas.TextOut(20, 20, Sample);
  EXPECT_TRUE(InkBounds(Result()).isEmpty());
}

}  // namespace
}  // namespace kiv::test
