/*
 * Writes a font as a FONT tag and applies FONT tags back to a font. FontDescription emits the
 * size, the family, the colour as a signed integer and the weight words. ApplyFontTag splits a tag
 * into attributes and hands each to its family, size, colour or weight handler, so applying a
 * saved description rebuilds the font. Every size set through this file passes through
 * SetRichTextFontSize and is clamped there.
 */
#include "html/RichTextFont.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "html/RichTextAttributes.h"
#include "html/RichTextColor.h"
#include "html/RichTextText.h"
#include "kiv/canvas/attributes/KivFont.h"
#include "kiv/platform/KivExceptions.h"

namespace kiv {

namespace {

// This table fixes the order of the words WeightText writes and the only words ApplyWeight
// accepts.
const struct {
  const char* Word;
  TFontStyle Style;
} WeightWords[] = {
    {"BOLD", fsBold}, {"ITALIC", fsItalic}, {"UNDERLINE", fsUnderline}, {"STRIKE", fsStrikeOut}};

// The size with at most two decimals and no trailing zeros ("0.##").
QString FormatSize(float Size) {
  // Rounded to two decimals and then trimmed: 10.5 gives "10.50" and then "10.5", 12 gives "12",
  // and 10.456 gives "10.46".
  QString Text = QString::number(double(Size), 'f', 2);
  while (Text.endsWith(u'0')) Text.chop(1);
  if (Text.endsWith(u'.')) Text.chop(1);
  return Text;
}

QString WeightText(TFontStyles Style) {
  QStringList Words;
  for (const auto& W : WeightWords)
    if (Style.Contains(W.Style)) Words.append(QString::fromLatin1(W.Word));
  // An empty style is written as NORMAL, so the weight attribute is never empty and reads back as
  // no style.
  return Words.isEmpty() ? QStringLiteral("NORMAL") : Words.join(u", ");
}

std::string ToStdString(QStringView Text) { return Text.toString().toStdString(); }

void ApplyWeight(TKivFont& Font, const QString& Value) {
  // NORMAL in any case clears every style.
  if (AsciiUpper(Value) == u"NORMAL") {
    Font.SetStyle({});
    return;
  }
  TFontStyles Style;
  // Words are split on ", ", exactly as WeightText joins them, so "BOLD,ITALIC" without the space
  // is one unknown word and throws.
  for (const QString& Word : Value.split(QStringLiteral(", "))) {
    const QString Upper = AsciiUpper(Word);
    const auto Known = std::find_if(std::begin(WeightWords), std::end(WeightWords),
                                    [&](const auto& W) { return Upper == QLatin1String(W.Word); });
    if (Known == std::end(WeightWords)) throw EKivError("Unknown field in FONT WEIGHT=" + ToStdString(Value));
    Style.Include(Known->Style);
  }
  Font.SetStyle(Style);
}

void ApplySize(TKivFont& Font, const QString& Value) {
  const QString Number = Unquoted(Value);
  bool IsNumber = false;
  const double Size = Number.toDouble(&IsNumber);
  // A size that does not parse or is not finite leaves the font unchanged.
  if (!IsNumber || !std::isfinite(Size)) return;
  // A leading sign makes the size relative: on a 10-point font "+2" gives 12 and "-3" gives 7,
  // while "12" sets 12.
  const bool Relative = Number.startsWith(u'+') || Number.startsWith(u'-');
  SetRichTextFontSize(Font, Relative ? Font.Size() + Size : Size);
}

void ApplyAttribute(TKivFont& Font, const TRichTextAttribute& Attribute) {
  if (Attribute.Name == u"NAME" || Attribute.Name == u"FAMILY") {
    Font.SetFamily(Unquoted(Attribute.Value));
  } else if (Attribute.Name == u"SIZE") {
    ApplySize(Font, Attribute.Value);
  } else if (Attribute.Name == u"COLOR") {
    // A colour that does not parse leaves the font's colour as it was.
    if (const auto Color = ParseRichTextColor(Unquoted(AsciiUpper(Attribute.Value)))) Font.SetColor(*Color);
  } else if (Attribute.Name == u"WEIGHT") {
    ApplyWeight(Font, Attribute.Value);
  } else {
    throw EKivError("Unknown field in FONT: " + ToStdString(Attribute.Name));
  }
}

}  // namespace

void SetRichTextFontSize(TKivFont& Font, double Size) {
  // Sizes are clamped before narrowing to float, so 0 becomes 1 and 5000 becomes 1000.
  Font.SetSize(static_cast<float>(std::clamp<double>(Size, RichTextMinFontSize, RichTextMaxFontSize)));
}

QString FontDescription(const TKivFont& Font) {
  return QStringLiteral("<FONT size=") + FormatSize(Font.Size()) + QStringLiteral(" name=") + Font.Family() +
         QStringLiteral(" color=") + QString::number(static_cast<std::int32_t>(Font.Color())) +
         QStringLiteral(" weight=") + WeightText(Font.Style()) + u'>';
}

void ApplyFontTag(TKivFont& Font, QStringView Tag) {
  // The tag is taken to start with "<FONT ", and chopped(1) drops its final character; a tag of
  // six characters or fewer has no attributes and is ignored.
  const qsizetype Prefix = 6;  // "<FONT "
  if (Tag.size() <= Prefix) return;
  for (const TRichTextAttribute& Attribute : SplitRichTextAttributes(Tag.mid(Prefix).chopped(1)))
    ApplyAttribute(Font, Attribute);
}

}  // namespace kiv
