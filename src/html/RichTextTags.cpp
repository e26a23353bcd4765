/*
 * Maps upper-cased tag text to a TRichTag kind, together with a heading size or font style where
 * the kind needs one. Exact tags are looked up in a hash table built once, on the first call. FONT
 * and IMG tags carry attributes, so they are recognised by prefix instead, and anything else
 * counts as text.
 */
#include "kiv/html/RichTextTags.h"

#include <QHash>

namespace kiv {

namespace {

QHash<QString, TRichTag> BuildTagTable() {
  QHash<QString, TRichTag> Table;
  Table.insert(QStringLiteral("<BR>"), {rtNewLine});
  Table.insert(QStringLiteral("<P>"), {rtNewLine});
  Table.insert(QStringLiteral("<BIG>"), {rtBig});
  Table.insert(QStringLiteral("<SMALL>"), {rtSmall});
  Table.insert(QStringLiteral("<SUB>"), {rtSub});
  Table.insert(QStringLiteral("</SUB>"), {rtSubEnd});
  Table.insert(QStringLiteral("<SUPER>"), {rtSuper});
  Table.insert(QStringLiteral("</SUPER>"), {rtSuperEnd});
  // Indexed by level minus 1: "<H3>" gets 24.
  const float HeadingSizes[] = {48, 36, 24, 18, 12, 8};
  for (int Level = 1; Level <= 6; ++Level) {
    Table.insert(QStringLiteral("<H%1>").arg(Level), {rtHeading, HeadingSizes[Level - 1]});
    // Every heading close, like "</PRE>", only restores the saved font.
    Table.insert(QStringLiteral("</H%1>").arg(Level), {rtRestoreFont});
  }
  Table.insert(QStringLiteral("<PRE>"), {rtPre});
  Table.insert(QStringLiteral("</PRE>"), {rtRestoreFont});
  Table.insert(QStringLiteral("<CENTER>"), {rtCenter});
  Table.insert(QStringLiteral("</CENTER>"), {rtCenterEnd});
  const struct {
    const char* Name;
    TFontStyle Style;
  } StyleTags[] = {{"B", fsBold},   {"BOLD", fsBold},   {"STRONG", fsBold},
                   {"I", fsItalic}, {"U", fsUnderline}, {"STRIKE", fsStrikeOut}};
  for (const auto& Tag : StyleTags) {
    const QString Name = QString::fromLatin1(Tag.Name);
    // Each name gives an opening and a closing entry: "STRONG" yields "<STRONG>" turning bold on
    // and "</STRONG>" turning it off.
    Table.insert(u'<' + Name + u'>', {rtStyleOn, 0, Tag.Style});
    Table.insert(QStringLiteral("</") + Name + u'>', {rtStyleOff, 0, Tag.Style});
  }
  Table.insert(QStringLiteral("</>"), {rtCloseLast});
  Table.insert(QStringLiteral("<HR>"), {rtRule});
  return Table;
}

}  // namespace

TRichTag ClassifyRichTag(const QString& UpperTag) {
  // A function-local static, so the table is built once, on the first classification.
  static const QHash<QString, TRichTag> Table = BuildTagTable();
  if (const auto Found = Table.constFind(UpperTag); Found != Table.constEnd()) return *Found;
  // "</FONT" needs no '>' right after it, so "</FONT x>" also restores; "<FONT " needs the space,
  // so a bare "<FONT>" stays text.
  if (UpperTag.startsWith(u"</FONT")) return {rtRestoreFont};
  if (UpperTag.startsWith(u"<FONT ")) return {rtFont};
  if (UpperTag.startsWith(u"<IMG ")) return {rtImage};
  return {rtText};
}

}  // namespace kiv
