#pragma once
// The recording canvas, extended for rich-text tests: it also records every
// text with the font it was drawn in, and its text sizes follow the font: each
// character is Size/2 wide, a line is Size + 2 high (so "W" in the starting
// 10-point font is 12 high).
#include <QString>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "RecordingCanvas.h"
#include "kiv/canvas/attributes/KivFont.h"

namespace kiv {

struct TRecordedText {
  float X = 0;
  float Y = 0;
  QString Text;
  QString Family;
  float Size = 0;
  TFontStyles Style;
  TAlphaColor Color = 0;
  int TextAlign = 0;
};

// "text@x,y Family Size BIUS": what a reader sees of a recorded text.
inline std::string Describe(const TRecordedText& T) {
  QString Style;
  const std::pair<TFontStyle, char16_t> Letters[] = {
      {fsBold, u'B'}, {fsItalic, u'I'}, {fsUnderline, u'U'}, {fsStrikeOut, u'S'}};
  for (const auto& [S, Letter] : Letters)
    if (T.Style.Contains(S)) Style += QChar(Letter);
  QString Line = QStringLiteral("%1@%2,%3 %4 %5")
                     .arg(T.Text)
                     .arg(double(T.X))
                     .arg(double(T.Y))
                     .arg(T.Family)
                     .arg(double(T.Size));
  if (!Style.isEmpty()) Line += u' ' + Style;
  return Line.toStdString();
}

class TRichTextTestCanvas : public test::TRecordingCanvas {
 public:
  using TKivCanvas::TextOut;

  static constexpr float StartSize = 10;

  TRichTextTestCanvas() {
    Font().SetFamily(QStringLiteral("Tahoma"));
    Font().SetSize(StartSize);
    Font().SetStyle({});
    Font().SetColor(0xFF000000);
    SetBounds(RectF(0, 0, 200, 100));
    Calls.clear();
  }

  std::vector<TRecordedText> Texts;

  std::vector<std::string> DescribedTexts() const {
    std::vector<std::string> Result;
    for (const TRecordedText& T : Texts) Result.push_back(Describe(T));
    return Result;
  }

  // Lines, rectangles and pictures drawn, lines and rectangles with their pen
  // colour: "MoveTo(10,20) pen=ffa9a9a9", "Draw(10,20,4)".
  std::vector<std::string> Shapes() const {
    static const std::string Lined[] = {"MoveTo", "LineTo", "Rectangle"};
    std::vector<std::string> Result;
    for (const test::TRecordedCall& C : Calls) {
      const bool WithPen = std::find(std::begin(Lined), std::end(Lined), C.Name) != std::end(Lined);
      if (WithPen)
        Result.push_back(C.ToString() +
                         QStringLiteral(" pen=%1").arg(C.PenColor, 8, 16, QChar(u'0')).toStdString());
      else if (C.Name == "Draw" || C.Name == "StretchDraw")
        Result.push_back(C.ToString());
    }
    return Result;
  }

  TPointF TextSize(const QString& St) override { return {St.size() * Font().Size() / 2, Font().Size() + 2}; }

  void TextOut(float X, float Y, const QString& Text) override {
    Texts.push_back(
        {X, Y, Text, Font().Family(), Font().Size(), Font().Style(), Font().Color(), TextAlign()});
    TRecordingCanvas::TextOut(X, Y, Text);
  }
};

}  // namespace kiv
