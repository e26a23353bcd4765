// TCustomTextShape: properties, measuring, automatic size and where the
// children start.
#include "kiv/chart/text/CustomTextShape.h"

#include "kiv/canvas/contract/Canvas3D.h"
#include "kiv/panel/control/KivPanel.h"
#include "kiv/platform/KivMath.h"
#include "platform/KivLimits.h"

namespace kiv {

const TClassInfo& TCustomTextShape::StaticClassInfo() {
  static const TClassInfo Info{"TCustomTextShape", &TKivCustomShape::StaticClassInfo(), {}, {}};
  return Info;
}

// The margins get ChangedCallback, so editing a margin reaches the shape.
TCustomTextShape::TCustomTextShape(TCustomKivPanel* AOwner)
    : TKivCustomShape(AOwner), FMargins(std::make_unique<TMargins>(ChangedCallback())) {}

TCustomTextShape::~TCustomTextShape() = default;

void TCustomTextShape::SetClipText(bool Value) { Change(FClipText, Value); }
void TCustomTextShape::SetTextAlignment(TAlignment Value) { Change(FTextAlign, Value); }
void TCustomTextShape::SetTextFormat(TTextFormat Value) { Change(FTextFormat, Value); }
void TCustomTextShape::SetVertTextAlign(TVertTextAlign Value) { Change(FVertTextAlign, Value); }

// The default is recorded first and then applied as the current alignment.
void TCustomTextShape::SetDefaultTextAlign(TAlignment Value) {
  IDefaultTextAlign = Value;
  SetTextAlignment(Value);
}

// An unchanged text returns early; otherwise TextChanged runs, which here just repaints.
void TCustomTextShape::SetText(const QString& Value) {
  if (FText == Value) return;
  FText = Value;
  TextChanged();
}

void TCustomTextShape::TextChanged() { Repaint(); }

// A transparent shape counts as unframed even when its pen is visible.
bool TCustomTextShape::Framed() const { return !Transparent() && Pen().Visible(); }

void TCustomTextShape::PrepareFont(TCustomKivPanel& Panel) {
  if (IDraw2D)
    Panel.Canvas().AssignFont(Font());
  else
    Panel.PrepareFont3D(Font());
}

TPointF TCustomTextShape::MeasureText(TCustomKivPanel& Panel, const QString& Text, int& NumLines,
                                      TTextFormat Format) {
  return Panel.MultiLineTextSize(Text, Format, NumLines);
}

// The base sizes the children first. INumLines is reset to 0 so that empty text draws no lines,
// and MeasureText refills it. The bounds change only with AutoSize. For example, take measured
// sides of W 80 and H 14 with a framed pen of width 1: PenRoom is 2, giving 82 and 16. Pixel
// margins of 4 per side make HorizSize 8, and W grows by twice that, to 98.
void TCustomTextShape::CalcChildrenSize(TCustomKivPanel& Panel) {
  TKivCustomShape::CalcChildrenSize(Panel);
  INumLines = 0;
  if (FText.isEmpty()) return;
  PrepareFont(Panel);
  const TPointF Size = MeasureText(Panel, FText, INumLines, FTextFormat);
  if (!AutoSize()) return;
  // However long the text, the box stays within a coordinate's span.
  int W = ContentSide(Size.X), H = ContentSide(Size.Y);
  // This is the text height before the pen room is added; percent-of-font margins scale from it.
  const int FontSize = H;
  if (Framed()) {
    const int PenRoom = Round(Pen().Width()) + 1;
    W += PenRoom;
    H += PenRoom;
  }
  // A transparent shape gets zero margins; an opaque one works them out from the current box and
  // font size.
  if (Transparent())
    FMargins->Reset();
  else
    FMargins->Calculate(float(W), float(H), float(FontSize));
  W += 2 * FMargins->HorizSize();
  TRectF Bounds = ShapeBounds();
  // In top-bottom layout the text sits above the children: the width grows to at least W and the
  // height grows by H plus the vertical margins. Left-right layout swaps the two roles.
  if (ChildLayout() == slTopBottom) {
    if (Width() < float(W)) Bounds.Right = Bounds.Left + float(W);
    Bounds.Bottom += float(FMargins->VertSize() + H);
  } else {
    if (Height() < float(H)) Bounds.Bottom = Bounds.Top + float(H);
    Bounds.Right += float(FMargins->HorizSize() + W);
  }
  SetShapeBounds(Bounds);
}

// Gives the offset where children begin, past half the pen, the leading margin and the text. The
// top-bottom branch multiplies the height of "W" by INumLines, so it depends on CalcChildrenSize
// having counted the lines.
int TCustomTextShape::ChildrenStart() {
  int Start = TKivCustomShape::ChildrenStart();
  TCustomKivPanel* Panel = ParentChart();
  if (!Panel) return Start;
  Panel->Canvas().AssignFont(Font());
  if (Framed()) Start += Round(Pen().Width()) / 2;
  if (ChildLayout() == slLeftRight) {
    int Lines = 0;
    Start += Panel->MultiLineTextWidth(FText, Lines, FTextFormat) + ContentSide(FMargins->Last().Left);
  } else {
    Start += ContentSide(FMargins->Last().Top) +
             ContentSide(double(Panel->Canvas().TextHeight(QStringLiteral("W"))) * INumLines);
  }
  return Start;
}

// The Other != this check skips copying from itself, but the base Assign runs for every source.
void TCustomTextShape::Assign(const TPersistent& Source) {
  if (const auto* Other = dynamic_cast<const TCustomTextShape*>(&Source); Other && Other != this) {
    FClipText = Other->FClipText;
    FCursor = Other->FCursor;
    FMargins->Assign(*Other->FMargins);
    FText = Other->FText;
    FTextAlign = Other->FTextAlign;
    FTextFormat = Other->FTextFormat;
    FVertTextAlign = Other->FVertTextAlign;
  }
  TKivCustomShape::Assign(Source);
}

}  // namespace kiv
