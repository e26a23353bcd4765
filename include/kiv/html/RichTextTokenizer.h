#pragma once
// Splits mark-up into tags ("<" through the next ">") and plain-text runs.
#include <QString>

namespace kiv {

struct TRichTextToken {
  QString Text;
  bool IsTag = false;
};

class TRichTextTokenizer {
 public:
  explicit TRichTextTokenizer(const QString& Text) : FText(Text) {}

  // The next token, or false at the end of the text. A "<" without a later ">"
  // is no tag: it and the rest of the text are one plain token.
  bool Next(TRichTextToken& Token);

 private:
  const QString& FText;
  qsizetype FPos = 0;
};

}  // namespace kiv
