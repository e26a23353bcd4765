/*
 * Splits the attribute text of a tag into pairs of upper-cased names and trimmed values. A value
 * runs up to the last space before the next "=" that has a space before it. That lets values hold
 * spaces, and the next name starts right after that space.
 */
#include "html/RichTextAttributes.h"

#include "html/RichTextText.h"

namespace kiv {

namespace {

// Where the value starting at ValueStart ends, and where the next name begins.
struct TValueEnd {
  qsizetype End;
  qsizetype NextName;
};

// For "Courier New size=10" from 0, spaces are seen at 7 and 11 and "=" at 16, giving End 11 and
// NextName 12, so the value is "Courier New". An "=" with no space earlier in the value stays part
// of the value.
TValueEnd FindValueEnd(QStringView Text, qsizetype ValueStart) {
  qsizetype LastSpace = -1;
  for (qsizetype I = ValueStart; I < Text.size(); ++I) {
    if (Text[I] == u' ')
      LastSpace = I;
    else if (Text[I] == u'=' && LastSpace >= 0)
      return {LastSpace, LastSpace + 1};
  }
  return {Text.size(), Text.size()};
}

}  // namespace

std::vector<TRichTextAttribute> SplitRichTextAttributes(QStringView Text) {
  std::vector<TRichTextAttribute> Result;
  qsizetype Pos = 0;
  while (Pos < Text.size()) {
    const qsizetype Equal = Text.indexOf(u'=', Pos);
    // Trailing text without any "=" becomes a name with an empty value; a remainder of only spaces
    // is dropped.
    if (Equal < 0) {
      const QStringView Name = Text.mid(Pos).trimmed();
      if (!Name.isEmpty()) Result.push_back({AsciiUpper(Name), QString()});
      break;
    }
    const TValueEnd End = FindValueEnd(Text, Equal + 1);
    Result.push_back({AsciiUpper(Text.mid(Pos, Equal - Pos).trimmed()),
                      Text.mid(Equal + 1, End.End - Equal - 1).trimmed().toString()});
    // For the last pair, NextName is the text size, so the loop ends.
    Pos = End.NextName;
  }
  return Result;
}

}  // namespace kiv
