#pragma once
// One pass of the rich-text interpreter over a canvas: draws or only measures.
#include <QString>

#include "kiv/html/RichTextTags.h"
#include "kiv/html/RichTextTokenizer.h"
#include "kiv/platform/KivTypes.h"

namespace kiv {

class TKivCanvas;
struct TRichTextImageTag;

struct TRichTextSize {
  int Width = 0;
  int Height = 0;
  friend bool operator==(const TRichTextSize&, const TRichTextSize&) = default;
};

class TRichTextRenderer {
 public:
  // Starts at (X, Y) with the canvas's current font; Drawing false only measures.
  TRichTextRenderer(TKivCanvas& Canvas, float X, float Y, bool Drawing);

  void Render(const QString& Text);
  // Width and height reached so far.
  TRichTextSize Size() const { return {FWidth, FHeight}; }

 private:
  void ProcessToken(const TRichTextToken& Token);
  void ProcessTag(const QString& Tag);
  void ApplyTag(const TRichTag& Tag, const QString& Text, bool PreviousTagSavedFont);
  void CloseLastTag(bool PreviousTagSavedFont);
  void WritePlainText(QString Text);
  void WriteImage(const QString& Tag);
  void UseSolidPen(TAlphaColor Color);
  void DrawImagePlaceholder(const TRichTextImageTag& Image);
  void DrawRule();
  void StartNewLine();
  void SaveFont();
  void RestoreFont();
  void ScaleFontSize(double Factor, double Delta);
  int HeightOfW() const;
  int HalfHeightOfW() const;

  TKivCanvas& FCanvas;
  const float FLeft;
  float FX;
  float FY;
  int FLineHeight;
  bool FCentre = false;
  bool FFontPushed = false;
  int FWidth = 0;
  int FHeight = 0;
  const bool FDrawing;
};

}  // namespace kiv
