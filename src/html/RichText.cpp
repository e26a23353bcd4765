/*
 * Draws and measures rich text on a canvas by running one TRichTextRenderer pass, which either
 * draws or only measures. For the two alignments tested here, RichTextDraw first measures the
 * text. It then restores the font and shared stacks that the measuring pass changed, and draws
 * from the computed left edge with the canvas alignment set to 0. InstallRichTextRenderer
 * registers RichTextDraw as the canvas's rich-text hook.
 */
#include "kiv/html/RichText.h"

#include "html/RichTextStacks.h"
#include "kiv/canvas/attributes/KivFont.h"
#include "kiv/canvas/contract/KivCanvas.h"

namespace kiv {

namespace {

constexpr int TextAlignRight = 2;
constexpr int TextAlignCenter = 6;

// Drawing and measuring share this path, so the measured size matches what is drawn; with Drawing
// false nothing is painted.
TRichTextSize Interpret(TKivCanvas& Canvas, const QString& Text, float X, float Y, bool Drawing) {
  TRichTextRenderer Renderer(Canvas, X, Y, Drawing);
  Renderer.Render(Text);
  return Renderer.Size();
}

// What a measuring pass changes: the canvas font's family, size, style and
// colour, and the shared stacks.
class TRichTextStateSnapshot {
 public:
  // The stacks are copied by value, so Restore puts back exactly the state from before measuring.
  explicit TRichTextStateSnapshot(const TKivFont& Font)
      : FFamily(Font.Family()),
        FSize(Font.Size()),
        FStyle(Font.Style()),
        FColor(Font.Color()),
        FStacks(RichTextStacks()) {}

  void Restore(TKivFont& Font) const {
    Font.SetFamily(FFamily);
    Font.SetSize(FSize);
    Font.SetStyle(FStyle);
    Font.SetColor(FColor);
    RichTextStacks() = FStacks;
  }

 private:
  QString FFamily;
  float FSize;
  TFontStyles FStyle;
  TAlphaColor FColor;
  TRichTextStacks FStacks;
};

class TTextAlignGuard {
 public:
  TTextAlignGuard(TKivCanvas& Canvas, int Align) : FCanvas(Canvas), FSaved(Canvas.TextAlign()) {
    FCanvas.SetTextAlign(Align);
  }
  ~TTextAlignGuard() { FCanvas.SetTextAlign(FSaved); }
  TTextAlignGuard(const TTextAlignGuard&) = delete;
  TTextAlignGuard& operator=(const TTextAlignGuard&) = delete;

 private:
  TKivCanvas& FCanvas;
  int FSaved;
};

}  // namespace

void RichTextDraw(TKivCanvas& Canvas, const QString& Text, float X, float Y) {
  const int Align = Canvas.TextAlign();
  // With any other alignment the text is drawn straight from X.
  if (Align != TextAlignRight && Align != TextAlignCenter) {
    Interpret(Canvas, Text, X, Y, true);
    return;
  }
  const TRichTextStateSnapshot Before(Canvas.Font());
  // Measuring runs the markup, so FONT tags change the canvas font and the stacks. Without the
  // restore, drawing would start in the font left over from the end of the text.
  const int Width = RichTextMeasure(Canvas, Text).Width;
  Before.Restore(Canvas.Font());
  // Centred text starts half its width, in whole pixels, to the left.
  const int HalfWidth = Width / 2;
  // With width 101 at X = 200, HalfWidth is 50, so centred text starts at 150 and the other case
  // starts at 99.
  const float Left = Align == TextAlignCenter ? X - HalfWidth : X - Width;
  // The guard puts the caller's alignment back when this function returns or throws.
  const TTextAlignGuard LeftAligned(Canvas, 0);
  Interpret(Canvas, Text, Left, Y, true);
}

TRichTextSize RichTextMeasure(TKivCanvas& Canvas, const QString& Text) {
  // Only the size is wanted, so the origin does not matter.
  return Interpret(Canvas, Text, 0, 0, false);
}

void InstallRichTextRenderer() {
  TKivCanvas::SetRichTextRenderer(
      [](TKivCanvas& Canvas, const QString& Text, int X, int Y) { RichTextDraw(Canvas, Text, X, Y); });
}

}  // namespace kiv
