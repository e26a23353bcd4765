/*
 * Checks text placement and measurement on the recording canvas, where TextExtent is the size
 * every string measures. It covers alignment offsets, font height and width, and the hand-off of
 * HTML text to a registered rich-text renderer.
 */
#include <gtest/gtest.h>

#include "RecordingCanvas.h"
#include "kiv/canvas/attributes/KivFont.h"

namespace kiv {
namespace {

struct AlignCase {
  int TextAlign;
  TPointF TextSize;
  TPointF TopLeft;
};

class TextAlignment : public ::testing::TestWithParam<AlignCase> {};

TEST_P(TextAlignment, MovesTheTextOrigin) {
  test::TRecordingCanvas C;
  C.TextExtent = GetParam().TextSize;
  C.SetTextAlign(GetParam().TextAlign);
  C.TextOut(100.f, 50.f, "Abc");
  // The overload with the HTML flag set to false must place the text exactly as the three-argument
  // overload does.
  C.TextOut(100.f, 50.f, "Abc", false);
  const auto& Call = C.Calls.at(0);
  EXPECT_EQ(Call.Args, (std::vector<double>{GetParam().TopLeft.X, GetParam().TopLeft.Y}));
  EXPECT_EQ(C.Calls.at(1).Args, Call.Args);
}

// Right alignment subtracts the full width, centre alignment half of it, and bottom alignment the
// height. With a 40 by 12 extent at (100,50), TA_RIGHT gives x 60, TA_CENTER gives x 80 and
// TA_BOTTOM gives y 38.
INSTANTIATE_TEST_SUITE_P(Table, TextAlignment,
                         ::testing::Values(AlignCase{TA_LEFT, {40, 12}, {100, 50}},
                                           AlignCase{TA_RIGHT, {40, 12}, {60, 50}},
                                           AlignCase{TA_CENTER, {40, 12}, {80, 50}},
                                           AlignCase{TA_LEFT + TA_BOTTOM, {40, 12}, {100, 38}},
                                           AlignCase{TA_RIGHT + TA_BOTTOM, {40, 12}, {60, 38}},
                                           AlignCase{TA_CENTER + TA_BOTTOM, {40, 12}, {80, 38}},
                                           // half of an odd width is truncated
                                           AlignCase{TA_CENTER, {41, 12}, {80, 50}},
                                           // measured sizes are rounded half to even first
                                           AlignCase{TA_RIGHT + TA_BOTTOM, {40.5f, 12.5f}, {60, 38}}));

// FontHeight rounds the measured height 13.6 to 14, and TextWidth returns the measured width 7.
TEST(TextMetrics, FontHeightIsTheHeightOfW) {
  test::TRecordingCanvas C;
  C.TextExtent = {7, 13.6f};
  EXPECT_EQ(C.FontHeight(), 14);
  EXPECT_EQ(C.TextWidth("x"), 7);
}

struct RichCall {
  QString Text;
  int X, Y;
};
// Written by the renderer below, which is a free function and so has no other place to keep what
// it received.
RichCall GLastRich;

void RecordRichText(TKivCanvas&, const QString& Text, int X, int Y) { GLastRich = {Text, X, Y}; }

class RichText : public ::testing::Test {
 protected:
  // The renderer is registered statically on TKivCanvas, so it is cleared after each test to keep
  // it from reaching other tests.
  void TearDown() override { TKivCanvas::SetRichTextRenderer(nullptr); }
};

TEST_F(RichText, HtmlTextGoesToTheRegisteredRendererAtRoundedPosition) {
  TKivCanvas::SetRichTextRenderer(&RecordRichText);
  test::TRecordingCanvas C;
  // Positions are rounded half to even, so 10.5 becomes 10 and 11.5 becomes 12. Nothing reaches
  // the canvas log.
  C.TextOut(10.5f, 11.5f, "<b>x</b>", true);
  EXPECT_TRUE(C.Calls.empty());
  EXPECT_EQ(GLastRich.Text, "<b>x</b>");
  EXPECT_EQ(GLastRich.X, 10);
  EXPECT_EQ(GLastRich.Y, 12);
}

TEST_F(RichText, WithoutARendererOrWithoutHtmlTheTextIsPlain) {
  test::TRecordingCanvas C;
  // With no renderer registered the HTML flag has no effect. With a renderer registered but the
  // flag false, the text is also drawn plain.
  C.TextOut(1.f, 2.f, "<b>x</b>", true);
  TKivCanvas::SetRichTextRenderer(&RecordRichText);
  C.TextOut(3.f, 4.f, "<b>y</b>", false);
  EXPECT_EQ(C.Log(), (std::vector<std::string>{"TextOut(1,2,'<b>x</b>')", "TextOut(3,4,'<b>y</b>')"}));
}

}  // namespace
}  // namespace kiv
