// TCustomTextShape: drawing the text lines inside the box.
#include <QStringList>
#include <vector>

#include "kiv/canvas/contract/Canvas3D.h"
#include "kiv/chart/text/CustomTextShape.h"
#include "kiv/panel/control/KivPanel.h"
#include "kiv/platform/KivMath.h"
#include "panel/control/CanvasScopes.h"
#include "panel/control/PanelScope.h"

namespace kiv {

// Sets the canvas alignment and returns the anchor X. Centre uses the box midpoint plus 1: a box
// from 10 to 110 gives 61. Right and left subtract or add the margin from the last Calculate.
float TCustomTextShape::TextPosition(TCustomKivPanel& Panel, const TRectF& Rect) {
  TCanvas3D& C = Panel.Canvas();
  switch (FTextAlign) {
    case taCenter:
      C.SetTextAlign(TA_CENTER);
      return (Rect.Left + Rect.Right) * 0.5f + 1;
    case taRightJustify:
      C.SetTextAlign(TA_RIGHT);
      return Rect.Right - FMargins->Last().Right;
    case taLeftJustify:
      break;
  }
  C.SetTextAlign(TA_LEFT);
  return Rect.Left + FMargins->Last().Left;
}

// The base draws the box first, so the text lands on top of it.
void TCustomTextShape::DrawShape(TCustomKivPanel& Panel, const TRectF& Rect, int Z, int Angle) {
  TKivCustomShape::DrawShape(Panel, Rect, Z, Angle);
  TCanvas3D& C = Panel.Canvas();
  C.SetBackMode(cbmTransparent);
  PrepareFont(Panel);

  // Line feeds are dropped; carriage returns separate the lines.
  QString S = FText;
  S.remove(QChar(10));
  // Empty text becomes one space, so split yields one piece.
  if (S.isEmpty()) S = QStringLiteral(" ");
  const QStringList Pieces = S.split(QChar(13));
  std::vector<int> Advances;
  int TextHeight = 0;
  const int PlainHeight = C.TextHeight(QStringLiteral("W"));
  // Plain lines all advance by the height of "W". HTML lines are measured piece by piece, and
  // lines beyond the pieces are measured as empty.
  for (int I = 0; I < INumLines; ++I) {
    int Advance = PlainHeight;
    if (FTextFormat == ttfHtml) {
      int Lines = 0;
      Advance = Round(Panel.MultiLineTextSize(I < Pieces.size() ? Pieces[I] : QString(), ttfHtml, Lines).Y);
    }
    Advances.push_back(Advance);
    TextHeight += Advance;
  }

  const TRectF& Margin = FMargins->Last();
  const int PenInset = Framed() ? Round(Pen().Width()) / 2 + 1 : 0;
  int Y = 0;
  // Example: with Rect Top 0 and Bottom 100, margins of 5 and TextHeight 30, vtaCenter gives Y =
  // (0+5+100-5-30)/2 = 35. Top and bottom also step in by the pen inset.
  switch (FVertTextAlign) {
    case vtaTop:
      Y = Round(Rect.Top + Margin.Top) + PenInset;
      break;
    case vtaBottom:
      Y = Round(Rect.Bottom - Margin.Bottom) - PenInset - TextHeight;
      break;
    case vtaCenter:
      Y = Round((Rect.Top + Margin.Top + Rect.Bottom - Margin.Bottom - float(TextHeight)) * 0.5f);
      break;
  }
  const float X = TextPosition(Panel, Rect) + float(ITextOffset);
  const TPointF Center{(Rect.Left + Rect.Right) * 0.5f, (Rect.Top + Rect.Bottom) * 0.5f};

  // Text is clipped only when ClipText is on and either the text is offset or the box is
  // fixed-size and unrotated. Unclip receives the canvas only when a clip was set.
  const bool Clip = FClipText && (ITextOffset != 0 || (!AutoSize() && Angle == 0));
  if (Clip) C.ClipRectangle(Rect);
  const TClipScope Unclip(Clip ? &C : nullptr);
  // Lines get depth only on a canvas with full rotation; elsewhere Z is 0.
  const int LineZ = C.SupportsFullRotation() ? Z : 0;
  for (int I = 0; I < INumLines; ++I) {
    const QString Line = I < Pieces.size() ? Pieces[I] : QString();
    if (!Line.isEmpty()) DrawTextLine(Panel, Y, Center, Angle, FTextFormat == ttfHtml, Line, LineZ, X);
    // Y advances only for multi-line text, using each line's own height.
    if (INumLines > 1) Y += Advances[std::size_t(I)];
  }
}

// Flat drawing is used for 2D shapes, or for Z 0 without full rotation. Rotated text pivots on
// Center, which ClearCenter clears when the block ends. HTML is honoured only for flat, unrotated
// text.
void TCustomTextShape::DrawTextLine(TCustomKivPanel& Panel, int Y, const TPointF& Center, int Angle,
                                    bool AllowHtml, const QString& Text, int Z, float X) {
  TCanvas3D& C = Panel.Canvas();
  const bool Flat = IDraw2D || (Z == 0 && !C.SupportsFullRotation());
  if (Angle != 0) {
    C.SetTextCenter(Center);
    const TScopeExit ClearCenter([&C] { C.ClearTextCenter(); });
    if (Flat)
      C.RotateLabel(Round(X), Y, Text, Angle);
    else
      C.RotateLabel3D(Round(X), Y, Z, Text, Angle);
  } else if (Flat) {
    C.TextOut(X, float(Y), Text, AllowHtml);
  } else {
    C.TextOut3D(Round(X), Y, Z, Text);
  }
}

}  // namespace kiv
