// Positions, fonts, line breaks, alignment and measurement of drawn rich text.
// The test canvas font starts as Tahoma 10: characters 5 wide, lines 12 high.
#include <gtest/gtest.h>

#include "RichTextFixture.h"

namespace kiv {
namespace {

using Lines = std::vector<std::string>;

TEST_F(RichTextTest, DrawsEachRunWhereTheTagsPutIt) {
  const struct {
    const char* Markup;
    Lines Expected;
  } Cases[] = {
      {"&lt;b&gt;", {"<b>@10,20 Tahoma 10"}},
      {"one<B>two</B>three", {"one@10,20 Tahoma 10", "two@25,20 Tahoma 10 B", "three@40,20 Tahoma 10"}},
      {"<b>lower</b>", {"lower@10,20 Tahoma 10 B"}},
      {"<STRONG>a</STRONG><BOLD>b</BOLD>", {"a@10,20 Tahoma 10 B", "b@15,20 Tahoma 10 B"}},
      {"<I><U><STRIKE>s</STRIKE></U></I>t", {"s@10,20 Tahoma 10 IUS", "t@15,20 Tahoma 10"}},
      // "</>" after a style tag pops the style stack and closes that tag.
      {"<B>one</>two", {"one@10,20 Tahoma 10 B", "two@25,20 Tahoma 10"}},
      // "</>" right after a tag that saved the font restores the font.
      {"<BIG>word</>next", {"word@10,20 Tahoma 12", "next@34,20 Tahoma 10"}},
      // A closing tag that is not in the table is text; smaller runs sit one pixel
      // above the bottom of the line.
      {"<SMALL>s</SMALL>", {"s@10,21 Tahoma 8", "</SMALL>@14,22 Tahoma 8"}},
      {"a<BR>b", {"a@10,20 Tahoma 10", "b@10,32 Tahoma 10"}},
      {"a<p>b", {"a@10,20 Tahoma 10", "b@10,32 Tahoma 10"}},
      // A taller run raises the line height; later smaller runs move down to it.
      {"<H1>A</H1>b", {"A@10,20 Tahoma 48", "b@34,56 Tahoma 10"}},
      {"x<SUPER>2</SUPER>y", {"x@10,20 Tahoma 10", "2@15,21 Tahoma 5", "y@17.5,27 Tahoma 10"}},
      {"x<SUB>2</SUB>y", {"x@10,20 Tahoma 10", "2@15,31 Tahoma 5", "y@17.5,19 Tahoma 10"}},
      {"<CENTER>ab</CENTER>c", {"ab@95,20 Tahoma 10", "c@105,20 Tahoma 10"}},
      {"<PRE>code</PRE>x", {"code@10,20 COURIER NEW 10", "x@30,20 Tahoma 10"}},
      {"</BIG>", {"</BIG>@10,20 Tahoma 10"}},
      {"<FONT>x", {"<FONT>@10,20 Tahoma 10", "x@40,20 Tahoma 10"}},
      // A "<" that no ">" closes is text.
      {"x<y", {"x@10,20 Tahoma 10", "<y@15,20 Tahoma 10"}},
      {"a\r\nb", {"a\r\nb@10,20 Tahoma 10"}},
      {"<B>\r\nb", {"b@10,32 Tahoma 10 B"}},
      {"a<BR>\r\nb", {"a@10,20 Tahoma 10", "b@10,44 Tahoma 10"}},
      // A run ending with a line break moves down, as one starting with it does.
      {"a\r\n<B>b", {"a@10,20 Tahoma 10", "b@10,32 Tahoma 10 B"}},
      {"a\r\n\r\n<B>b", {"a\r\n@10,20 Tahoma 10", "b@10,32 Tahoma 10 B"}},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Markup);
    TRichTextTestCanvas Fresh;
    RichTextStacks().Styles.Clear();
    RichTextStacks().Fonts.Clear();
    RichTextDraw(Fresh, QString::fromLatin1(Case.Markup), 10, 20);
    EXPECT_EQ(Fresh.DescribedTexts(), Case.Expected);
  }
}

TEST_F(RichTextTest, HeadingsSetTheirSizesAndTheirClosingTagsRestore) {
  const float Sizes[] = {48, 36, 24, 18, 12, 8};
  for (int Level = 1; Level <= 6; ++Level) {
    SCOPED_TRACE(Level);
    Canvas.Texts.clear();
    Draw(QStringLiteral("<H%1>h</H%1>t").arg(Level));
    ASSERT_EQ(Canvas.Texts.size(), 2u);
    EXPECT_EQ(Canvas.Texts[0].Size, Sizes[Level - 1]);
    EXPECT_EQ(Canvas.Texts[1].Size, 10);
  }
}

TEST_F(RichTextTest, RuleDrawsAHundredPixelGreyLineAndMovesDown) {
  EXPECT_EQ(Draw("ab<HR>c"), (Lines{"ab@10,20 Tahoma 10", "c@10,32 Tahoma 10"}));
  EXPECT_EQ(Canvas.Shapes(), (Lines{"MoveTo(10,20) pen=ffa9a9a9", "LineTo(110,20) pen=ffa9a9a9"}));
  EXPECT_EQ(Canvas.Pen().Width(), 1);
  EXPECT_EQ(Canvas.Pen().Style(), psSolid);
}

TEST_F(RichTextTest, MeasuresWidthAndHeightWithoutDrawing) {
  const struct {
    const char* Markup;
    TRichTextSize Expected;
  } Cases[] = {
      {"", {0, 0}},
      {"abc", {15, 12}},
      {"a<b", {15, 12}},
      {"ab<BR>cde", {15, 26}},
      {"ab\r\ncde", {35, 12}},
      {"<H1>A</H1>", {24, 49}},
      {"a<HR>bc", {10, 12}},
      {"<IMG SRC=x.png>", {0, 0}},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Markup);
    EXPECT_EQ(RichTextMeasure(Canvas, QString::fromLatin1(Case.Markup)), Case.Expected);
  }
  EXPECT_TRUE(Canvas.Texts.empty());
  EXPECT_TRUE(Canvas.Shapes().empty());
}

TEST_F(RichTextTest, RightAndCentreAlignmentDrawLeftAlignedFromTheMeasuredStart) {
  const struct {
    int Align;
    const char* Markup;
    float ExpectedX;
    int AlignWhileDrawing;
  } Cases[] = {
      {0, "abcd", 100, 0}, {2, "abcd", 80, 0},    {6, "abcd", 90, 0},
      {6, "abc", 93, 0},   {14, "abcd", 100, 14}, {10, "abcd", 100, 10},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Align);
    TRichTextTestCanvas Fresh;
    Fresh.SetTextAlign(Case.Align);
    RichTextDraw(Fresh, QString::fromLatin1(Case.Markup), 100, 20);
    ASSERT_EQ(Fresh.Texts.size(), 1u);
    EXPECT_EQ(Fresh.Texts[0].X, Case.ExpectedX);
    EXPECT_EQ(Fresh.Texts[0].TextAlign, Case.AlignWhileDrawing);
    EXPECT_EQ(Fresh.TextAlign(), Case.Align);
  }
}

TEST_F(RichTextTest, AlignedDrawingStartsFromTheFontAndStacksTheMeasureStartedFrom) {
  Canvas.SetTextAlign(2);
  EXPECT_EQ(Draw("<BIG>ab", 100, 20), (Lines{"ab@88,20 Tahoma 12"}));
  EXPECT_EQ(RichTextStacks().Fonts.Count(), 1u);
}

TEST_F(RichTextTest, TagsLeftOpenStayOpenForTheNextText) {
  Draw("<B>a");
  Draw("b</>c");
  Draw("<FONT size=20>d");
  Draw("</FONT>e");
  EXPECT_EQ(Canvas.DescribedTexts(), (Lines{"a@10,20 Tahoma 10 B", "b@10,20 Tahoma 10 B", "c@15,20 Tahoma 10",
                                            "d@10,20 Tahoma 20", "e@10,29 Tahoma 10"}));
  EXPECT_EQ(RichTextStacks().Styles.Count(), 0u);
  EXPECT_EQ(RichTextStacks().Fonts.Count(), 0u);
}

TEST_F(RichTextTest, CanvasTextOutWithHtmlGoesThroughTheRendererOnceTheLibraryIsLinked) {
  ASSERT_NE(TKivCanvas::RichTextRenderer(), nullptr);
  Canvas.TextOut(10.4f, 20.6f, QStringLiteral("<B>a"), true);
  EXPECT_EQ(Canvas.DescribedTexts(), (Lines{"a@10,21 Tahoma 10 B"}));
}

}  // namespace
}  // namespace kiv
