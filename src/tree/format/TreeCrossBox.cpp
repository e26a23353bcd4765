/*
 * Models the expand/collapse box drawn beside tree nodes, with its own border pen, brush and sign
 * pen. The constructor routes changes in those three sub-objects to the panel's CanvasChanged.
 * Scalar setters either invalidate the panel through Changed or pass the field to the panel's
 * UpdateProperty. Draw paints the box centred on a point, skips it when it lies outside the
 * visible bounds, and then draws a minus or plus sign; in triangle sign style it draws one filled
 * triangle in place of both the box and the sign.
 */
#include "kiv/tree/format/TreeCrossBox.h"

#include "kiv/canvas/contract/Canvas3D.h"
#include "kiv/component/ClassBuilder.h"
#include "kiv/panel/control/KivPanelExtended.h"
#include "kiv/platform/KivGeometry.h"
#include "kiv/platform/KivMath.h"
#include "kiv/tree/base/TreeHost.h"
#include "kiv/tree/format/TreeCrossBox.h"
#include "platform/KivLimits.h"

namespace kiv {

// ---- TTreeCrossBoxPen ----

TTreeCrossBoxPen::TTreeCrossBoxPen(TNotifyEvent OnChangeEvent) {
  SetDefaultColor(0xFF808080);
  // A default width of 0 is set together with the grey default colour, before the change handler
  // is attached.
  SetDefaultWidth(0);
  SetOnChange(std::move(OnChangeEvent));
}

const TClassInfo& TTreeCrossBoxPen::StaticClassInfo() {
  static const TClassInfo Info{"TTreeCrossBoxPen", &TKivPen::StaticClassInfo(), {}, {}};
  return Info;
}

// ---- TTreeNodeCrossBox ----

TTreeNodeCrossBox::TTreeNodeCrossBox(ITreeHost* ATree) : FTree(ATree) {
  // The lambda captures the host pointer by value, so the tree must outlive this box and its pens.
  const auto Repaint = [ATree](TPersistent* Sender) { ATree->Panel().CanvasChanged(Sender); };
  FBorder = std::make_unique<TTreeCrossBoxPen>(Repaint);
  FBrush = std::make_unique<TKivBrush>(Repaint);
  // The sign pen is a plain TKivPen, so its width default is set here rather than in a subclass
  // constructor.
  FSignPen = std::make_unique<TKivPen>();
  FSignPen->SetDefaultWidth(0);
  FSignPen->SetOnChange(Repaint);
}

TTreeNodeCrossBox::~TTreeNodeCrossBox() = default;

const TClassInfo& TTreeNodeCrossBox::StaticClassInfo() {
  using C = TTreeNodeCrossBox;
  static const TClassInfo Info =
      TClassBuilder<C>("TTreeNodeCrossBox", &TPersistent::StaticClassInfo())
          .Color("BackColor", &C::BackColor, &C::SetBackColor, [](const C& X) { return X.BackColor() != 0; })
          .Object(
              "Border", [](const C& X) -> const TKivPen* { return &X.Border(); },
              [](C& X) -> TKivPen& { return X.Border(); })
          .Object(
              "Brush", [](const C& X) -> const TKivBrush* { return X.FBrush.get(); },
              [](C& X) -> TKivBrush& { return X.Brush(); })
          .Integer(
              "ClickTolerance", &C::ClickTolerance, &C::SetClickTolerance,
              [](const C& X) { return X.ClickTolerance() != 0; }, 0, MaxPartSize)
          .Object(
              "SignPen", [](const C& X) -> const TKivPen* { return X.FSignPen.get(); },
              [](C& X) -> TKivPen& { return X.SignPen(); })
          .Enum<TTreeCrossSignStyle>("SignStyle", &C::SignStyle, &C::SetSignStyle,
                                     [](const C& X) { return X.SignStyle() != cssCross; })
          .Integer(
              "Size", &C::Size, &C::SetSize, [](const C& X) { return X.Size() != 5; }, 0, MaxPartSize)
          .Enum<TTreeCrossBoxStyle>("Style", &C::Style, &C::SetStyle,
                                    [](const C& X) { return X.Style() != cbsSquare; })
          .Boolean("Visible", &C::Visible, &C::SetVisible, [](const C& X) { return !X.Visible(); })
          .Build();
  return Info;
}

// Unlike the UpdateProperty setters, this invalidates the panel directly after the field has
// already been assigned.
void TTreeNodeCrossBox::Changed() { FTree->Panel().Invalidate(); }

void TTreeNodeCrossBox::SetSignStyle(TTreeCrossSignStyle Value) {
  if (Value == FSignStyle) return;
  FSignStyle = Value;
  Changed();
}

void TTreeNodeCrossBox::SetSize(int Value) { FTree->Panel().UpdateProperty(FSize, Value); }

void TTreeNodeCrossBox::SetStyle(TTreeCrossBoxStyle Value) {
  if (Value == FStyle) return;
  FStyle = Value;
  Changed();
}

void TTreeNodeCrossBox::SetVisible(bool Value) { FTree->Panel().UpdateProperty(FVisible, Value); }

void TTreeNodeCrossBox::Draw(const TPointF& AtPoint, bool DrawExpanded) {
  const float X = AtPoint.X;
  const float Y = AtPoint.Y;
  // The box extends FSize units in each direction from the point; with Size 5 at (20,30) it spans
  // (15,25) to (25,35), 10 units wide.
  const TRectF Box{X - FSize, Y - FSize, X + FSize, Y + FSize};
  // Boxes that do not overlap the visible bounds are skipped before any canvas state is changed.
  if (!RectsOverlap(Box, FTree->VisibleBounds())) return;
  TCanvas3D& Canvas = FTree->Panel().Canvas();
  TAlphaColor Color = FBrush->Color();
  // A brush colour of 0x00FFFFFF is drawn as 0xFFFFFFFF.
  if (Color == 0x00FFFFFF) Color = 0xFFFFFFFF;
  // A solid brush uses its own colour as the background as well; other brush kinds use the brush's
  // BackColor.
  Canvas.AssignBrush(*FBrush, Color, FBrush->Style() == TBrushKind::Solid ? Color : FBrush->BackColor());
  Canvas.AssignVisiblePen(*FBorder);
  // Integer division halves the size, so Size 5 gives H = 2 and a sign 4 units long inside the
  // 10-unit box.
  const int H = FSize / 2;
  if (FSignStyle == cssTriangle) {
    // With Size 5, D is 3. The triangle points down when expanded and right when collapsed, is
    // filled in the sign pen's colour, and returns before the box Style is consulted.
    const float D = H + 1;
    Canvas.Brush().SetColor(FSignPen->Color());
    if (DrawExpanded)
      Canvas.TriangleWithZ({X - D, Y - D}, {X + D, Y - D}, {X, Y + D}, TreeZ);
    else
      Canvas.TriangleWithZ({X - D, Y - D}, {X - D, Y + D}, {X + D, Y}, TreeZ);
    return;
  }
  // There is no default branch, so a style outside these three draws no box but still draws the
  // sign.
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
  // The centre is rounded because the 3D line calls take integer coordinates.
  const int CX = Round(X);
  const int CY = Round(Y);
  Canvas.HorizLine3D(CX - H, CX + H, CY, TreeZ);
  // The horizontal stroke is always drawn, giving a minus; the vertical stroke is added only when
  // collapsed, making a plus.
  if (!DrawExpanded) Canvas.VertLine3D(CX, CY - H, CY + H, TreeZ);
}

void TTreeNodeCrossBox::Assign(const TPersistent& Source) {
  // A source of any other type falls back to TPersistent::Assign.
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

}  // namespace kiv
