/*
 * Splits the text into runs: a tag token reaches from '<' through the next '>', and a text token
 * reaches up to the next '<'. An unclosed '<' turns the rest of the text into one text token.
 */
#include "kiv/html/RichTextTokenizer.h"

namespace kiv {

bool TRichTextTokenizer::Next(TRichTextToken& Token) {
  if (FPos >= FText.size()) return false;
  if (FText[FPos] != u'<') {
    qsizetype End = FText.indexOf(u'<', FPos);
    if (End < 0) End = FText.size();
    Token = {FText.mid(FPos, End - FPos), false};
    FPos = End;
    return true;
  }
  const qsizetype Close = FText.indexOf(u'>', FPos);
  if (Close < 0) {
    Token = {FText.mid(FPos), false};
    FPos = FText.size();
    return true;
  }
  Token = {FText.mid(FPos, Close + 1 - FPos), true};
  FPos = Close + 1;
  return true;
}

}  // namespace kiv
