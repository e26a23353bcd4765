// Texts in an SVG document as text: the string as drawn, escaped for XML,
// in the font it was drawn in, on the baseline the painter put it.
#include <gtest/gtest.h>

#include "SvgFixture.h"

namespace kiv::test {
namespace {

// Each case draws one text after a rect that sets pen and brush, then checks position, font
// attributes and colour. The point size is turned into pixels, and normal weight or style is left
// unwritten.
TEST(SvgTextTest, ATextKeepsItsFontColourAndBaseline) {
  struct Case {
    QFont Font;
    QString Family, Size, Weight, Style;
  };
  QFont Bold(QStringLiteral("DejaVu Sans"));
  Bold.setPointSize(12);
  Bold.setBold(true);
  Bold.setItalic(true);
  QFont Plain(QStringLiteral("DejaVu Serif"));
  Plain.setPixelSize(20);
  // 12 points at 96 dots an inch are 16 pixels.
  const Case Cases[] = {{Bold, "DejaVu Sans", "16", "700", "italic"}, {Plain, "DejaVu Serif", "20", "", ""}};
  for (const Case& C : Cases) {
    const QByteArray Document = WriteSvg([&](QPainter& Painter) {
      Painter.setPen(Qt::red);
      Painter.setBrush(Qt::blue);
      // The rect puts the pen and brush to use before the text, so a text that took the brush
      // colour would show here.
      Painter.drawRect(5, 5, 10, 10);
      Painter.setFont(C.Font);
      Painter.drawText(QPointF(10.5, 40), QStringLiteral("Name"));
    });
    const std::vector<TSvgElement> Texts = SvgElementsNamed(Document, "text");
    ASSERT_EQ(Texts.size(), 1u) << Document.toStdString();
    const TSvgElement& Text = Texts[0];
    EXPECT_EQ(Text.Text, "Name");
    // The fractional x stays as drawn, and y is the baseline point passed to drawText.
    EXPECT_EQ(Text.Own.value("x"), "10.5");
    EXPECT_EQ(Text.Own.value("y"), "40");
    EXPECT_EQ(Text.Effective.value("font-family"), C.Family);
    EXPECT_EQ(Text.Effective.value("font-size"), C.Size);
    // The plain font expects no font-weight and no font-style at all, rather than "normal".
    EXPECT_EQ(Text.Effective.value("font-weight"), C.Weight);
    EXPECT_EQ(Text.Effective.value("font-style"), C.Style);
    // Filled with the pen, not the brush, and not outlined.
    EXPECT_EQ(Text.Effective.value("fill"), "#ff0000");
    EXPECT_EQ(Text.Effective.value("stroke", "none"), "none");
  }
}

// Each case holds the string as drawn, as read back after XML parsing, and the raw bytes that must
// appear in the document.
TEST(SvgTextTest, NamesAreEscapedAndCharactersXmlCannotHoldAreReplaced) {
  struct Case {
    QString Drawn, Read;
    const char* Written;
  };
  // U+FFFD is the replacement character.
  const QString Replaced = QStringLiteral("a\uFFFDb");
  // Markup characters become entities, and é stays as raw UTF-8. The control character 0x1 and the
  // lone low surrogate 0xDC00 both become U+FFFD, which is written as its UTF-8 bytes EF BF BD.
  const Case Cases[] = {
      {QStringLiteral("a < b & \"c\""), QStringLiteral("a < b & \"c\""), "a &lt; b &amp; &quot;c&quot;"},
      {QStringLiteral("x>y"), QStringLiteral("x>y"), "x&gt;y"},
      {QString::fromUtf8("caf\xC3\xA9"), QString::fromUtf8("caf\xC3\xA9"), "caf\xC3\xA9"},
      {QStringLiteral("a") + QChar(0x1) + QStringLiteral("b"), Replaced,
       "a\xEF\xBF\xBD"
       "b"},
      {QStringLiteral("a") + QChar(0xDC00) + QStringLiteral("b"), Replaced,
       "a\xEF\xBF\xBD"
       "b"},
  };
  for (const Case& C : Cases) {
    const QByteArray Document =
        WriteSvg([&](QPainter& Painter) { Painter.drawText(QPointF(5, 30), C.Drawn); });
    const std::vector<TSvgElement> Texts = SvgElementsNamed(Document, "text");
    ASSERT_EQ(Texts.size(), 1u) << Document.toStdString();
    EXPECT_EQ(Texts[0].Text, C.Read) << C.Written;
    // The raw bytes are searched in the document itself, because parsing would hide whether an
    // entity or the raw character was written.
    EXPECT_TRUE(Document.contains(C.Written)) << Document.toStdString();
  }
}

}  // namespace
}  // namespace kiv::test
