// TCustomKivPanel: measuring text of several lines.
#include "kiv/html/RichText.h"
#include "kiv/panel/control/KivPanel.h"
#include "kiv/platform/KivMath.h"

namespace kiv {

// Lines split at CR (13); an LF right after a CR is skipped, so both CR and CRLF end a line, while
// a lone LF does not. The width is the widest line and the height is the sum of line heights, so
// "ab\r\ncd" counts two lines. An empty string still counts one line.
TPointF TCustomKivPanel::MultiLineTextSize(const QString& S, TTextFormat TextFormat, int& NumLines) {
  TCanvas3D& C = *InternalCanvas;
  TPointF Result;
  NumLines = 0;
  int PlainHeight = -1;
  qsizetype Start = 0;
  while (true) {
    const qsizetype End = S.indexOf(QChar(13), Start);
    const QString Line = S.mid(Start, End < 0 ? -1 : End - Start);
    ++NumLines;
    if (TextFormat == ttfHtml) {
      const TRichTextSize Size = RichTextMeasure(C, Line);
      Result.X = std::max(Result.X, float(Size.Width));
      Result.Y += float(Size.Height);
    } else {
      // Every plain line is as high as a "W".
      if (PlainHeight < 0) PlainHeight = C.TextHeight(QStringLiteral("W"));
      Result.X = std::max(Result.X, float(C.TextWidth(Line)));
      Result.Y += float(PlainHeight);
    }
    if (End < 0) break;
    Start = End + 1;
    if (Start < S.size() && S[Start] == QChar(10)) ++Start;
  }
  return Result;
}

// Rounds the width from MultiLineTextSize; note that TextFormat and NumLines come in the opposite
// order.
int TCustomKivPanel::MultiLineTextWidth(const QString& S, int& NumLines, TTextFormat TextFormat) {
  return Round(MultiLineTextSize(S, TextFormat, NumLines).X);
}

}  // namespace kiv
