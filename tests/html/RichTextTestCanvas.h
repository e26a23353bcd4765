#pragma once
// A canvas for rich-text tests: records every text with the font it was drawn
// in, and every line, rectangle and picture with the pen and brush in force.
// Text sizes are deterministic: each character is Size/2 wide, a line is
// Size + 2 high (so "W" in the default 10-point font is 12 high).
#include <QImage>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "KivBrush.h"
#include "KivCanvas.h"
#include "KivFont.h"
#include "KivPen.h"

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

class TRichTextTestCanvas : public TKivCanvas {
 public:
  using TKivCanvas::LineTo;
  using TKivCanvas::MoveTo;
  using TKivCanvas::Rectangle;
  using TKivCanvas::TextOut;

  static constexpr float StartSize = 10;

  TRichTextTestCanvas() {
    Font().SetFamily(QStringLiteral("Tahoma"));
    Font().SetSize(StartSize);
    Font().SetStyle({});
    Font().SetColor(0xFF000000);
    SetBounds(RectF(0, 0, 200, 100));
  }

  std::vector<TRecordedText> Texts;
  std::vector<std::string> DescribedTexts() const {
    std::vector<std::string> Result;
    for (const TRecordedText& T : Texts) Result.push_back(Describe(T));
    return Result;
  }
  // "MoveTo 10,20 pen=ffa9a9a9/1", "Rectangle 0,0,40,40 pen=ffff0000/1 brush=ffffffff", "Draw 3,4 5x6", ...
  std::vector<std::string> Shapes;

  int TextAlign() const override { return FTextAlign; }
  void SetTextAlign(int Value) override { FTextAlign = Value; }

  TPointF TextSize(const QString& St) override {
    return {St.size() * Font().Size() / 2, Font().Size() + 2};
  }

  void TextOut(float X, float Y, const QString& Text) override {
    Texts.push_back({X, Y, Text, Font().Family(), Font().Size(), Font().Style(), Font().Color(),
                     FTextAlign});
  }

  void MoveTo(float X, float Y) override { Record("MoveTo", {X, Y}, PenState()); }
  void LineTo(float X, float Y) override { Record("LineTo", {X, Y}, PenState()); }
  void Rectangle(float X0, float Y0, float X1, float Y1) override {
    Record("Rectangle", {X0, Y0, X1, Y1}, PenState() + BrushState());
  }
  void Draw(int X, int Y, const QImage& Graphic) override {
    Record("Draw", {float(X), float(Y)}, PictureSize(Graphic));
  }
  void StretchDraw(const TRectF& Rect, const QImage& Graphic) override {
    Record("StretchDraw", {Rect.Left, Rect.Top, Rect.Right, Rect.Bottom}, PictureSize(Graphic));
  }

 private:
  static QString Hex(TAlphaColor Color) { return QStringLiteral("%1").arg(Color, 8, 16, QChar(u'0')); }
  QString PenState() { return " pen=" + Hex(Pen().Color()) + "/" + QString::number(Pen().Width()); }
  QString BrushState() { return " brush=" + Hex(Brush().Color()); }
  static QString PictureSize(const QImage& Graphic) {
    return QStringLiteral(" %1x%2").arg(Graphic.width()).arg(Graphic.height());
  }

  void Record(const char* Operation, std::initializer_list<float> Values, const QString& State) {
    QStringList Numbers;
    for (float V : Values) Numbers.append(QString::number(V));
    Shapes.push_back((QString::fromLatin1(Operation) + u' ' + Numbers.join(u',') + State).toStdString());
  }

  int FTextAlign = 0;
};

}  // namespace kiv
