/*
 * Lays out simple HTML-like mark-up on a canvas and, when Drawing is set, draws it too; with
 * Drawing false the same walk only measures. Render takes tokens from TRichTextTokenizer and
 * passes each to ProcessToken. ProcessToken drops a leading line break, then sends tags through
 * ClassifyRichTag to ApplyTag and everything else to WritePlainText. The pen position (FX, FY),
 * the current line's height and the extents FWidth and FHeight carry over from token to token.
 * Font changes are pushed to and popped from the program-wide font stack, and opening style tags
 * go on the style stack so that "</>" can close them.
 */
#include "kiv/html/RichTextRenderer.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "html/RichTextFont.h"
#include "html/RichTextImages.h"
#include "html/RichTextStacks.h"
#include "html/RichTextText.h"
#include "kiv/canvas/attributes/KivBrush.h"
#include "kiv/canvas/attributes/KivFont.h"
#include "kiv/canvas/attributes/KivPen.h"
#include "kiv/canvas/contract/KivCanvas.h"
#include "kiv/platform/KivColor.h"
#include "kiv/platform/KivMath.h"

namespace kiv {

namespace {

const QString LetterW = QStringLiteral("W");
const QString LineBreak = QStringLiteral("\r\n");
constexpr TAlphaColor RuleColor = 0xFFA9A9A9;
constexpr TAlphaColor PlaceholderFrameColor = 0xFFFF0000;
constexpr int PlaceholderSize = 40;
constexpr float RuleLength = 100;

// Round to a whole number that fits an int, however far garbled mark-up (huge
// pictures, endless runs) has pushed the position.
int RoundPosition(double Value) {
  // Clamping comes before rounding so the result always fits an int; a position of 3e10 becomes
  // the largest int.
  return Round(std::clamp<double>(Value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

// FLeft keeps the starting X as the margin each new line returns to; the first line's height is
// the height of "W" in the canvas's current font.
TRichTextRenderer::TRichTextRenderer(TKivCanvas& Canvas, float X, float Y, bool Drawing)
    : FCanvas(Canvas), FLeft(X), FX(X), FY(Y), FLineHeight(HeightOfW()), FDrawing(Drawing) {}

// Tokens are processed in order, and pen and extents stay on the object, so a second Render on the
// same renderer carries on where the first stopped.
void TRichTextRenderer::Render(const QString& Text) {
  TRichTextTokenizer Tokenizer(Text);
  TRichTextToken Token;
  while (Tokenizer.Next(Token)) ProcessToken(Token);
}

// Measured in the canvas's current font, so the value follows every font change made by the tags.
int TRichTextRenderer::HeightOfW() const { return FCanvas.TextHeight(LetterW); }

// Superscripts rise by half a line, in whole pixels, and come down by as much.
int TRichTextRenderer::HalfHeightOfW() const { return HeightOfW() / 2; }

// Moves down by one "W" height, not by the tallest run on the line; FLineHeight 0 marks a fresh
// line for WritePlainText.
void TRichTextRenderer::StartNewLine() {
  FY += HeightOfW();
  FX = FLeft;
  FLineHeight = 0;
}

void TRichTextRenderer::ProcessToken(const TRichTextToken& Token) {
  QString Text = Token.Text;
  // Only text tokens can start with a line break, since tag tokens begin with '<'; just one
  // leading "\r\n" is consumed, and a token that held nothing else ends here.
  if (Text.startsWith(LineBreak)) {
    StartNewLine();
    Text.remove(0, LineBreak.size());
    if (Text.isEmpty()) return;
  }
  if (Token.IsTag)
    ProcessTag(Text);
  else
    WritePlainText(std::move(Text));
}

void TRichTextRenderer::ProcessTag(const QString& Tag) {
  // Tags are matched on an ASCII upper-case copy, so "<b>" and "<B>" are the same; the original
  // text is kept for attributes and for printing unknown tags as text.
  const TRichTag Known = ClassifyRichTag(AsciiUpper(Tag));
  if (Known.Kind == rtText) {
    WritePlainText(Tag);
    return;
  }
  // std::exchange reads FFontPushed and clears it, so "</>" learns only whether the tag just
  // before it saved a font: in "<BIG><B></>" the "<B>" clears it, and "</>" closes the bold rather
  // than the BIG.
  ApplyTag(Known, Tag, std::exchange(FFontPushed, false));
}

void TRichTextRenderer::ApplyTag(const TRichTag& Tag, const QString& Text, bool PreviousTagSavedFont) {
  TKivFont& Font = FCanvas.Font();
  switch (Tag.Kind) {
    case rtText:
      break;
    case rtNewLine:
      StartNewLine();
      // A break also adds one "W" height plus 2 pixels to FHeight, through SaturatedAdd.
      FHeight = SaturatedAdd(FHeight, HeightOfW() + 2);
      break;
    case rtBig:
      SaveFont();
      // Size times 1 plus 2: a 10-point font becomes 12; SMALL below makes it 8.
      ScaleFontSize(1, 2);
      break;
    case rtSmall:
      SaveFont();
      ScaleFontSize(1, -2);
      break;
    case rtSub:
      SaveFont();
      ScaleFontSize(0.5, 0);
      // The drop is measured after halving, in the smaller font: size 12 becomes 6 before
      // HeightOfW is taken.
      FY += HeightOfW();
      break;
    case rtSubEnd:
      RestoreFont();
      FY -= HeightOfW();
      break;
    case rtSuper:
      SaveFont();
      ScaleFontSize(0.5, 0);
      FY -= HalfHeightOfW();
      break;
    case rtSuperEnd:
      RestoreFont();
      FY += HalfHeightOfW();
      break;
    case rtHeading:
      SaveFont();
      // The size comes from the tag table: 48 for H1 down to 8 for H6.
      SetRichTextFontSize(Font, Tag.HeadingSize);
      break;
    case rtPre:
      SaveFont();
      Font.SetFamily(QStringLiteral("COURIER NEW"));
      break;
    case rtRestoreFont:
      RestoreFont();
      break;
    case rtCenter:
    case rtCenterEnd:
      // Only a flag; WritePlainText centres each following run on the canvas bounds while it is
      // set.
      FCentre = Tag.Kind == rtCenter;
      break;
    case rtStyleOn:
    case rtStyleOff: {
      TFontStyles Style = Font.Style();
      if (Tag.Kind == rtStyleOn) {
        Style.Include(Tag.Style);
        // Only opening style tags are recorded, in upper case, for "</>"; an explicit close such
        // as "</B>" leaves the stack as it is.
        RichTextStacks().Styles.Push(AsciiUpper(Text));
      } else {
        Style.Exclude(Tag.Style);
      }
      Font.SetStyle(Style);
      break;
    }
    case rtFont:
      SaveFont();
      // The current font is saved first, then the whole original tag text, attributes included, is
      // handed to ApplyFontTag.
      ApplyFontTag(Font, Text);
      break;
    case rtImage:
      WriteImage(Text);
      break;
    case rtCloseLast:
      CloseLastTag(PreviousTagSavedFont);
      break;
    case rtRule:
      DrawRule();
      break;
  }
}

// "</>": undoes the previous tag's saved font, or else closes the last style tag.
void TRichTextRenderer::CloseLastTag(bool PreviousTagSavedFont) {
  if (PreviousTagSavedFont) {
    RestoreFont();
    return;
  }
  // The most recent opening style tag, e.g. "<B>", becomes "</B>" and is applied as that close; an
  // empty stack pops an empty string and nothing happens.
  const QString Opening = RichTextStacks().Styles.Pop();
  if (Opening.isEmpty()) return;
  const QString Closing = QStringLiteral("</") + Opening.mid(1);
  ApplyTag(ClassifyRichTag(Closing), Closing, false);
}

void TRichTextRenderer::SaveFont() {
  // The stack keeps at most 256 entries, dropping the oldest; FFontPushed tells a following "</>"
  // to restore rather than close a style.
  RichTextStacks().Fonts.Push(FontDescription(FCanvas.Font()));
  FFontPushed = true;
}

// Pops the last saved description and applies it like a FONT tag; an empty stack pops an empty
// string.
void TRichTextRenderer::RestoreFont() { ApplyFontTag(FCanvas.Font(), RichTextStacks().Fonts.Pop()); }

void TRichTextRenderer::ScaleFontSize(double Factor, double Delta) {
  TKivFont& Font = FCanvas.Font();
  // New size is size times Factor plus Delta: SUB and SUPER pass (0.5, 0), turning 12 into 6.
  SetRichTextFontSize(Font, Font.Size() * Factor + Delta);
}

void TRichTextRenderer::WritePlainText(QString Text) {
  // Entities are decoded before measuring, so "&lt;" takes the width of "<".
  Text = ReplaceEntities(std::move(Text));
  const bool EndsLine = Text.endsWith(LineBreak);
  if (EndsLine) Text.chop(LineBreak.size());
  if (!Text.isEmpty()) {
    const TPointF TextSize = FCanvas.TextSize(Text);
    // Centres the run on the canvas bounds: bounds 0 to 200 and a 50-wide run give FX 75.
    if (FCentre) FX = (FCanvas.Bounds().Left + FCanvas.Bounds().Right) / 2 - TextSize.X / 2;
    if (FLineHeight == 0)
      FLineHeight = HeightOfW();
    else if (FLineHeight > TextSize.Y)
      FY += FLineHeight - TextSize.Y - 1;
    if (FDrawing) FCanvas.TextOut(FX, FY, Text);
    FX += TextSize.X;
    FWidth = std::max(FWidth, RoundPosition(FX));
    // A taller run raises the line height to its own height less 1.
    if (TextSize.Y > FLineHeight) FLineHeight = RoundPosition(TextSize.Y) - 1;
    FHeight = std::max(FHeight, FLineHeight);
  }
  // A run that ends a line moves down like one that starts with the line break,
  // so the next run does not overwrite the line just written.
  if (EndsLine) StartNewLine();
}

void TRichTextRenderer::WriteImage(const QString& Tag) {
  const TRichTextImageTag Image = ParseImageTag(Tag);
  const QImage Loaded = LoadRichTextImage(Image.Source);
  // A picture that fails to load gets a placeholder when drawing, but it moves neither the pen nor
  // the extents.
  if (Loaded.isNull()) {
    if (FDrawing) DrawImagePlaceholder(Image);
    return;
  }
  // A width or height of 0 in the tag means the picture's own size on that side.
  const int Width = Image.Width != 0 ? Image.Width : Loaded.width();
  const int Height = Image.Height != 0 ? Image.Height : Loaded.height();
  if (FDrawing) {
    // At its own size the picture is drawn at the rounded pen position; scaled, it is drawn only
    // when both FX and FY are positive, and centring shifts it left by half its width.
    if (Loaded.width() == Width && Loaded.height() == Height) {
      FCanvas.Draw(RoundPosition(FX), RoundPosition(FY), Loaded);
    } else if (FX > 0 && FY > 0) {
      const float Left = FCentre ? FX - Width / 2.0f : FX;
      FCanvas.StretchDraw(RectF(Left, FY, Left + Width, FY + Height), Loaded);
    }
  }
  FX += Width;
  // After a picture the pen moves right by its width and down by its height less 10, and the line
  // takes the picture's height.
  FY += Height - 10.0f;
  FLineHeight = Height;
  FWidth = std::max(FWidth, Width);
  FHeight = std::max(FHeight, Height);
}

void TRichTextRenderer::UseSolidPen(TAlphaColor Color) {
  TKivPen& Pen = FCanvas.Pen();
  Pen.SetStyle(psSolid);
  Pen.SetWidth(1);
  Pen.SetColor(Color);
}

void TRichTextRenderer::DrawImagePlaceholder(const TRichTextImageTag& Image) {
  const float Left = RoundPosition(FX);
  const float Top = RoundPosition(FY);
  // A 40 by 40 box unless the tag sets a size, filled white with a red frame and both diagonals.
  const float Right = Left + (Image.Width != 0 ? Image.Width : PlaceholderSize);
  const float Bottom = Top + (Image.Height != 0 ? Image.Height : PlaceholderSize);
  FCanvas.Brush().SetStyle(TBrushKind::Solid);
  FCanvas.Brush().SetColor(clWhite);
  UseSolidPen(PlaceholderFrameColor);
  FCanvas.Rectangle(Left, Top, Right, Bottom);
  FCanvas.Line(Left, Top, Right, Bottom);
  FCanvas.Line(Right, Top, Left, Bottom);
}

void TRichTextRenderer::DrawRule() {
  // Starts at the left margin, draws a 100-pixel grey line on the pen's row, and moves down one
  // "W" height even when only measuring.
  FX = FLeft;
  if (FDrawing) {
    UseSolidPen(RuleColor);
    const float Left = RoundPosition(FX);
    FCanvas.DoHorizLine(Left, Left + RuleLength, RoundPosition(FY));
  }
  FY += HeightOfW();
}

}  // namespace kiv
