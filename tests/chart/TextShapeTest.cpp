// Text shapes: margins in every unit, the automatic size from the text,
// lines, vertical and horizontal placement, clipping, rotation, copying.
#include <gtest/gtest.h>

#include "TextShapeFixture.h"
#include "kiv/platform/KivMath.h"

namespace kiv::test {
namespace {

struct TMarginCase {
  TMarginUnits Units;
  TRectF Last;
  int Horiz;
  int Vert;
};

void PrintTo(const TMarginCase& C, std::ostream* Os) { *Os << EnumName(C.Units); }

class MarginsTest : public ::testing::TestWithParam<TMarginCase> {};

// A box of 200 x 50 whose text is 14 pixels high, default margins (10, 5, 10, 5).
TEST_P(MarginsTest, PixelsAndSizesFollowTheUnits) {
  TMargins Margins;
  Margins.SetUnits(GetParam().Units);
  Margins.Calculate(200, 50, 14);
  const TRectF& Last = Margins.Last();
  const TRectF& Expected = GetParam().Last;
  EXPECT_FLOAT_EQ(Last.Left, Expected.Left);
  EXPECT_FLOAT_EQ(Last.Top, Expected.Top);
  EXPECT_FLOAT_EQ(Last.Right, Expected.Right);
  EXPECT_FLOAT_EQ(Last.Bottom, Expected.Bottom);
  EXPECT_EQ(Margins.HorizSize(), GetParam().Horiz);
  EXPECT_EQ(Margins.VertSize(), GetParam().Vert);
  Margins.Reset();
  EXPECT_EQ(Margins.HorizSize(), 0);
  EXPECT_EQ(Margins.VertSize(), 0);
}

INSTANTIATE_TEST_SUITE_P(TextShape, MarginsTest,
                         ::testing::Values(
                             // 2.8 rounds to 3 and 1.4 to 1.
                             TMarginCase{maPercentFont, {1.4f, 0.7f, 1.4f, 0.7f}, 3, 1},
                             TMarginCase{maPercentSize, {20, 2.5f, 20, 2.5f}, 40, 5},
                             TMarginCase{maPixels, {10, 5, 10, 5}, 20, 10}));

TEST(Margins, ADefaultSetsBothMarginsOfItsDirection) {
  int Changes = 0;
  TMargins Margins([&](TPersistent*) { ++Changes; });
  Margins.SetDefaultHoriz(4);
  Margins.SetDefaultVert(2);
  EXPECT_EQ(Margins.Left(), 4);
  EXPECT_EQ(Margins.Right(), 4);
  EXPECT_EQ(Margins.Top(), 2);
  EXPECT_EQ(Margins.Bottom(), 2);
  EXPECT_EQ(Changes, 4);
  Margins.SetLeft(4);
  EXPECT_EQ(Changes, 4);
}

using TextShapeTest = TextShapeFixture;

TEST_F(TextShapeTest, AutomaticSizeIsTheTextPlusTwiceTheSideMarginsAndTheVerticalMargins) {
  Shape.Margins().SetUnits(maPixels);
  Shape.SetText(QStringLiteral("Hello"));
  const TPointF Text = Measure(QStringLiteral("Hello"));
  Shape.CalcChildrenSize(Panel);
  EXPECT_EQ(Shape.NumLines(), 1);
  EXPECT_FLOAT_EQ(Shape.ShapeBounds().Left, 20);
  EXPECT_FLOAT_EQ(Shape.ShapeBounds().Top, 10);
  EXPECT_FLOAT_EQ(Shape.Width(), float(Round(Text.X) + 2 * 20));
  EXPECT_FLOAT_EQ(Shape.Height(), float(Round(Text.Y) + 10));
  // A visible frame adds its width plus one on both sides of the text.
  Shape.Pen().SetVisible(true);
  Shape.Pen().SetWidth(3);
  Shape.CalcChildrenSize(Panel);
  EXPECT_FLOAT_EQ(Shape.Width(), float(Round(Text.X) + 4 + 2 * 20));
  EXPECT_FLOAT_EQ(Shape.Height(), float(Round(Text.Y) + 4 + 10));
}

// A text taller than any chart, under margins in percent of it: the text and
// the margins each stop at 2^28 pixels, so the box stays inside int.
TEST_F(TextShapeTest, ATextTallerThanAnyChartStopsAtTheLargestSide) {
  constexpr float Largest = 1 << 28;
  Shape.Font().SetSize(4096);
  Shape.Margins().SetUnits(maPercentSize);
  Shape.Margins().SetTop(10000);
  Shape.Margins().SetBottom(10000);
  Shape.SetText(QStringList(400000, QStringLiteral("x")).join(u'\r'));
  Shape.CalcChildrenSize(Panel);
  EXPECT_EQ(Shape.NumLines(), 400000);
  EXPECT_FLOAT_EQ(Shape.Height(), 2 * Largest);
  EXPECT_LT(Shape.Width(), 100000);
}

TEST_F(TextShapeTest, ATransparentShapeHasNoMargins) {
  Shape.SetTransparent(true);
  Shape.SetText(QStringLiteral("Hello"));
  const TPointF Text = Measure(QStringLiteral("Hello"));
  Shape.CalcChildrenSize(Panel);
  EXPECT_FLOAT_EQ(Shape.Width(), float(Round(Text.X)));
  EXPECT_FLOAT_EQ(Shape.Height(), float(Round(Text.Y)));
  EXPECT_EQ(Shape.Margins().HorizSize(), 0);
}

TEST_F(TextShapeTest, WithoutTextTheChildrenAloneGiveTheSize) {
  TKivCustomShape& Child = Shape.Children().Add().Shape();
  Child.SetAutoSize(false);
  Child.SetShapeBounds(TRectF{0, 0, 30, 20});
  Shape.CalcChildrenSize(Panel);
  EXPECT_EQ(Shape.NumLines(), 0);
  EXPECT_FLOAT_EQ(Shape.Width(), 30);
  EXPECT_FLOAT_EQ(Shape.Height(), 20);
  EXPECT_FALSE(DarkBounds(Render()).isValid());
}

TEST_F(TextShapeTest, ChildrenComeAfterTheText) {
  Shape.SetText(QStringLiteral("Hello"));
  TKivCustomShape& Child = Shape.Children().Add().Shape();
  Child.SetAutoSize(false);
  Child.SetShapeBounds(TRectF{0, 0, 30, 20});
  Render();
  // Below the top margin and one line of text, in whole pixels.
  Panel.Canvas().AssignFont(Shape.Font());
  const int Below = Round(Shape.ShapeBounds().Top) + Round(Shape.Margins().Last().Top) +
                    Panel.Canvas().TextHeight(QStringLiteral("W"));
  EXPECT_EQ(Shape.ChildrenStart(), Below);
  EXPECT_EQ(Child.ShapeBounds().Top, Below);
}

TEST_F(TextShapeTest, CarriageReturnsSeparateLinesAndLineFeedsAreDropped) {
  Shape.SetText(QStringLiteral("A\rB"));
  Shape.CalcChildrenSize(Panel);
  EXPECT_EQ(Shape.NumLines(), 2);
  Shape.SetText(QStringLiteral("A\r\nB"));
  Shape.CalcChildrenSize(Panel);
  EXPECT_EQ(Shape.NumLines(), 2);

  // Drawn in a fixed box, "A", line feed, "B" looks as "AB".
  Shape.SetAutoSize(false);
  Shape.SetShapeBounds(TRectF{20, 10, 120, 60});
  Shape.SetText(QStringLiteral("AB"));
  const QImage Joined = Render();
  Shape.SetText(QStringLiteral("A\nB"));
  EXPECT_EQ(Render(), Joined);
  EXPECT_TRUE(DarkBounds(Joined).isValid());
}

TEST_F(TextShapeTest, RichTextIsMeasuredWithoutItsTags) {
  const QString Marked = QStringLiteral("<b>Hi</b>");
  Shape.SetTextFormat(ttfHtml);
  Shape.SetText(Marked);
  Shape.Margins().SetUnits(maPixels);
  Shape.CalcChildrenSize(Panel);
  EXPECT_FLOAT_EQ(Shape.Width(), float(Round(Measure(Marked, ttfHtml).X) + 40));
  EXPECT_LT(Shape.Width(), float(Round(Measure(Marked).X) + 40));
}

class VertTextAlignTest : public TextShapeFixture, public ::testing::WithParamInterface<TVertTextAlign> {};

// A fixed box 100 x 80 at (20, 10), with margins of 5 pixels above and below
// from an automatic sizing before.
TEST_P(VertTextAlignTest, PlacesTheTextAsItsNameSays) {
  Shape.Margins().SetUnits(maPixels);
  Shape.SetText(QStringLiteral("Hj"));
  Shape.CalcChildrenSize(Panel);
  Shape.SetAutoSize(false);
  Shape.SetShapeBounds(TRectF{20, 10, 120, 90});
  Shape.SetVertTextAlign(GetParam());
  const QRect Ink = DarkBounds(Render());
  ASSERT_TRUE(Ink.isValid());
  // The line (as high as a "W") sits at the top margin, in the middle, or at
  // the bottom margin; the ink of "Hj" lies within it.
  const int LineHeight = Round(Measure(QStringLiteral("W")).Y);
  const int LineTop = GetParam() == vtaTop      ? 10 + 5
                      : GetParam() == vtaBottom ? 90 - 5 - LineHeight
                                                : Round((10 + 5 + 90 - 5 - LineHeight) * 0.5);
  EXPECT_GE(Ink.top(), LineTop);
  EXPECT_LE(Ink.bottom(), LineTop + LineHeight);
}

INSTANTIATE_TEST_SUITE_P(TextShape, VertTextAlignTest, ::testing::Values(vtaTop, vtaCenter, vtaBottom),
                         [](const auto& Info) { return std::string(EnumName(Info.param)); });

TEST_F(TextShapeTest, VertTextAlignIsCopiedWithTheTextSettings) {
  TTextShape Other;
  Other.SetText(QStringLiteral("copied"));
  Other.SetVertTextAlign(vtaBottom);
  Other.SetTextAlignment(taCenter);
  Other.SetTextFormat(ttfHtml);
  Other.SetClipText(false);
  Other.SetCursor(crHandPoint);
  Other.Margins().SetLeft(7);
  Other.SetCustomPosition(true);
  Other.SetShapeBounds(TRectF{1, 2, 3, 4});
  Shape.Assign(Other);
  EXPECT_EQ(Shape.Text(), QStringLiteral("copied"));
  EXPECT_EQ(Shape.VertTextAlign(), vtaBottom);
  EXPECT_EQ(Shape.TextAlignment(), taCenter);
  EXPECT_EQ(Shape.TextFormat(), ttfHtml);
  EXPECT_FALSE(Shape.ClipText());
  EXPECT_EQ(Shape.Cursor(), crHandPoint);
  EXPECT_EQ(Shape.Margins().Left(), 7);
  EXPECT_TRUE(Shape.CustomPosition());
  EXPECT_EQ(Shape.ShapeBounds(), (TRectF{1, 2, 3, 4}));
}

TEST_F(TextShapeTest, HorizontalAlignment) {
  Shape.SetAutoSize(false);
  Shape.SetShapeBounds(TRectF{20, 10, 180, 60});
  Shape.SetText(QStringLiteral("Hj"));
  const int TextWidth = Round(Measure(QStringLiteral("Hj")).X);
  const struct {
    TAlignment Align;
    int Centre;
  } Cases[] = {{taLeftJustify, 20 + TextWidth / 2}, {taCenter, 101}, {taRightJustify, 180 - TextWidth / 2}};
  for (const auto& C : Cases) {
    Shape.SetTextAlignment(C.Align);
    const QRect Text = DarkBounds(Render());
    EXPECT_NEAR(Text.center().x(), C.Centre, 3) << int(C.Align);
  }
}

// Side margins of 10 pixels (measured by an automatic sizing, then the box
// fixed) move left- and right-aligned text in by exactly that much and leave
// centred text where it was.
TEST_F(TextShapeTest, SideMarginsMoveAlignedTextInByTheirWidth) {
  Shape.SetText(QStringLiteral("Hj"));
  Shape.Margins().SetUnits(maPixels);
  const auto InkWithSideMargins = [&](int Side) {
    Shape.Margins().SetLeft(Side);
    Shape.Margins().SetRight(Side);
    Shape.SetAutoSize(true);
    Shape.CalcChildrenSize(Panel);
    Shape.SetAutoSize(false);
    Shape.SetShapeBounds(TRectF{20, 10, 180, 60});
    return DarkBounds(Render());
  };
  const struct {
    TAlignment Align;
    int Shift;
  } Cases[] = {{taLeftJustify, 10}, {taCenter, 0}, {taRightJustify, -10}};
  for (const auto& C : Cases) {
    Shape.SetTextAlignment(C.Align);
    const QRect Without = InkWithSideMargins(0);
    const QRect With = InkWithSideMargins(10);
    ASSERT_TRUE(Without.isValid());
    EXPECT_EQ(With.left() - Without.left(), C.Shift) << int(C.Align);
    EXPECT_EQ(With.width(), Without.width()) << int(C.Align);
  }
}

TEST_F(TextShapeTest, AFixedBoxClipsItsTextUnlessClipTextIsOff) {
  Shape.SetAutoSize(false);
  Shape.SetShapeBounds(TRectF{20, 10, 40, 60});
  Shape.SetText(QStringLiteral("WWWWWWWW"));
  EXPECT_LE(DarkBounds(Render()).right(), 40);
  Shape.SetClipText(false);
  EXPECT_GT(DarkBounds(Render()).right(), 40);
}

TEST_F(TextShapeTest, ARotatedShapeTurnsItsTextAboutTheBoxCentre) {
  Shape.SetAutoSize(false);
  Shape.SetShapeBounds(TRectF{60, 10, 140, 90});
  Shape.SetTextAlignment(taCenter);
  Shape.SetText(QStringLiteral("WWWW"));
  const QRect Flat = DarkBounds(Render());
  Shape.SetAngle(90);
  const QRect Turned = DarkBounds(Render());
  EXPECT_GT(Flat.width(), Flat.height());
  EXPECT_GT(Turned.height(), Turned.width());
  // The line is drawn at the centre and turned about it: upwards from
  // there, centred on it along its length.
  const int LineHeight = Round(Measure(QStringLiteral("W")).Y);
  EXPECT_NEAR(Turned.center().y(), 50, 3);
  EXPECT_GE(Turned.left(), 100 - 1);
  EXPECT_LE(Turned.right(), 100 + LineHeight);
}

TEST_F(TextShapeTest, WritingLeftOrTopPlacesTheShapeByHandAndMovesOneEdge) {
  Shape.SetShapeBounds(TRectF{20, 10, 120, 60});
  Shape.SetLeft(30);
  EXPECT_TRUE(Shape.CustomPosition());
  EXPECT_EQ(Shape.ShapeBounds(), (TRectF{30, 10, 120, 60}));
  Shape.SetTop(15);
  EXPECT_EQ(Shape.ShapeBounds(), (TRectF{30, 15, 120, 60}));
  EXPECT_EQ(Shape.Left(), 30);
  EXPECT_EQ(Shape.Top(), 15);
}

}  // namespace
}  // namespace kiv::test
