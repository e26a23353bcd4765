/*
 * Defines the arrow heads at either end of a connection: their stored properties and how one is
 * drawn. TConnectionArrow keeps a size, a style and a border pen and fill brush that are made on
 * first use, and reports every change to its owning connection through ElementChanged.
 * TConnectionArrowFrom and TConnectionArrowTo differ from it only in their class name. Draw takes
 * a connection point and an angle, skips a head whose box misses the tree's visible bounds, and
 * otherwise sets the pen and brush and paints the style's shape on the tree canvas at depth TreeZ.
 */
#include "kiv/tree/connection/ConnectionArrows.h"

#include "kiv/canvas/contract/Canvas3D.h"
#include "kiv/component/ClassBuilder.h"
#include "kiv/panel/control/KivPanelExtended.h"
#include "kiv/platform/KivGeometry.h"
#include "kiv/tree/base/TreeHost.h"
#include "kiv/tree/connection/TreeConnection.h"
#include "platform/KivLimits.h"
#include "tree/connection/ArrowHead.h"

namespace kiv {

const TClassInfo& TConnectionArrowBrush::StaticClassInfo() {
  using B = TConnectionArrowBrush;
  // The brush colour is written only when it differs from 0xFF000000, the default the constructor
  // sets.
  static const TClassInfo Info =
      TClassBuilder<B>("TConnectionArrowBrush", &TKivBrush::StaticClassInfo())
          .Color("Color", &B::Color, &B::SetColor, [](const B& X) { return X.Color() != 0xFF000000; })
          .Build();
  return Info;
}

TConnectionArrowBrush::TConnectionArrowBrush(TNotifyEvent OnChangeEvent)
    : TKivBrush(std::move(OnChangeEvent)) {
  SetDefaultColor(0xFF000000);
}

const TClassInfo& TConnectionArrow::StaticClassInfo() {
  using A = TConnectionArrow;
  // Size is written only when it is not 4 and must lie between 0 and MaxPartSize. Style is written
  // only when it differs from the DefaultStyle given at construction.
  static const TClassInfo Info =
      TClassBuilder<A>("TConnectionArrow", &TPersistent::StaticClassInfo())
          // Peeks at the brush so that writing does not create it.
          .Color(
              "BackColor", [](const A& X) { return X.FBrush ? X.FBrush->BackColor() : 0u; }, &A::SetBackColor,
              [](const A& X) { return X.FBrush && X.FBrush->BackColor() != 0; })
          .Object("Border", &A::BorderIfAny, [](A& X) -> TKivPen& { return X.Border(); })
          .Object("Brush", &A::BrushIfAny, [](A& X) -> TConnectionArrowBrush& { return X.Brush(); })
          .Integer(
              "Size", &A::Size, &A::SetSize, [](const A& X) { return X.Size() != 4; }, 0, MaxPartSize)
          .Enum<TConnectionArrowStyle>("Style", &A::Style, &A::SetStyle,
                                       [](const A& X) { return X.Style() != X.DefaultStyle; })
          .Build();
  return Info;
}

// This class adds no properties of its own, so it reads and writes exactly the ones
// TConnectionArrow declares.
const TClassInfo& TConnectionArrowFrom::StaticClassInfo() {
  static const TClassInfo Info{"TConnectionArrowFrom", &TConnectionArrow::StaticClassInfo(), {}, {}};
  return Info;
}

const TClassInfo& TConnectionArrowTo::StaticClassInfo() {
  static const TClassInfo Info{"TConnectionArrowTo", &TConnectionArrow::StaticClassInfo(), {}, {}};
  return Info;
}

// IOwner may be null. Changes are then reported to nobody, and Draw returns at once.
TConnectionArrow::TConnectionArrow(TTreeConnection* AOwner, TConnectionArrowStyle ADefaultStyle)
    : DefaultStyle(ADefaultStyle), FStyle(ADefaultStyle), IOwner(AOwner) {}

TConnectionArrow::~TConnectionArrow() = default;

void TConnectionArrow::Changed(TPersistent* Sender) {
  if (IOwner) IOwner->ElementChanged(Sender);
}

TNotifyEvent TConnectionArrow::ChangedCallback() {
  // The callback captures this arrow. The pen and brush it is given are owned by the arrow through
  // unique_ptr, so they cannot call it after the arrow is gone.
  return [this](TPersistent* Sender) { Changed(Sender); };
}

// The pen is made on first use, so an arrow that was never styled or drawn holds none, and writing
// its properties reads it only when it exists.
TKivPen& TConnectionArrow::Border() {
  if (!FBorder) FBorder = std::make_unique<TKivPen>(ChangedCallback());
  return *FBorder;
}

// A null value removes the pen. Any other value is copied into this arrow's own pen, which is made
// first if needed.
void TConnectionArrow::SetBorder(const TKivPen* Value) {
  if (Value)
    Border().Assign(*Value);
  else
    FBorder.reset();
}

TConnectionArrowBrush& TConnectionArrow::Brush() {
  if (!FBrush) FBrush = std::make_unique<TConnectionArrowBrush>(ChangedCallback());
  return *FBrush;
}

void TConnectionArrow::SetBrush(const TKivBrush* Value) {
  if (Value)
    Brush().Assign(*Value);
  else
    FBrush.reset();
}

void TConnectionArrow::SetSize(int Value) {
  // An equal value returns early, so no needless change notice reaches the connection.
  if (FSize == Value) return;
  FSize = Value;
  Changed(this);
}

void TConnectionArrow::SetStyle(TConnectionArrowStyle Value) {
  if (FStyle == Value) return;
  FStyle = Value;
  Changed(this);
}

// Size and style are copied directly, so unlike SetSize and SetStyle they raise no Changed of
// their own. A source that is not an arrow goes to the base Assign.
void TConnectionArrow::Assign(const TPersistent& Source) {
  const auto* Other = dynamic_cast<const TConnectionArrow*>(&Source);
  if (!Other) return TPersistent::Assign(Source);
  SetBrush(Other->FBrush.get());
  SetBorder(Other->FBorder.get());
  FSize = Other->FSize;
  FStyle = Other->FStyle;
}

void TConnectionArrow::Draw(const TConnectionPoint& Point, int Angle) {
  ITreeHost* Tree = IOwner ? IOwner->Host() : nullptr;
  if (!Tree) return;
  const TPointF At{Point.X, Point.Y};
  // Example: size 4 at (10,10) gives half width 2 and the box (8,8,12,12). The head is drawn only
  // if that box overlaps the visible bounds.
  if (!RectsOverlap(ArrowBox(At, FSize), Tree->VisibleBounds())) return;
  TCanvas3D& Canvas = Tree->Panel().Canvas();
  // Calling Border and Brush here makes the pen and brush if they are missing, so drawing gives an
  // arrow its defaults.
  TKivPen& Pen = Border();
  Canvas.AssignVisiblePenColor(Pen, Pen.Color());
  TConnectionArrowBrush& Fill = Brush();
  Canvas.AssignBrush(Fill, Fill.BackColor(), Fill.Color());
  switch (FStyle) {
    case casSolid:
    case casLines: {
      const auto Head = ArrowHeadPoints(At, FSize, Angle);
      TPointArray Projected;
      for (const TPointF& P : Head) Projected.push_back(Canvas.Calculate3DPosition(P, TreeZ));
      // Each corner is projected at TreeZ. casSolid fills the triangle, while casLines draws
      // corner 1, the tip and corner 2 as an open V with no base.
      if (FStyle == casSolid)
        Canvas.Polygon(Projected);
      else
        Canvas.Polyline({Projected[0], Projected[2], Projected[1]});
      break;
    }
    case casSquare:
      Canvas.RectangleWithZ(ArrowBox(At, FSize), TreeZ);
      break;
    case casCircle:
      Canvas.EllipseWithZ(ArrowBox(At, FSize), TreeZ);
      break;
    case casDiamond: {
      const TRectF B = ArrowBox(At, FSize);
      // The diamond joins the midpoints of the box's edges: the box (8,8,12,12) gives (8,10),
      // (10,8), (12,10) and (10,12).
      const float Cx = (B.Left + B.Right) / 2, Cy = (B.Top + B.Bottom) / 2;
      Canvas.PlaneWithZ({B.Left, Cy}, {Cx, B.Top}, {B.Right, Cy}, {Cx, B.Bottom}, TreeZ);
      break;
    }
    // casNone draws nothing, but the pen and brush were already made and assigned above.
    case casNone:
      break;
  }
}

}  // namespace kiv
