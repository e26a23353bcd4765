/*
 * Defines the tree's node expand box, hot tracking and page settings, each owning pens, brushes or
 * fonts whose change callback calls the tree's CanvasChanged, so editing them repaints the tree.
 * Class info for each type is built once in a function-local static, and every listed property has
 * a predicate that is true when the value differs from its default. Assign copies the fields of a
 * source of the same type; the other cases go to the base class. The box also draws itself on the
 * tree's canvas at a given point.
 */
#include "TreeFormats.h"

#include "Canvas3D.h"
#include "ClassBuilder.h"
#include "KivMath.h"
#include "Tree.h"

namespace kiv {

// ---- TTreeCrossBoxPen ----

TTreeCrossBoxPen::TTreeCrossBoxPen(TNotifyEvent OnChangeEvent) {
  SetDefaultColor(0xFF808080);
  // Zero is set as the default width as well as the current one.
  SetWidth(0);
  DefaultWidth = 0;
  SetOnChange(std::move(OnChangeEvent));
}

const TClassInfo& TTreeCrossBoxPen::StaticClassInfo() {
  static const TClassInfo Info{"TTreeCrossBoxPen", &TKivPen::StaticClassInfo(), {}, {}};
  return Info;
}

// ---- TTreeNodeCrossBox ----

TTreeNodeCrossBox::TTreeNodeCrossBox(TCustomTree* ATree) : FTree(ATree) {
  // All three sub-objects share this callback, which holds the raw tree pointer, so the box must
  // not outlive its tree.
  const auto Repaint = [ATree](TPersistent* Sender) { ATree->CanvasChanged(Sender); };
  FBorder = std::make_unique<TTreeCrossBoxPen>(Repaint);
  FBrush = std::make_unique<TKivBrush>(Repaint);
  // The sign pen gets its change callback only after its width setup is done.
  FSignPen = std::make_unique<TKivPen>();
  FSignPen->SetWidth(0);
  FSignPen->DefaultWidth = 0;
  FSignPen->SetOnChange(Repaint);
}

TTreeNodeCrossBox::~TTreeNodeCrossBox() = default;

const TClassInfo& TTreeNodeCrossBox::StaticClassInfo() {
  using C = TTreeNodeCrossBox;
  // Defaults implied by the predicates: BackColor 0, ClickTolerance 0, SignStyle cssCross, Size 5,
  // Style cbsSquare, Visible true.
  static const TClassInfo Info =
      TClassBuilder<C>("TTreeNodeCrossBox", &TPersistent::StaticClassInfo())
          .Color("BackColor", &C::BackColor, &C::SetBackColor, [](const C& X) { return X.BackColor() != 0; })
          .Object("Border", [](const C& X) -> const TKivPen* { return &X.Border(); },
                  [](C& X) -> TKivPen& { return X.Border(); })
          .Object("Brush", [](const C& X) -> const TKivBrush* { return X.FBrush.get(); },
                  [](C& X) -> TKivBrush& { return X.Brush(); })
          .Integer("ClickTolerance", &C::ClickTolerance, &C::SetClickTolerance,
                   [](const C& X) { return X.ClickTolerance() != 0; })
          .Object("SignPen", [](const C& X) -> const TKivPen* { return X.FSignPen.get(); },
                  [](C& X) -> TKivPen& { return X.SignPen(); })
          .Enum<TTreeCrossSignStyle>("SignStyle", &C::SignStyle, &C::SetSignStyle,
                                     [](const C& X) { return X.SignStyle() != cssCross; })
          .Integer("Size", &C::Size, &C::SetSize, [](const C& X) { return X.Size() != 5; })
          .Enum<TTreeCrossBoxStyle>("Style", &C::Style, &C::SetStyle, [](const C& X) { return X.Style() != cbsSquare; })
          .Boolean("Visible", &C::Visible, &C::SetVisible, [](const C& X) { return !X.Visible(); })
          .Build();
  return Info;
}

// Unlike the pens and brush, which call CanvasChanged, style changes invalidate the tree directly.
void TTreeNodeCrossBox::Changed() { FTree->Invalidate(); }

void TTreeNodeCrossBox::SetSignStyle(TTreeCrossSignStyle Value) {
  if (Value == FSignStyle) return;
  FSignStyle = Value;
  Changed();
}

// Size and Visible go through the tree's UpdateProperty, while SignStyle and Style compare and
// call Changed themselves.
void TTreeNodeCrossBox::SetSize(int Value) { FTree->UpdateProperty(FSize, Value); }

void TTreeNodeCrossBox::SetStyle(TTreeCrossBoxStyle Value) {
  if (Value == FStyle) return;
  FStyle = Value;
  Changed();
}

void TTreeNodeCrossBox::SetVisible(bool Value) { FTree->UpdateProperty(FVisible, Value); }

void TTreeNodeCrossBox::Draw(const TPointF& AtPoint, bool DrawExpanded) {
  const float X = AtPoint.X;
  const float Y = AtPoint.Y;
  // The box reaches FSize on each side of the point, so Size 5 gives a 10 by 10 box; a box outside
  // the visible bounds draws nothing.
  const TRectF Box{X - FSize, Y - FSize, X + FSize, Y + FSize};
  if (!TCustomTree::RectsOverlap(Box, FTree->VisibleBounds())) return;
  TCanvas3D& Canvas = FTree->Canvas();
  TAlphaColor Color = FBrush->Color();
  // A brush colour of exactly 0x00FFFFFF, which has zero alpha, is drawn as the opaque 0xFFFFFFFF.
  if (Color == 0x00FFFFFF) Color = 0xFFFFFFFF;
  // A solid brush uses its own colour as the back colour too.
  Canvas.AssignBrush(*FBrush, Color, FBrush->Style() == TBrushKind::Solid ? Color : FBrush->BackColor());
  Canvas.AssignVisiblePen(*FBorder);
  // Integer half of the size: Size 5 gives H 2, so each sign arm is 2 units long.
  const int H = FSize / 2;
  // The triangle style ignores Style and draws no box or sign lines, only a triangle filled with
  // the sign pen's colour; with Size 5, D is 3. Expanded points down, collapsed points right.
  if (FSignStyle == cssTriangle) {
    const float D = H + 1;
    Canvas.Brush().SetColor(FSignPen->Color());
    if (DrawExpanded)
      Canvas.TriangleWithZ({X - D, Y - D}, {X + D, Y - D}, {X, Y + D}, TreeZ);
    else
      Canvas.TriangleWithZ({X - D, Y - D}, {X - D, Y + D}, {X + D, Y}, TreeZ);
    return;
  }
  switch (FStyle) {
    case cbsSquare:
      Canvas.RectangleWithZ(Box, TreeZ);
      break;
    case cbsDiamond:
      Canvas.PlaneWithZ({Box.Left, Y}, {X, Box.Top}, {Box.Right, Y}, {X, Box.Bottom}, TreeZ);
      break;
    case cbsCircle:
      Canvas.EllipseWithZ(Box, TreeZ);
      break;
  }
  Canvas.AssignVisiblePen(*FSignPen);
  // The sign is centred on the rounded point: the horizontal line always, and the vertical one
  // only when collapsed, turning the minus into a plus.
  const int CX = Round(X);
  const int CY = Round(Y);
  Canvas.HorizLine3D(CX - H, CX + H, CY, TreeZ);
  if (!DrawExpanded) Canvas.VertLine3D(CX, CY - H, CY + H, TreeZ);
}

void TTreeNodeCrossBox::Assign(const TPersistent& Source) {
  // The owning tree pointer is not copied, so the box keeps drawing on its own tree.
  const auto* Other = dynamic_cast<const TTreeNodeCrossBox*>(&Source);
  if (!Other) {
    TPersistent::Assign(Source);
    return;
  }
  FBorder->Assign(*Other->FBorder);
  FBrush->Assign(*Other->FBrush);
  FClickTolerance = Other->FClickTolerance;
  FSignPen->Assign(*Other->FSignPen);
  FSignStyle = Other->FSignStyle;
  FSize = Other->FSize;
  FStyle = Other->FStyle;
  FVisible = Other->FVisible;
}

// ---- hot tracking ----

TKivHotTrackFont::TKivHotTrackFont(TNotifyEvent ChangedEvent) {
  // A hot-tracked font is underlined by default.
  SetDefaultStyle(TFontStyles{fsUnderline});
  SetOnChange(std::move(ChangedEvent));
}

const TClassInfo& TKivHotTrackFont::StaticClassInfo() {
  static const TClassInfo Info{"TKivHotTrackFont", &TKivFont::StaticClassInfo(), {}, {}};
  return Info;
}

TTreeHotTrack::TTreeHotTrack(TCustomTree* ATree) : ITree(ATree) {
  const auto Repaint = [ATree](TPersistent* Sender) { ATree->CanvasChanged(Sender); };
  FBorder = std::make_unique<TKivPen>(Repaint);
  FFont = std::make_unique<TKivHotTrackFont>(Repaint);
}

TTreeHotTrack::~TTreeHotTrack() = default;

const TClassInfo& TTreeHotTrack::StaticClassInfo() {
  using H = TTreeHotTrack;
  // Implied defaults: Active false, HotLink true, UseBorder false, UseFont false.
  static const TClassInfo Info =
      TClassBuilder<H>("TTreeHotTrack", &TPersistent::StaticClassInfo())
          .Boolean("Active", &H::Active, &H::SetActive, [](const H& X) { return X.Active(); })
          .Object("Border", [](const H& X) -> const TKivPen* { return X.FBorder.get(); },
                  [](H& X) -> TKivPen& { return X.Border(); })
          .Object("Font", [](const H& X) -> const TKivFont* { return X.FFont.get(); },
                  [](H& X) -> TKivFont& { return X.Font(); })
          .Boolean("HotLink", &H::HotLink, &H::SetHotLink, [](const H& X) { return !X.HotLink(); })
          .Boolean("UseBorder", &H::UseBorder, &H::SetUseBorder, [](const H& X) { return X.UseBorder(); })
          .Boolean("UseFont", &H::UseFont, &H::SetUseFont, [](const H& X) { return X.UseFont(); })
          .Build();
  return Info;
}

void TTreeHotTrack::SetActive(bool Value) { ITree->UpdateProperty(FActive, Value); }

void TTreeHotTrack::Assign(const TPersistent& Source) {
  const auto* Other = dynamic_cast<const TTreeHotTrack*>(&Source);
  if (!Other) {
    TPersistent::Assign(Source);
    return;
  }
  FActive = Other->FActive;
  FBorder->Assign(*Other->FBorder);
  FFont->Assign(*Other->FFont);
  FHotLink = Other->FHotLink;
  FUseBorder = Other->FUseBorder;
  FUseFont = Other->FUseFont;
}

// ---- page ----

TTreePageBorder::TTreePageBorder(TNotifyEvent OnChangeEvent) {
  SetDefaultColor(0xFFA9A9A9);
  SetOnChange(std::move(OnChangeEvent));
}

const TClassInfo& TTreePageBorder::StaticClassInfo() {
  using P = TTreePageBorder;
  static const TClassInfo Info = TClassBuilder<P>("TTreePageBorder", &TKivPen::StaticClassInfo())
                                     .Boolean("Print", &P::Print, &P::SetPrint, [](const P& X) { return X.Print(); })
                                     .Build();
  return Info;
}

void TTreePageBorder::Assign(const TPersistent& Source) {
  // The base pen Assign runs for every source; Print is copied only when the source is also a page
  // border.
  TKivPen::Assign(Source);
  if (const auto* Other = dynamic_cast<const TTreePageBorder*>(&Source)) FPrint = Other->FPrint;
}

TTreePage::TTreePage(TCustomTree* ATree) {
  // The page keeps no tree pointer; only the border's change callback reaches the tree, to repaint
  // it.
  FBorder = std::make_unique<TTreePageBorder>([ATree](TPersistent* Sender) { ATree->CanvasChanged(Sender); });
}

TTreePage::~TTreePage() = default;

const TClassInfo& TTreePage::StaticClassInfo() {
  using P = TTreePage;
  static const TClassInfo Info = TClassBuilder<P>("TTreePage", &TPersistent::StaticClassInfo())
                                     .Object("Border", [](const P& X) -> const TKivPen* { return &X.Border(); },
                                             [](P& X) -> TKivPen& { return X.Border(); })
                                     .Build();
  return Info;
}

void TTreePage::Assign(const TPersistent& Source) {
  // Only the border is copied; any other source type goes to the base Assign.
  if (const auto* Other = dynamic_cast<const TTreePage*>(&Source)) {
    FBorder->Assign(*Other->FBorder);
    return;
  }
  TPersistent::Assign(Source);
}

}  // namespace kiv
