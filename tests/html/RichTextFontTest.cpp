// FONT attributes, the two FONT errors and the font descriptions on the font stack.
#include <gtest/gtest.h>

#include "RichTextFixture.h"
#include "html/RichTextFont.h"
#include "kiv/platform/KivExceptions.h"

namespace kiv {
namespace {

struct TFontState {
  QString Family;
  float Size;
  TAlphaColor Color;
  TFontStyles Style;
  friend bool operator==(const TFontState&, const TFontState&) = default;
  friend std::ostream& operator<<(std::ostream& S, const TFontState& F) {
    return S << F.Family.toStdString() << ' ' << F.Size << ' ' << std::hex << F.Color << std::dec << " style "
             << F.Style.Bits();
  }
};

TFontState StateOf(const TKivFont& Font) { return {Font.Family(), Font.Size(), Font.Color(), Font.Style()}; }

constexpr TAlphaColor Black = 0xFF000000;

// The cases expect a fresh canvas font of Tahoma 10, opaque black, no style. Signed sizes are
// relative (+4 gives 14, -3 gives 7). Out-of-range sizes are clamped (1e9 to 1000; -50 and 0 to
// 1). Unparsable sizes such as big or nan leave 10. Colours that are not recognised, such as
// clBlue or #12, leave black. NORMAL clears a style set earlier by B.
TEST_F(RichTextTest, FontTagAttributesChangeTheFont) {
  const struct {
    const char* Markup;
    TFontState Expected;
  } Cases[] = {
      {"<FONT name=\"Courier New\" size=14 color=red weight=BOLD, UNDERLINE>",
       {"Courier New", 14, 0xFFFF0000, {fsBold, fsUnderline}}},
      {"<font family='Arial'>", {"Arial", 10, Black, {}}},
      {"<FONT size=+4>", {"Tahoma", 14, Black, {}}},
      {"<FONT size=-3>", {"Tahoma", 7, Black, {}}},
      {"<FONT size=\"16.5\">", {"Tahoma", 16.5, Black, {}}},
      {"<FONT size=big>", {"Tahoma", 10, Black, {}}},
      {"<FONT size=nan>", {"Tahoma", 10, Black, {}}},
      {"<FONT size=1e9>", {"Tahoma", 1000, Black, {}}},
      {"<FONT size=-50>", {"Tahoma", 1, Black, {}}},
      {"<FONT size=0>", {"Tahoma", 1, Black, {}}},
      {"<FONT color=#80102030>", {"Tahoma", 10, 0x80102030, {}}},
      {"<FONT color='navy'>", {"Tahoma", 10, 0xFF000080, {}}},
      {"<FONT color=-16776961>", {"Tahoma", 10, 0xFF0000FF, {}}},
      {"<FONT color=clBlue>", {"Tahoma", 10, Black, {}}},
      {"<FONT color=#12>", {"Tahoma", 10, Black, {}}},
      {"<FONT weight=italic>", {"Tahoma", 10, Black, {fsItalic}}},
      {"<B><FONT weight=NORMAL>", {"Tahoma", 10, Black, {}}},
      {"<FONT weight=STRIKE, BOLD>", {"Tahoma", 10, Black, {fsBold, fsStrikeOut}}},
      {"<FONT >", {"Tahoma", 10, Black, {}}},
  };
  // Each case draws on its own canvas so only that markup shapes the font, though the shared
  // stacks are not cleared between cases.
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Markup);
    TRichTextTestCanvas Fresh;
    RichTextDraw(Fresh, QString::fromLatin1(Case.Markup), 0, 0);
    EXPECT_EQ(StateOf(Fresh.Font()), Case.Expected);
  }
}

// Field names appear upper-cased in the message, while a weight value appears as written. Weight
// words must be separated by comma and space, so BOLD,ITALIC is one unknown word, and NORMAL mixed
// with another word is rejected.
TEST_F(RichTextTest, UnknownFontFieldsAndWeightsRaiseTheirErrors) {
  const struct {
    const char* Markup;
    const char* Message;
  } Cases[] = {
      {"<FONT foo=1>", "Unknown field in FONT: FOO"},
      {"<FONT size=12 Face=Arial>", "Unknown field in FONT: FACE"},
      {"<FONT bold>", "Unknown field in FONT: BOLD"},
      {"<FONT weight=HEAVY>", "Unknown field in FONT WEIGHT=HEAVY"},
      {"<FONT weight=BOLD,ITALIC>", "Unknown field in FONT WEIGHT=BOLD,ITALIC"},
      {"<FONT weight=bold, NORMAL>", "Unknown field in FONT WEIGHT=bold, NORMAL"},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Markup);
    // Drawing and measuring must both raise the same message for each markup.
    for (bool Drawing : {true, false}) {
      try {
        // The trailing text gives drawing something to output, so the final check can show that
        // the error comes before any text is drawn.
        if (Drawing)
          RichTextDraw(Canvas, QString::fromLatin1(Case.Markup) + "text", 0, 0);
        else
          RichTextMeasure(Canvas, QString::fromLatin1(Case.Markup));
        // Reached only when nothing is thrown; an exception other than EKivError escapes and fails
        // the test.
        ADD_FAILURE() << "no error raised";
      } catch (const EKivError& Error) {
        EXPECT_STREQ(Error.what(), Case.Message);
      }
    }
  }
  // No text is recorded in any case, so every error was raised before the text after the tag was
  // drawn.
  EXPECT_TRUE(Canvas.Texts.empty());
}

// Characters are half the font size wide, so "big" at size 14 is 21 wide and "small" starts at 10
// + 21 = 31.
TEST_F(RichTextTest, FontTagSizesAreRelativeAndTheClosingTagRestores) {
  EXPECT_EQ(Draw("<FONT SIZE=+4>big</FONT>small"),
            (std::vector<std::string>{"big@10,20 Tahoma 14", "small@31,22 Tahoma 10"}));
}

// The closing "</>" restores the font saved by BIG. The saved font carries the colour and the bold
// and italic styles, so they come back with size 10 rather than being dropped.
TEST_F(RichTextTest, RestoringASavedFontGivesBackItsStyleListAndColour) {
  Draw("<FONT color=#80FF0000><B><I><BIG>word</>after");
  ASSERT_EQ(Canvas.Texts.size(), 2u);
  EXPECT_EQ(Canvas.Texts[0].Size, 12);
  EXPECT_EQ(StateOf(Canvas.Font()), (TFontState{"Tahoma", 10, 0x80FF0000, {fsBold, fsItalic}}));
  EXPECT_EQ(Canvas.Texts[1].Style, (TFontStyles{fsBold, fsItalic}));
}

// The colour is written as a signed 32-bit decimal (0xFF000000 gives -16777216, 0x00FF0000 gives
// 16711680). Weights come out in a fixed order whatever order they were set in, and an empty style
// is written as NORMAL. The family name is not quoted.
TEST(RichTextFontDescription, HoldsSizeFamilySignedColourAndWeightWords) {
  TKivFont Font;
  Font.SetFamily("Courier New");
  Font.SetSize(10.5f);
  Font.SetColor(0xFF000000);
  Font.SetStyle({fsItalic, fsBold});
  EXPECT_EQ(FontDescription(Font), "<FONT size=10.5 name=Courier New color=-16777216 weight=BOLD, ITALIC>");
  Font.SetStyle({});
  Font.SetSize(12);
  Font.SetColor(0x00FF0000);
  EXPECT_EQ(FontDescription(Font), "<FONT size=12 name=Courier New color=16711680 weight=NORMAL>");
}

// The cases cover a fractional size, fully transparent and fully opaque colours, a family with
// spaces, the minimum size and every style. Each must survive FontDescription followed by
// ApplyFontTag unchanged.
TEST(RichTextFontDescription, AppliedAsATagGivesTheFontBack) {
  const TFontState Fonts[] = {
      {"Courier New", 10.25f, 0x80FF0000, {fsBold, fsItalic, fsUnderline, fsStrikeOut}},
      {"Arial", 48, 0x00000000, {}},
      {"Segoe UI Semibold", 1, 0xFFFFFFFF, {fsUnderline}},
  };
  for (const TFontState& State : Fonts) {
    TKivFont Source;
    Source.SetFamily(State.Family);
    Source.SetSize(State.Size);
    Source.SetColor(State.Color);
    Source.SetStyle(State.Style);
    TKivFont Target;
    ApplyFontTag(Target, FontDescription(Source));
    EXPECT_EQ(StateOf(Target), State);
  }
}

}  // namespace
}  // namespace kiv
