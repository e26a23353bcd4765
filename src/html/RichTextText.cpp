/*
 * Text helpers for the mark-up: case folding that keeps lengths, stripping one pair of matching
 * quotes, and decoding four entities.
 */
#include "html/RichTextText.h"

namespace kiv {

QString AsciiUpper(QStringView Text) {
  QString Result = Text.toString();
  for (QChar& C : Result)
    if (C >= u'a' && C <= u'z') C = QChar(C.unicode() - (u'a' - u'A'));
  return Result;
}

QString Unquoted(QStringView Text) {
  const bool Quoted =
      Text.size() >= 2 && Text.front() == Text.back() && (Text.front() == u'"' || Text.front() == u'\'');
  // "'a'" gives a; "\"a'" has mismatched quotes and comes back unchanged.
  return (Quoted ? Text.mid(1, Text.size() - 2) : Text).toString();
}

QString ReplaceEntities(QString Text) {
  if (!Text.contains(u'&')) return Text;
  // "&amp;" is decoded after "&lt;", so "&amp;lt;" becomes "&lt;" rather than "<".
  return Text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
      .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
      .replace(QStringLiteral("&amp;"), QStringLiteral("&"))
      .replace(QStringLiteral("&quot;"), QStringLiteral("\""));
}

}  // namespace kiv
