// Garbled mark-up of every kind: the renderer never crashes, never hangs, keeps
// its shared stacks bounded and raises only the two documented FONT errors.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "RichTextFixture.h"
#include "html/RichTextFont.h"
#include "kiv/platform/KivExceptions.h"
#include "kiv/platform/KivMath.h"

namespace kiv {
namespace {

// The fragments are tags, broken FONT attributes, picture tags with out-of-range sizes, entities,
// line endings and stray quotes or brackets, and they are joined at random.
const char* const Fragments[] = {
    "<",
    ">",
    "</>",
    "<B>",
    "</B>",
    "<I>",
    "<U>",
    "<STRIKE>",
    "</STRIKE>",
    "<BIG>",
    "<SMALL>",
    "</BIG>",
    "<SUB>",
    "</SUB>",
    "<SUPER>",
    "</SUPER>",
    "<H1>",
    "</H3>",
    "<PRE>",
    "</PRE>",
    "<CENTER>",
    "</CENTER>",
    "<BR>",
    "<P>",
    "<HR>",
    "</FONT>",
    "<FONT size=+1000>",
    "<FONT size=-1e300>",
    "<FONT size=1e999>",
    "<FONT size=>",
    "<FONT name=\"",
    "<FONT color=#GGG>",
    "<FONT color=99999999999>",
    "<FONT weight=>",
    "<FONT weight=BOLD, >",
    "<FONT x>",
    "<FONT =>",
    "<FONT a=b=c d=e>",
    "<IMG ",
    "<IMG SRC=",
    "<IMG WIDTH=-5 HEIGHT=999999999999>",
    "<IMG \r\n>",
    "<IMG SRC=a.png WIDTH=2147483647 HEIGHT=-2147483648>",
    "<IMG SRC=b.png>",
    "&lt;",
    "&amp",
    "&quot;&gt;",
    "\r\n",
    "\r",
    "\n",
    "word",
    " ",
    "=",
    "\"",
    "'",
    "<<",
    ">>",
};

// Builds 0 to 40 pieces. In 7 of 10 pieces it adds a fragment, in 2 of 10 raw bytes, and in 1 of
// 10 a single UTF-16 unit.
QString RandomMarkup(std::mt19937& Random) {
  std::uniform_int_distribution<int> Kind(0, 9);
  std::uniform_int_distribution<int> Count(0, 40);
  std::uniform_int_distribution<int> Fragment(0, std::size(Fragments) - 1);
  std::uniform_int_distribution<int> Byte(0, 255);
  std::uniform_int_distribution<int> Unit(0, 0xFFFF);
  QString Text;
  const int Pieces = Count(Random);
  for (int I = 0; I < Pieces; ++I) {
    const int K = Kind(Random);
    if (K < 7) {
      Text += QString::fromLatin1(Fragments[Fragment(Random)]);
    } else if (K < 9) {
      // Arbitrary bytes read as UTF-8, invalid sequences included.
      QByteArray Bytes;
      // Count % 8 gives 0 to 7, and the loop runs down to 0 inclusive, so each run holds 1 to 8
      // bytes.
      for (int B = Count(Random) % 8; B >= 0; --B) Bytes.append(char(Byte(Random)));
      Text += QString::fromUtf8(Bytes);
    } else {
      // Arbitrary UTF-16 code units, lone surrogates included.
      Text += QChar(char16_t(Unit(Random)));
    }
  }
  return Text;
}

// These are the only two message prefixes the FONT tests produce; any other EKivError fails the
// garble test.
bool IsDocumentedFontError(const EKivError& Error) {
  const std::string Message = Error.what();
  return Message.starts_with("Unknown field in FONT: ") ||
         Message.starts_with("Unknown field in FONT WEIGHT=");
}

// The fixed seed makes all 4000 cases repeat exactly, and SCOPED_TRACE prints the markup of a
// failing case.
TEST_F(RichTextTest, GarbledMarkupRaisesOnlyTheFontErrorsAndStaysBounded) {
  std::mt19937 Random(20240917);
  std::uniform_int_distribution<int> Align(0, 2);
  // Values 0, 2 and 6 are the left, right and centre alignments the render tests use.
  const int Aligns[] = {0, 2, 6};
  int FontErrors = 0;
  const QByteArray Png = SmallPng();
  for (int Case = 0; Case < 4000; ++Case) {
    // Every other thousand cases read pictures through installed hooks.
    if (Case % 1000 == 0) {
      // Hook changes happen at cases 0, 1000, 2000 and 3000. Cases 0 and 2000 clear the hooks and
      // the other two install them, so cases 1000–1999 and 3000–3999 load pictures.
      if (Case % 2000 == 0)
        SetRichTextImageHooks({}, {});
      else
        SetRichTextImageHooks([](const QString&) { return QByteArray("PNG"); },
                              [&](const QString&, QByteArray& Stream) {
                                Stream = Png;
                                return 0;
                              });
    }
    const QString Text = RandomMarkup(Random);
    SCOPED_TRACE(Text.toStdString());
    Canvas.SetTextAlign(Aligns[Align(Random)]);
    try {
      // Even cases draw and odd cases measure.
      if (Case % 2 == 0)
        RichTextDraw(Canvas, Text, 10, 20);
      else
        RichTextMeasure(Canvas, Text);
    } catch (const EKivError& Error) {
      // Stops the whole test at the first unexpected error instead of logging thousands more.
      ASSERT_TRUE(IsDocumentedFontError(Error)) << Error.what();
      ++FontErrors;
    }
    // The size must stay within the limits even after size=+1000 or 1e999. A NaN size fails both
    // comparisons, so it is caught too.
    const float Size = Canvas.Font().Size();
    ASSERT_TRUE(Size >= RichTextMinFontSize && Size <= RichTextMaxFontSize) << Size;
    // The stacks are never cleared inside the loop, so this checks pushes accumulated over all
    // earlier cases.
    ASSERT_LE(RichTextStacks().Styles.Count(), RichTextStacks().Styles.Capacity());
    ASSERT_LE(RichTextStacks().Fonts.Count(), RichTextStacks().Fonts.Capacity());
    for (const TRecordedText& T : Canvas.Texts) ASSERT_TRUE(std::isfinite(T.X) && std::isfinite(T.Y));
    // Clearing the recordings keeps memory flat over 4000 cases; the canvas font is kept, so font
    // state carries from case to case.
    Canvas.Texts.clear();
    Canvas.Calls.clear();
  }
  // The generator does reach the error paths.
  EXPECT_GT(FontErrors, 0);
}

// 20000 repetitions push far more entries than either stack holds; the checks expect both stacks
// exactly full and the size clamped at the maximum.
TEST_F(RichTextTest, DeepNestingAndHugeTextsStayBounded) {
  QString Deep;
  for (int I = 0; I < 20000; ++I) Deep += QStringLiteral("<BIG><B><FONT size=+100>");
  RichTextDraw(Canvas, Deep + "x", 0, 0);
  EXPECT_EQ(Canvas.Font().Size(), RichTextMaxFontSize);
  EXPECT_EQ(RichTextStacks().Styles.Count(), RichTextStacks().Styles.Capacity());
  EXPECT_EQ(RichTextStacks().Fonts.Count(), RichTextStacks().Fonts.Capacity());

  // A long run of "=" without spaces inside one FONT tag, and a "<" that never closes.
  const QString Equals = QStringLiteral("<FONT size=1") + QString(200000, u'=') + u'>';
  // The SIZE value here is "1" followed by 200000 "=" signs; measuring must finish without
  // raising.
  EXPECT_NO_THROW(RichTextMeasure(Canvas, Equals));
  const QString Open = u'<' + QString(200000, u'x');
  // A "<" that never closes is plain text of 200001 characters, each half the current font size
  // wide, rounded once over the whole run.
  EXPECT_EQ(RichTextMeasure(Canvas, Open).Width, Round(200001 * Canvas.Font().Size() / 2));
}

// Paragraphs under the largest font add up past int: the measured height
// stops at the largest int instead of wrapping round.
TEST_F(RichTextTest, ParagraphsBeyondIntSaturateTheHeight) {
  // Step is the advance of one paragraph, the height of a line plus 2; the last check confirms it
  // with two paragraphs.
  Canvas.Font().SetSize(RichTextMaxFontSize);
  const int Step = Canvas.TextHeight(QStringLiteral("W")) + 2;
  // Dividing first and adding 2 makes the total pass the largest int by at least one Step. For
  // example, with Step 100 that is 21474838 paragraphs totalling 2147483800.
  const int Paragraphs = std::numeric_limits<int>::max() / Step + 2;
  const TRichTextSize Size = RichTextMeasure(Canvas, QStringLiteral("<P>").repeated(Paragraphs));
  EXPECT_EQ(Size.Height, std::numeric_limits<int>::max());
  EXPECT_EQ(RichTextMeasure(Canvas, QStringLiteral("<P><P>")).Height, 2 * Step);
}

}  // namespace
}  // namespace kiv
