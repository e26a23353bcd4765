// TTreeNodeShape's core: construction and destruction, its class info for
// stored forms, joining and leaving a tree, geometry, the automatic size and
// position, moving and resizing, and its state (expanded, visible, selected,
// checked, cross box).
#include "kiv/tree/node/TreeNodeShape.h"

#include <algorithm>
#include <vector>

#include "kiv/canvas/attributes/KivFont.h"
#include "kiv/canvas/attributes/KivGradient.h"
#include "kiv/canvas/attributes/KivPen.h"
#include "kiv/canvas/attributes/KivShadow.h"
#include "kiv/canvas/contract/Canvas3D.h"
#include "kiv/component/ClassBuilder.h"
#include "kiv/panel/control/KivPanelExtended.h"
#include "kiv/platform/KivGeometry.h"
#include "kiv/platform/KivMath.h"
#include "kiv/tree/base/TreeEventTypes.h"
#include "kiv/tree/base/TreeHost.h"
#include "kiv/tree/element/TreeStrings.h"
#include "kiv/tree/node/ShapeAutoPosition.h"
#include "kiv/tree/node/TreeSelection.h"
#include "kiv/tree/node/TreeShapeBrush.h"
#include "kiv/tree/picture/TreePicture.h"
#include "platform/KivLimits.h"
#include "tree/base/TreeSignalsOf.h"
#include "tree/node/NodeShapeExtras.h"
#include "tree/node/SubTreeWalk.h"

namespace kiv {

namespace {

// Styles whose outline leaves less room inside than their rectangle.
bool NarrowStyle(TTreeShapeStyle Style) {
  // RecalcSize adds the text size a second time for these styles.
  switch (Style) {
    case tssCircle:
    case tssDiamond:
    case tssTriangleTop:
    case tssTriangleBottom:
    case tssTriangleLeft:
    case tssTriangleRight:
      return true;
    default:
      return false;
  }
}

bool IsCheckedImage(TTreeNodeImageIndex Index) {
  // These four are the checked images. Checked() also requires that no image-list index is set.
  return Index == tiFolderCloseChecked || Index == tiChecked || Index == tiRadioChecked ||
         Index == tiFolderRadioChecked;
}
}  // namespace

TTreeNodeShape::TTreeNodeShape(TComponent* AOwner) : TCustomTreeElement(AOwner) {
  // The child list is reserved up front when InitialListCapacity is positive.
  if (InitialListCapacity > 0) Children().SetCapacity(InitialListCapacity);
}

// Delegates first, then resets the image index and the image size for the given style.
TTreeNodeShape::TTreeNodeShape(TComponent* AOwner, TTreeShapeStyle AStyle) : TTreeNodeShape(AOwner) {
  FImageIndex = tiNone;
  FStyle = AStyle;
  IImageWidth = 0;
  IImageHeight = 0;
}

TTreeNodeShape::~TTreeNodeShape() {
  ITreeHost* const OldTree = Host();
  const bool Clearing = OldTree && OldTree->Clearing();
  // Inside a live tree that is not clearing, the host removes the whole sub-tree. A node with no
  // tree tidies up its own links. A clearing or detached node only drops what it owns.
  if (OldTree && !Clearing && !IDetached) {
    // The sub-tree leaves the tree's lists together, then the descendants go.
    TTreeNodeShape* const Top[] = {this};
    OldTree->DestroySubTrees(Top, this);
  } else if (!OldTree) {
    Clear();
    // The connections that end here belong to other nodes.
    std::vector<TTreeNodeShape*> Sources;
    // The parents are either the list or the single IParents0 pointer, never both.
    if (const TNodeShapeList* Parents = ParentsIfAny())
      for (int I = 0; I < Parents->Count(); ++I) Sources.push_back(Parents->GetShape(I));
    else if (IParents0)
      Sources.push_back(IParents0);
    for (TTreeNodeShape* Source : Sources)
      if (Source->FConnections) Source->FConnections->DeleteAllTo(this);
    // This unlinks the node from its parent's children.
    if (FParent) FParent->RemoveChild(this);
  }
  FConnections.reset();
  if (FExtras) FExtras->Parents.reset();
  // A repaint is asked for unless the panel itself is going away.
  if (OldTree && !OldTree->Panel().Destroying()) OldTree->Panel().Invalidate();
}

TNodeShapeExtras& TTreeNodeShape::Extras() {
  // The extras block is made on first use, so a plain node carries no brush, border or
  // auto-position objects.
  if (!FExtras) FExtras = std::make_unique<TNodeShapeExtras>();
  return *FExtras;
}

const TClassInfo& TTreeNodeShape::StaticClassInfo() {
  using N = TTreeNodeShape;
  // Built once on first call. The lambda after each setter decides when the property counts as
  // set, for example RoundSize when it is not 3, and Visible when it is false.
  static const TClassInfo Info =
      TClassBuilder<N>("TTreeNodeShape", &TCustomTreeElement::StaticClassInfo())
          .Object("AutoPosition", &N::AutoPositionIfAny,
                  [](N& X) -> TTreeShapeAutoPosition& { return X.AutoPosition(); })
          .Boolean("AutoSize", &N::AutoSize, &N::SetAutoSize, [](const N& X) { return !X.AutoSize(); })
          .Color(
              "BackColor", [](const N& X) { return X.BrushIfAny() ? X.BrushIfAny()->BackColor() : 0u; },
              &N::SetBackColor, [](const N& X) { return X.BrushIfAny() && X.BrushIfAny()->BackColor() != 0; })
          .Object("Border", &N::BorderIfAny, [](N& X) -> TKivPen& { return X.Border(); })
          .Object("Brush", &N::StoredBrush, [](N& X) -> TTreeShapeBrush& { return X.Brush(); })
          .Boolean("Checked", &N::Checked, &N::SetChecked, [](const N& X) { return X.Checked(); })
          .Color("Color", &N::Color, &N::SetColor, [](const N& X) { return X.Color() != 0xFFFFFFFF; })
          .Object("Gradient", &N::GradientIfAny, [](N& X) -> TKivGradient& { return X.Gradient(); })
          .Boolean("GradientClip", &N::GradientClip, &N::SetGradientClip,
                   [](const N& X) { return !X.GradientClip(); })
          .Object(
              "Image", &N::ImageIfAny, [](N& X) -> TTreePicture& { return X.Image(); },
              [](const N& X) {
                // The picture counts only when one exists and neither a built-in image index nor
                // an image-list index is in use.
                return X.ImageIfAny() && X.ImageIndex() == tiNone && X.ImageListIndex() == -1;
              })
          .Enum<TTreeImageAlignment>("ImageAlignment", &N::ImageAlignment, &N::SetImageAlignment,
                                     [](const N& X) { return X.ImageAlignment() != iaAutomatic; })
          .Integer(
              "ImageHeight", &N::ImageHeight, &N::SetImageHeight,
              [](const N& X) { return X.ImageHeight() != 0; }, 0, MaxPartSize)
          .Integer(
              "ImageWidth", &N::ImageWidth, &N::SetImageWidth, [](const N& X) { return X.ImageWidth() != 0; },
              0, MaxPartSize)
          .Integer(
              "RoundSize", &N::RoundSize, &N::SetRoundSize, [](const N& X) { return X.RoundSize() != 3; }, 0,
              MaxPartSize)
          .Object("Shadow", &N::ShadowIfAny, [](N& X) -> TKivShadow& { return X.Shadow(); })
          .Enum<TTreeShapeStyle>("Style", &N::Style, &N::SetStyle,
                                 [](const N& X) { return X.Style() != tssRectangle; })
          .Integer(
              "Transparency", &N::Transparency, &N::SetTransparency,
              [](const N& X) { return X.Transparency() != 0; }, 0, 100)
          .Boolean("Transparent", &N::Transparent, &N::SetTransparent,
                   [](const N& X) { return X.Transparent(); })
          .Boolean("Visible", &N::Visible, &N::SetVisible, [](const N& X) { return !X.Visible(); })
          .Integer(
              "X0", &N::X0, &N::SetX0, [](const N& X) { return !(X.AutoSize() && X.AutoPositionLeft()); },
              -MaxCoordinate, MaxCoordinate)
          .Integer(
              "Y0", &N::Y0, &N::SetY0, [](const N& X) { return !(X.AutoSize() && X.AutoPositionTop()); },
              -MaxCoordinate, MaxCoordinate)
          .Integer(
              "X1", &N::X1, &N::SetX1, [](const N& X) { return !X.AutoSize(); }, -MaxCoordinate,
              MaxCoordinate)
          .Integer(
              "Y1", &N::Y1, &N::SetY1, [](const N& X) { return !X.AutoSize(); }, -MaxCoordinate,
              MaxCoordinate)
          .Boolean("Expanded", &N::Expanded, &N::SetExpanded, [](const N& X) { return X.Expanded(); })
          .Enum<TTreeNodeImageIndex>("ImageIndex", &N::ImageIndex, &N::SetImageIndex,
                                     [](const N& X) {
                                       // Only indexes up to tiFolderRadioUnChecked, other than
                                       // tiFolderOpenClose, count as set.
                                       return X.ImageIndex() != tiFolderOpenClose &&
                                              X.ImageIndex() <= tiFolderRadioUnChecked;
                                     })
          .Integer(
              "ImageListIndex", &N::ImageListIndex, &N::SetImageListIndex,
              [](const N& X) { return X.ImageListIndex() != -1; }, -1, MaxAnyInt)
          .Component<N>("Parent", &N::Parent, &N::SetParent, [](const N& X) { return X.Parent() != nullptr; })
          .Enum<TTreeNodeShapeShowCross>("ShowCross", &N::ShowCross, &N::SetShowCross,
                                         [](const N& X) { return X.ShowCross() != scAuto; })
          .Creatable([](TComponent* Owner) -> TComponent* { return new TTreeNodeShape(Owner); })
          .Build();
  return Info;
}

// ---- the tree ----

void TTreeNodeShape::ElementChanged(TPersistent* Sender) {
  // For an auto-sized node any change marks the size stale, so the next coordinate read measures
  // again.
  if (FAutoSize) IAutoSized = false;
  if (Host()) Host()->ShapeChanged(this);
  TCustomTreeElement::ElementChanged(Sender);
}

void TTreeNodeShape::SetTree(ITreeHost* Value) {
  if (Value == Host()) return;
  if (Host()) {
    // Before leaving, the host hears of the change through the parent, or as a root leaving.
    if (FParent)
      Host()->ShapeChanged(FParent);
    else
      Host()->RootLeaving(this);
    Host()->Shapes().RemoveFromEnd(this);
    if (!FParent) Host()->Roots().RemoveFromEnd(this);
    if (FSelected) Host()->Selected().Drop(this);
    // Ownership by the panel ends with the tree.
    if (Owner() == &Host()->Panel()) Host()->Panel().RemoveComponent(this);
  }
  // Binds this element and its child list to the new tree.
  BindTree(Value);
  // The separate parents list, if any, follows the node into the new tree.
  if (FExtras && FExtras->Parents) FExtras->Parents->SetTree(Value);
  if (Value) {
    Value->Shapes().Add(this);
    Value->ShapeListed(this, false);
    Value->ShapeChanged(this);
    // A node that joins a tree was in none of its lists, so a child needs no
    // removal from Roots.
    if (!FParent) {
      Value->Roots().Add(this);
      // Roots carry a brother index of -1.
      FBrotherIndex = -1;
    }
    // A node already flagged selected joins the new tree's selection, including one flagged while
    // it had no host.
    if (FSelected) Value->Selected().Append(this);
  }
}

void TTreeNodeShape::BindTree(ITreeHost* ATree) {
  TCustomTreeElement::SetTree(ATree);
  if (FChildren) FChildren->SetTree(ATree);
}

// ---- geometry ----

void TTreeNodeShape::EnsureSize() const {
  // Without a host there is no canvas, so the stored rectangle is returned as is.
  if (!IAutoSized && Host()) const_cast<TTreeNodeShape*>(this)->RecalcSize(Host()->Panel().Canvas());
}

void TTreeNodeShape::RecalcSize(TCanvas3D& ACanvas) {
  // Measured at 100 % zoom: the size is in diagram units whatever the view.
  ACanvas.AssignFont(EffectiveFont());
  int W = 0;
  if (TextIfAny()) {
    // Multi-line text is as wide as its widest line.
    for (const QString& Line : TextIfAny()->Lines()) W = std::max(W, ACanvas.TextWidth(Line));
  } else if (const QString Single = TextString(); !Single.isEmpty()) {
    W = ACanvas.TextWidth(Single);
  }
  const TKivPen& Pen = EffectiveBorder();
  const bool BorderShown = Pen.Visible();
  const double TextW = W + 2 * ShapeTextMarginX;
  // The height is line height times line count, at least 1, plus 1: 13-unit lines and 2 lines give
  // 27.
  const double H = double(ACanvas.TextHeight(QStringLiteral("W"))) * std::max(TextLineCount(), 1) + 1;
  // However long the text, a side stays within a coordinate's span.
  FX1 = FX0 + ContentSide(TextW + (BorderShown ? 2.0 * Pen.Width() : 0.0));
  // The height gains Pen.Width() - 1 for the border, so a 1-unit border adds nothing.
  FY1 = FY0 + ContentSide(H + (BorderShown ? Pen.Width() - 1.0 : 0.0));
  if (NarrowStyle(FStyle)) {
    FX1 += ContentSide(TextW);
    FY1 += ContentSide(H);
  }
  // Marking the size measured stops EnsureSize from measuring again until a change clears it.
  IAutoSized = true;
}

// This raises no change notification and leaves the auto-position flags alone.
void TTreeNodeShape::SetRectSilently(int AX0, int AY0, int AX1, int AY1) {
  FX0 = AX0;
  FY0 = AY0;
  FX1 = AX1;
  FY1 = AY1;
}

// KeepSize moves the far corner by the same amount. From 10,10-30,20 to 15,10 the corner becomes
// 35,20. Without KeepSize the node resizes to 15,10-30,20.
void TTreeNodeShape::StoreOrigin(int X, int Y, bool KeepSize) {
  if (KeepSize) {
    FX1 += X - FX0;
    FY1 += Y - FY0;
  }
  FX0 = X;
  FY0 = Y;
}

void TTreeNodeShape::SetSizeState(bool AAutoSize, bool AAutoSized) {
  FAutoSize = AAutoSize;
  IAutoSized = AAutoSized;
}

// Each coordinate read measures first if the node is auto-sized and stale.
int TTreeNodeShape::X0() const {
  EnsureSize();
  return FX0;
}

int TTreeNodeShape::Y0() const {
  EnsureSize();
  return FY0;
}

int TTreeNodeShape::X1() const {
  EnsureSize();
  return FX1;
}

int TTreeNodeShape::Y1() const {
  EnsureSize();
  return FY1;
}

void TTreeNodeShape::SwitchAutoPositionOff(bool Left) {
  // Setting IHasAutoPosition makes AutoPositionIfAny report the flags from now on.
  IHasAutoPosition = true;
  if (Left)
    FNoAutoLeft = true;
  else
    FNoAutoTop = true;
}

// The whole box shifts and keeps its width. Auto-positioning on the left turns off even when the
// value is unchanged.
void TTreeNodeShape::SetX0(int Value) {
  if (Value != FX0) {
    FX1 += Value - FX0;
    FX0 = Value;
    ElementChanged(this);
  }
  SwitchAutoPositionOff(true);
}

void TTreeNodeShape::SetY0(int Value) {
  if (Value != FY0) {
    FY1 += Value - FY0;
    FY0 = Value;
    ElementChanged(this);
  }
  SwitchAutoPositionOff(false);
}

// Changing the far edge changes the size, so auto size turns off.
void TTreeNodeShape::SetX1(int Value) {
  if (Value == FX1) return;
  SetAutoSize(false);
  FX1 = Value;
  ElementChanged(this);
}

void TTreeNodeShape::SetY1(int Value) {
  if (Value == FY1) return;
  SetAutoSize(false);
  FY1 = Value;
  ElementChanged(this);
}

// These are panel coordinates: the chart offset is added, so Host() must exist.
float TTreeNodeShape::XCenter() const { return (X0() + X1()) * 0.5f + Host()->Panel().ChartBounds().Left; }

float TTreeNodeShape::YCenter() const { return (Y0() + Y1()) * 0.5f + Host()->Panel().ChartBounds().Top; }

TRectF TTreeNodeShape::Bounds() const {
  const TRectF& CB = Host()->Panel().ChartBounds();
  // X1() and Y1() run first so that any measuring has finished before FX0 and FY0 are read.
  const int R = X1();
  const int B = Y1();
  return {FX0 + CB.Left, FY0 + CB.Top, R + CB.Left, B + CB.Top};
}

bool TTreeNodeShape::InsideTreeBounds() const { return RectsOverlap(Bounds(), Host()->VisibleBounds()); }

// ---- size and automatic position ----

void TTreeNodeShape::SetAutoSize(bool Value) {
  if (Value == FAutoSize) return;
  FAutoSize = Value;
  // Turning AutoSize on marks the size stale. Turning it off marks the current rectangle as final.
  IAutoSized = !Value;
  Repaint();
}

TTreeShapeAutoPosition& TTreeNodeShape::AutoPosition() {
  // Asking for the object, even only to read it, marks auto position as set.
  IHasAutoPosition = true;
  std::unique_ptr<TTreeShapeAutoPosition>& Own = Extras().AutoPosition;
  if (!Own) Own = std::make_unique<TTreeShapeAutoPosition>(this);
  return *Own;
}

const TTreeShapeAutoPosition* TTreeNodeShape::AutoPositionIfAny() const {
  if (FExtras && FExtras->AutoPosition) return FExtras->AutoPosition.get();
  // Without an owned object, a Fixed object built from the two flags stands for them, but only
  // once auto position has been marked as set.
  return IHasAutoPosition ? &TTreeShapeAutoPosition::Fixed(AutoPositionLeft(), AutoPositionTop()) : nullptr;
}

void TTreeNodeShape::SetAutoPosition(const TTreeShapeAutoPosition* Value) {
  // No object means both flags on.
  IHasAutoPosition = Value != nullptr;
  StoreAutoPosition(!Value || Value->Left(), !Value || Value->Top());
  // A null value also drops any owned object.
  if (!Value && FExtras) FExtras->AutoPosition.reset();
  ElementChanged(this);
}

void TTreeNodeShape::SetAutoPositionFlag(bool Left, bool On) {
  IHasAutoPosition = true;
  // The flag counts as set even when its value does not change.
  if ((Left ? AutoPositionLeft() : AutoPositionTop()) == On) return;
  if (Left)
    FNoAutoLeft = !On;
  else
    FNoAutoTop = !On;
  ElementChanged(this);
}

void TTreeNodeShape::StoreAutoPosition(bool Left, bool Top) {
  FNoAutoLeft = !Left;
  FNoAutoTop = !Top;
}

// ---- moving and resizing ----

void TTreeNodeShape::MoveRelative(int OfsX, int OfsY, bool MoveChilds) {
  // Unless the host allows negative coordinates, the move is cut at 0: FX0 5 with OfsX -8 moves by
  // -5, and X1 moves by -5 as well.
  if (!Host() || !Host()->NegativeCoordinates()) {
    if (FX0 + OfsX < 0) OfsX = -FX0;
    if (FY0 + OfsY < 0) OfsY = -FY0;
  }
  FX0 += OfsX;
  FX1 += OfsX;
  FY0 += OfsY;
  FY1 += OfsY;
  ElementChanged(this);
  if (MoveChilds) MoveDescendants(OfsX, OfsY);
}

void TTreeNodeShape::MoveDescendants(int OfsX, int OfsY) {
  // Each node moves by what its parent moved, which the left and top edges
  // may have cut short; each one's own MoveRelative moves it.
  struct TMove {
    TTreeNodeShape* Node;
    int X, Y;
  };
  std::vector<TMove> Pending;
  const auto AddChildren = [&Pending](const TTreeNodeShape& Parent, int X, int Y) {
    // Children are pushed in reverse so they are popped in list order.
    for (int I = Parent.Count() - 1; I >= 0; --I) Pending.push_back({Parent.Children()[I], X, Y});
  };
  AddChildren(*this, OfsX, OfsY);
  while (!Pending.empty()) {
    const TMove Move = Pending.back();
    Pending.pop_back();
    TTreeNodeShape& Node = *Move.Node;
    // Reading X0 and Y0 measures the node first, so the difference below is the real move.
    const int OldX = Node.X0(), OldY = Node.Y0();
    Node.MoveRelative(Move.X, Move.Y, false);
    // Grandchildren inherit the child's actual move. A child at X0 3 asked to move -5 moves -3,
    // and its children then get -3.
    AddChildren(Node, Node.FX0 - OldX, Node.FY0 - OldY);
  }
}

void TTreeNodeShape::MoveByDelta(int DeltaX, int DeltaY, bool MoveChilds) {
  // The handler runs even for a zero move.
  if (Host() && Host()->Events().OnMovingShape) Host()->Events().OnMovingShape(this, DeltaX, DeltaY);
  if (DeltaX == 0 && DeltaY == 0) return;
  // Moving along an axis turns auto positioning off for that axis only.
  if (DeltaX != 0) SetAutoPositionFlag(true, false);
  if (DeltaY != 0) SetAutoPositionFlag(false, false);
  MoveRelative(DeltaX, DeltaY, MoveChilds);
  // SignalsOf may return null, so no signal is sent then.
  if (TTreeSignals* Signals = SignalsOf(Host())) emit Signals->shapeMoved(this, {DeltaX, DeltaY});
}

void TTreeNodeShape::Resize(TTreeShapeHandle ACorner, int DeltaX, int DeltaY) {
  if (Host() && Host()->Events().OnResizingShape)
    Host()->Events().OnResizingShape(this, ACorner, DeltaX, DeltaY);
  if (DeltaX == 0 && DeltaY == 0) return;
  // The measured rectangle is fixed first, so the deltas apply to the size that is shown.
  EnsureSize();
  // Each handle moves up to two edges: rcLeftTop moves the left and top edges.
  const bool MoveLeft = ACorner == rcLeftTop || ACorner == rcLeftBottom || ACorner == rcLeft;
  const bool MoveRight = ACorner == rcRightBottom || ACorner == rcRightTop || ACorner == rcRight;
  const bool MoveTop = ACorner == rcLeftTop || ACorner == rcRightTop || ACorner == rcTop;
  const bool MoveBottom = ACorner == rcRightBottom || ACorner == rcLeftBottom || ACorner == rcBottom;
  if (MoveLeft) {
    FX0 += DeltaX;
    // At least one unit of width stays: X0 10, X1 20 and DeltaX 15 give X0 19.
    if (FX0 >= FX1) FX0 = FX1 - 1;
  }
  if (MoveRight) {
    FX1 += DeltaX;
    if (FX1 <= FX0) FX1 = FX0 + 1;
  }
  if (MoveTop) {
    FY0 += DeltaY;
    if (FY0 >= FY1) FY0 = FY1 - 1;
  }
  if (MoveBottom) {
    FY1 += DeltaY;
    if (FY1 <= FY0) FY1 = FY0 + 1;
  }
  // A manual resize always ends auto size.
  SetAutoSize(false);
  ElementChanged(this);
  if (TTreeSignals* Signals = SignalsOf(Host())) emit Signals->shapeResized(this, ACorner, {DeltaX, DeltaY});
}

// ---- state ----

void TTreeNodeShape::SetExpanded(bool Value) {
  if (Value == FExpanded) return;
  // Within a tree the host does the expanding or collapsing. Without one, only the flag changes.
  if (Host())
    Host()->ExpandCollapse(this, Value);
  else
    FExpanded = Value;
}

void TTreeNodeShape::Collapse(bool Recursive) {
  if (Recursive)
    ExpandSubTree(this, false);
  else
    SetExpanded(false);
}

void TTreeNodeShape::SetVisible(bool Value) {
  if (Value == FVisible) return;
  FVisible = Value;
  ElementChanged(this);
}

// This is the silent form: it reports whether the value changed and raises no notification.
bool TTreeNodeShape::StoreVisible(bool Value) {
  if (Value == FVisible) return false;
  FVisible = Value;
  return true;
}

void TTreeNodeShape::SetSelected(bool Value) {
  if (Value == FSelected) return;
  FSelected = Value;
  // Without a host only the flag changes. SetTree adds the node to the selection later.
  if (!Host()) return;
  if (Value)
    Host()->Selected().Add(this);
  else
    Host()->Selected().Remove(this);
}

void TTreeNodeShape::SelectChilds() {
  // Each node ForEachDescendant visits is selected.
  ForEachDescendant(this, [](TTreeNodeShape* Child, int) { Child->SetSelected(true); });
}

bool TTreeNodeShape::Checked() const { return ImageListIndex() == -1 && IsCheckedImage(FImageIndex); }

void TTreeNodeShape::SetChecked(bool Value) {
  if (Value == Checked()) return;
  if (HasCheckImage()) {
    // The pairs are (checked, unchecked) at (odd, even) positions.
    const int Index = FImageIndex;
    // A checked image at an odd position becomes the even one after it, and the reverse.
    SetImageIndex(TTreeNodeImageIndex(Index % 2 == 1 ? Index + 1 : Index - 1));
  }
  // The event and the signal fire even when there is no check image to swap.
  if (Host() && Host()->Events().OnCheckedShape) Host()->Events().OnCheckedShape(this);
  if (TTreeSignals* Signals = SignalsOf(Host())) emit Signals->shapeChecked(this);
}

bool TTreeNodeShape::HasCheckImage() const {
  return ImageListIndex() == -1 && FImageIndex >= tiFolderCloseChecked &&
         FImageIndex <= tiFolderRadioUnChecked;
}

bool TTreeNodeShape::IsShownInTree() const {
  if (!FVisible) return false;
  // Any hidden or collapsed ancestor hides the node.
  for (const TTreeNodeShape* Node = FParent; Node; Node = Node->FParent)
    if (!Node->FVisible || !Node->FExpanded) return false;
  return true;
}

bool TTreeNodeShape::HasCrossBox() const {
  // Under scAuto the box shows only while the node has children.
  return FShowCross == scAlways || (FShowCross == scAuto && Count() > 0);
}

void TTreeNodeShape::SetShowCross(TTreeNodeShapeShowCross Value) {
  if (Value == FShowCross) return;
  FShowCross = Value;
  ElementChanged(this);
}

}  // namespace kiv
