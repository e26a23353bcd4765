#include "kiv/tree/node/TreeNodeShape.h"

#include <QSaveFile>
#include <algorithm>
#include <vector>

#include "kiv/canvas/attributes/KivFont.h"
#include "kiv/canvas/attributes/KivGradient.h"
#include "kiv/canvas/attributes/KivPen.h"
#include "kiv/canvas/attributes/KivShadow.h"
#include "kiv/canvas/contract/Canvas3D.h"
#include "kiv/component/ClassBuilder.h"
#include "kiv/panel/control/KivPanelExtended.h"
#include "kiv/platform/KivExceptions.h"
#include "kiv/platform/KivGeometry.h"
#include "kiv/platform/KivLimits.h"
#include "kiv/platform/KivMath.h"
#include "kiv/tree/base/TreeEventTypes.h"
#include "kiv/tree/base/TreeHost.h"
#include "kiv/tree/element/TreeStrings.h"
#include "kiv/tree/format/TreeHotTrack.h"
#include "kiv/tree/node/NodeShapeExtras.h"
#include "kiv/tree/node/ShapeAutoPosition.h"
#include "kiv/tree/node/SubTreeWalk.h"
#include "kiv/tree/node/TreeSelection.h"
#include "kiv/tree/node/TreeShapeBrush.h"
#include "kiv/tree/picture/TreeImageList.h"
#include "kiv/tree/picture/TreeImagePool.h"
#include "kiv/tree/picture/TreePicture.h"

namespace kiv {

namespace {

// Styles whose outline leaves less room inside than their rectangle.
bool NarrowStyle(TTreeShapeStyle Style) {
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
  return Index == tiFolderCloseChecked || Index == tiChecked || Index == tiRadioChecked ||
         Index == tiFolderRadioChecked;
}

// Whether a brush made as a copy of Source holds nothing but a colour.
bool IsPlainBrush(const TKivBrush& Source) {
  const TTreeShapeBrush& Plain = TTreeShapeBrush::Plain();
  return Source.Kind() == Plain.Kind() && Source.BackColor() == Plain.BackColor() &&
         !Source.GradientIfAny() && !Source.ImageIfAny();
}

// Copies Source into Mine (created by Make when missing), or drops Mine when
// there is no source.
template <class T, class TMake>
void CopyOrRemove(std::unique_ptr<T>& Mine, const T* Source, TMake Make) {
  if (!Source) {
    Mine.reset();
    return;
  }
  if (!Mine) Make();
  Mine->Assign(*Source);
}

}  // namespace

TTreeNodeShape::TTreeNodeShape(TComponent* AOwner) : TCustomTreeElement(AOwner) {
  if (InitialListCapacity > 0) Children().SetCapacity(InitialListCapacity);
}

TTreeNodeShape::TTreeNodeShape(TComponent* AOwner, TTreeShapeStyle AStyle) : TTreeNodeShape(AOwner) {
  FImageIndex = tiNone;
  FStyle = AStyle;
  IImageWidth = 0;
  IImageHeight = 0;
}

TTreeNodeShape::~TTreeNodeShape() {
  ITreeHost* const OldTree = Host();
  const bool Clearing = OldTree && OldTree->Clearing();
  if (OldTree && !Clearing && !IDetached) {
    // The sub-tree leaves the tree's lists together, then the descendants go.
    OldTree->DestroySubTrees({this}, this);
  } else if (!OldTree) {
    Clear();
    // The connections that end here belong to other nodes.
    std::vector<TTreeNodeShape*> Sources;
    if (const TNodeShapeList* Parents = ParentsIfAny())
      for (int I = 0; I < Parents->Count(); ++I) Sources.push_back(Parents->GetShape(I));
    else if (IParents0)
      Sources.push_back(IParents0);
    for (TTreeNodeShape* Source : Sources)
      if (Source->FConnections) Source->FConnections->DeleteAllTo(this);
    if (FParent) FParent->RemoveChild(this);
  }
  FConnections.reset();
  if (FExtras) FExtras->Parents.reset();
  if (OldTree && !OldTree->Panel().Destroying()) OldTree->Panel().Invalidate();
}

const TClassInfo& TTreeNodeShape::StaticClassInfo() {
  using N = TTreeNodeShape;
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
                return X.ImageIfAny() && X.ImageIndex() == tiNone && X.ImageListIndex() == -1;
              })
          .Enum<TTreeImageAlignment>("ImageAlignment", &N::ImageAlignment, &N::SetImageAlignment,
                                     [](const N& X) { return X.ImageAlignment() != iaAutomatic; })
          .Integer("ImageHeight", &N::ImageHeight, &N::SetImageHeight,
                   [](const N& X) { return X.ImageHeight() != 0; })
          .Integer("ImageWidth", &N::ImageWidth, &N::SetImageWidth,
                   [](const N& X) { return X.ImageWidth() != 0; })
          .Integer("RoundSize", &N::RoundSize, &N::SetRoundSize,
                   [](const N& X) { return X.RoundSize() != 3; })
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
                                       return X.ImageIndex() != tiFolderOpenClose &&
                                              X.ImageIndex() <= tiFolderRadioUnChecked;
                                     })
          .Integer("ImageListIndex", &N::ImageListIndex, &N::SetImageListIndex,
                   [](const N& X) { return X.ImageListIndex() != -1; })
          .Component<N>("Parent", &N::Parent, &N::SetParent, [](const N& X) { return X.Parent() != nullptr; })
          .Enum<TTreeNodeShapeShowCross>("ShowCross", &N::ShowCross, &N::SetShowCross,
                                         [](const N& X) { return X.ShowCross() != scAuto; })
          .Creatable([](TComponent* Owner) -> TComponent* { return new TTreeNodeShape(Owner); })
          .Build();
  return Info;
}

// ---- change handling ----

void TTreeNodeShape::ElementChanged(TPersistent* Sender) {
  if (FAutoSize) IAutoSized = false;
  if (Host()) Host()->ShapeChanged(this);
  TCustomTreeElement::ElementChanged(Sender);
}

void TTreeNodeShape::SetTree(ITreeHost* Value) {
  if (Value == Host()) return;
  if (Host()) {
    if (FParent)
      Host()->ShapeChanged(FParent);
    else
      Host()->RootLeaving(this);
    Host()->Shapes().RemoveFromEnd(this);
    if (!FParent) Host()->Roots().RemoveFromEnd(this);
    if (FSelected) Host()->Selected().Drop(this);
    if (Owner() == &Host()->Panel()) Host()->Panel().RemoveComponent(this);
  }
  TCustomTreeElement::SetTree(Value);
  if (FChildren) FChildren->SetTree(Value);
  if (FExtras && FExtras->Parents) FExtras->Parents->SetTree(Value);
  if (Value) {
    Value->Shapes().Add(this);
    Value->ShapeListed(this, false);
    Value->ShapeChanged(this);
    // A node that joins a tree was in none of its lists, so a child needs no
    // removal from Roots.
    if (!FParent) {
      Value->Roots().Add(this);
      FBrotherIndex = -1;
    }
    if (FSelected) Value->Selected().Append(this);
  }
}

// ---- geometry ----

void TTreeNodeShape::EnsureSize() const {
  if (!IAutoSized && Host()) const_cast<TTreeNodeShape*>(this)->RecalcSize(Host()->Panel().Canvas());
}

void TTreeNodeShape::RecalcSize(TCanvas3D& ACanvas) {
  // Measured at 100 % zoom: the size is in diagram units whatever the view.
  ACanvas.AssignFont(EffectiveFont());
  int W = 0;
  if (TextIfAny()) {
    for (const QString& Line : TextIfAny()->Lines()) W = std::max(W, ACanvas.TextWidth(Line));
  } else if (const QString Single = TextString(); !Single.isEmpty()) {
    W = ACanvas.TextWidth(Single);
  }
  const TKivPen& Pen = EffectiveBorder();
  const bool BorderShown = Pen.Visible();
  const double TextW = W + 2 * ShapeTextMarginX;
  const double H = double(ACanvas.TextHeight(QStringLiteral("W"))) * std::max(TextLineCount(), 1) + 1;
  FX1 = FX0 + Round(TextW + (BorderShown ? 2.0 * Pen.Width() : 0.0));
  FY1 = FY0 + Round(H + (BorderShown ? Pen.Width() - 1.0 : 0.0));
  if (NarrowStyle(FStyle)) {
    FX1 += Round(TextW);
    FY1 += Round(H);
  }
  IAutoSized = true;
}

void TTreeNodeShape::SetRectSilently(int AX0, int AY0, int AX1, int AY1) {
  FX0 = AX0;
  FY0 = AY0;
  FX1 = AX1;
  FY1 = AY1;
}

void TTreeNodeShape::SetSizeState(bool AAutoSize, bool AAutoSized) {
  FAutoSize = AAutoSize;
  IAutoSized = AAutoSized;
}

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
  IHasAutoPosition = true;
  if (Left)
    FNoAutoLeft = true;
  else
    FNoAutoTop = true;
}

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

float TTreeNodeShape::XCenter() const { return (X0() + X1()) * 0.5f + Host()->Panel().ChartBounds().Left; }

float TTreeNodeShape::YCenter() const { return (Y0() + Y1()) * 0.5f + Host()->Panel().ChartBounds().Top; }

TRectF TTreeNodeShape::Bounds() const {
  const TRectF& CB = Host()->Panel().ChartBounds();
  const int R = X1();
  const int B = Y1();
  return {FX0 + CB.Left, FY0 + CB.Top, R + CB.Left, B + CB.Top};
}

bool TTreeNodeShape::InsideTreeBounds() const { return RectsOverlap(Bounds(), Host()->VisibleBounds()); }

void TTreeNodeShape::SetAutoSize(bool Value) {
  if (Value == FAutoSize) return;
  FAutoSize = Value;
  IAutoSized = !Value;
  Repaint();
}

TNodeShapeExtras& TTreeNodeShape::Extras() {
  if (!FExtras) FExtras = std::make_unique<TNodeShapeExtras>();
  return *FExtras;
}

TTreeShapeAutoPosition& TTreeNodeShape::AutoPosition() {
  IHasAutoPosition = true;
  std::unique_ptr<TTreeShapeAutoPosition>& Own = Extras().AutoPosition;
  if (!Own) Own = std::make_unique<TTreeShapeAutoPosition>(this);
  return *Own;
}

const TTreeShapeAutoPosition* TTreeNodeShape::AutoPositionIfAny() const {
  if (FExtras && FExtras->AutoPosition) return FExtras->AutoPosition.get();
  return IHasAutoPosition ? &TTreeShapeAutoPosition::Fixed(AutoPositionLeft(), AutoPositionTop()) : nullptr;
}

void TTreeNodeShape::SetAutoPosition(const TTreeShapeAutoPosition* Value) {
  // No object means both flags on.
  IHasAutoPosition = Value != nullptr;
  StoreAutoPosition(!Value || Value->Left(), !Value || Value->Top());
  if (!Value && FExtras) FExtras->AutoPosition.reset();
  ElementChanged(this);
}

void TTreeNodeShape::SetAutoPositionFlag(bool Left, bool On) {
  IHasAutoPosition = true;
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

void TTreeNodeShape::MoveRelative(int OfsX, int OfsY, bool MoveChilds) {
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
    for (int I = Parent.Count() - 1; I >= 0; --I) Pending.push_back({Parent.Children()[I], X, Y});
  };
  AddChildren(*this, OfsX, OfsY);
  while (!Pending.empty()) {
    const TMove Move = Pending.back();
    Pending.pop_back();
    TTreeNodeShape& Node = *Move.Node;
    const int OldX = Node.X0(), OldY = Node.Y0();
    Node.MoveRelative(Move.X, Move.Y, false);
    AddChildren(Node, Node.FX0 - OldX, Node.FY0 - OldY);
  }
}

void TTreeNodeShape::MoveByDelta(int DeltaX, int DeltaY, bool MoveChilds) {
  if (Host() && Host()->Events().OnMovingShape) Host()->Events().OnMovingShape(this, DeltaX, DeltaY);
  if (DeltaX == 0 && DeltaY == 0) return;
  if (DeltaX != 0) SetAutoPositionFlag(true, false);
  if (DeltaY != 0) SetAutoPositionFlag(false, false);
  MoveRelative(DeltaX, DeltaY, MoveChilds);
}

void TTreeNodeShape::Resize(TTreeShapeHandle ACorner, int DeltaX, int DeltaY) {
  if (Host() && Host()->Events().OnResizingShape)
    Host()->Events().OnResizingShape(this, ACorner, DeltaX, DeltaY);
  if (DeltaX == 0 && DeltaY == 0) return;
  EnsureSize();
  const bool MoveLeft = ACorner == rcLeftTop || ACorner == rcLeftBottom || ACorner == rcLeft;
  const bool MoveRight = ACorner == rcRightBottom || ACorner == rcRightTop || ACorner == rcRight;
  const bool MoveTop = ACorner == rcLeftTop || ACorner == rcRightTop || ACorner == rcTop;
  const bool MoveBottom = ACorner == rcRightBottom || ACorner == rcLeftBottom || ACorner == rcBottom;
  if (MoveLeft) {
    FX0 += DeltaX;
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
  SetAutoSize(false);
  ElementChanged(this);
}

// ---- hierarchy ----

void TTreeNodeShape::SetParent(TTreeNodeShape* Value) {
  if (Value == this || Value == FParent || (Value && Value->FParent == this)) return;
  const bool WasRoot = !FParent;
  if (Host()) {
    if (FParent)
      Host()->ShapeChanged(FParent);
    else if (Value)
      Host()->RootLeaving(this);
  }
  if (FParent) FParent->RemoveChild(this);
  FParent = Value;
  if (Value) {
    FBrotherIndex = Value->Children().Add(this);
    if (!Host()) {
      TCustomTreeElement::SetTree(Value->Host());
      if (FChildren) FChildren->SetTree(Host());
    }
    if (Host() && WasRoot) Host()->Roots().Remove(this);
    // A stored form gives the shape's own visibility (a hidden child of an
    // expanded parent stays hidden); otherwise it follows the parent.
    if (!IsLoading()) FVisible = Value->FExpanded;
  } else {
    if (Host()) Host()->Roots().Add(this);
    FBrotherIndex = -1;
    if (!IsLoading()) FVisible = true;
  }
  ElementChanged(this);
}

void TTreeNodeShape::RemoveChild(TTreeNodeShape* Child) {
  if (!FChildren) return;
  TNodeShapeList& List = *FChildren;
  int Index = Child->FBrotherIndex;
  if (Index < 0 || Index >= List.Count() || List[Index] != Child) Index = List.IndexOf(Child);
  if (Index < 0) return;
  for (int I = Index + 1; I < List.Count(); ++I) --List[I]->FBrotherIndex;
  Child->FBrotherIndex = -1;
  List.Delete(Index);
  if (FConnections) FConnections->DeleteAllTo(Child);
}

void TTreeNodeShape::SetBrotherIndex(int Value) {
  if (Value == FBrotherIndex || !FParent || Value < 0 || Value >= FParent->Count()) return;
  TNodeShapeList& Siblings = FParent->Children();
  TTreeNodeShape* Other = Siblings[Value];
  Siblings.Exchange(FBrotherIndex, Value);
  Other->FBrotherIndex = FBrotherIndex;
  FBrotherIndex = Value;
  if (Host()) Host()->ShapeChanged(FParent);
  Repaint();
}

TNodeShapeList& TTreeNodeShape::Children() {
  if (!FChildren) FChildren = std::make_unique<TNodeShapeList>(Host());
  return *FChildren;
}

const TNodeShapeList& TTreeNodeShape::Children() const {
  static const TNodeShapeList NoChildren;
  return FChildren ? *FChildren : NoChildren;
}

TTreeNodeShape* TTreeNodeShape::PreviousBrother() const {
  return FParent && FBrotherIndex > 0 ? FParent->Children()[FBrotherIndex - 1] : nullptr;
}

TTreeNodeShape* TTreeNodeShape::Root() {
  TTreeNodeShape* Node = this;
  while (Node->FParent) Node = Node->FParent;
  return Node;
}

int TTreeNodeShape::Level() const {
  int Result = 0;
  for (const TTreeNodeShape* Node = FParent; Node; Node = Node->FParent) ++Result;
  return Result;
}

TNodeShapeList& TTreeNodeShape::Parents() {
  std::unique_ptr<TNodeShapeList>& List = Extras().Parents;
  if (!List) {
    List = std::make_unique<TNodeShapeList>(Host());
    if (IParents0) List->Add(std::exchange(IParents0, nullptr));
  }
  return *List;
}

const TNodeShapeList* TTreeNodeShape::ParentsIfAny() const {
  return FExtras ? FExtras->Parents.get() : nullptr;
}

void TTreeNodeShape::AddParentLink(TTreeNodeShape* AParent) {
  if (ParentsIfAny() || IParents0)
    Parents().Add(AParent);
  else
    IParents0 = AParent;
}

void TTreeNodeShape::RemoveParentLink(TTreeNodeShape* AParent) {
  if (ParentsIfAny())
    Parents().Remove(AParent);
  else if (IParents0 == AParent)
    IParents0 = nullptr;
}

TTreeNodeShape* TTreeNodeShape::AddChild(const QString& AText) {
  TTreeNodeShape* Child = Host()->AddShape(FX0 + 19, 1, AText, this);
  Repaint();
  return Child;
}

TTreeNodeShape* TTreeNodeShape::AddChildObject(const QString& AText, void* AData) {
  TTreeNodeShape* Child = AddChild(AText);
  Child->SetData(AData);
  return Child;
}

void TTreeNodeShape::MoveChildTo(TTreeNodeShape* Child, int Index) {
  const int From = Child->FBrotherIndex;
  TNodeShapeList& List = Children();
  List.Move(From, Index);
  for (int I = std::min(From, Index); I <= std::max(From, Index); ++I) List[I]->FBrotherIndex = I;
}

TTreeNodeShape* TTreeNodeShape::AddChildFirst(const QString& AText) { return Insert(0, AText); }

TTreeNodeShape* TTreeNodeShape::Insert(int Index, const QString& AText) {
  TTreeNodeShape* Child = AddChild(AText);
  MoveChildTo(Child, Index);
  return Child;
}

TTreeNodeShape* TTreeNodeShape::AddBrother(const QString& AText) {
  return FParent ? FParent->AddChild(AText) : nullptr;
}

void TTreeNodeShape::Clear() {
  if (Host() && !Host()->Clearing()) {
    std::vector<TTreeNodeShape*> Children;
    for (int I = 0; I < Count(); ++I) Children.push_back(FChildren->GetShape(I));
    Host()->DestroySubTrees(Children, nullptr);
  } else {
    // Deepest first, so that no node destroys a sub-tree of its own.
    std::vector<TTreeNodeShape*> Descendants;
    ForEachDescendant(this, [&Descendants](TTreeNodeShape* Child, int) { Descendants.push_back(Child); });
    for (auto Node = Descendants.rbegin(); Node != Descendants.rend(); ++Node) delete *Node;
  }
  if (FConnections) FConnections->DestroyAll();
}

void TTreeNodeShape::SortChildsText(bool AscendingOrder, bool IgnoreCase) {
  Children().Sort(AscendingOrder, IgnoreCase);
  if (Host()) Host()->ShapeChanged(this);
}

void TTreeNodeShape::BringToFront() {
  if (Host()) {
    TNodeShapeList& Siblings = FParent ? FParent->Children() : Host()->Roots();
    Siblings.Move(Siblings.IndexOf(this), Siblings.Count() - 1);
    TTreeShapeList& All = Host()->Shapes();
    All.Move(All.IndexOf(this), All.Count() - 1);
    Host()->ShapeListed(this, false);
  }
  ElementChanged(this);
}

void TTreeNodeShape::SendToBack() {
  if (Host()) {
    TNodeShapeList& Siblings = FParent ? FParent->Children() : Host()->Roots();
    Siblings.Move(Siblings.IndexOf(this), 0);
    TTreeShapeList& All = Host()->Shapes();
    All.Move(All.IndexOf(this), 0);
    Host()->ShapeListed(this, true);
  }
  ElementChanged(this);
}

void TTreeNodeShape::SelectChilds() {
  ForEachDescendant(this, [](TTreeNodeShape* Child, int) { Child->SetSelected(true); });
}

// ---- state ----

void TTreeNodeShape::SetExpanded(bool Value) {
  if (Value == FExpanded) return;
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

void TTreeNodeShape::SetSelected(bool Value) {
  if (Value == FSelected) return;
  FSelected = Value;
  if (!Host()) return;
  if (Value)
    Host()->Selected().Add(this);
  else
    Host()->Selected().Remove(this);
}

bool TTreeNodeShape::Checked() const { return ImageListIndex() == -1 && IsCheckedImage(FImageIndex); }

void TTreeNodeShape::SetChecked(bool Value) {
  if (Value == Checked()) return;
  if (HasCheckImage()) {
    // The pairs are (checked, unchecked) at (odd, even) positions.
    const int Index = FImageIndex;
    SetImageIndex(TTreeNodeImageIndex(Index % 2 == 1 ? Index + 1 : Index - 1));
  }
  if (Host() && Host()->Events().OnCheckedShape) Host()->Events().OnCheckedShape(this);
}

bool TTreeNodeShape::HasCheckImage() const {
  return ImageListIndex() == -1 && FImageIndex >= tiFolderCloseChecked &&
         FImageIndex <= tiFolderRadioUnChecked;
}

bool TTreeNodeShape::IsShownInTree() const {
  if (!FVisible) return false;
  for (const TTreeNodeShape* Node = FParent; Node; Node = Node->FParent)
    if (!Node->FVisible || !Node->FExpanded) return false;
  return true;
}

bool TTreeNodeShape::HasCrossBox() const {
  return FShowCross == scAlways || (FShowCross == scAuto && Count() > 0);
}

void TTreeNodeShape::SetShowCross(TTreeNodeShapeShowCross Value) {
  if (Value == FShowCross) return;
  FShowCross = Value;
  ElementChanged(this);
}

// ---- appearance ----

void TTreeNodeShape::SetStyle(TTreeShapeStyle Value) {
  if (Value == FStyle) return;
  FStyle = Value;
  ElementChanged(this);
}

const TTreeShapeBrush* TTreeNodeShape::BrushIfAny() const { return FExtras ? FExtras->Brush.get() : nullptr; }

const TTreeShapeBrush* TTreeNodeShape::StoredBrush() const {
  if (const TTreeShapeBrush* Own = BrushIfAny()) return Own;
  if (!IPlainFill) return nullptr;
  // Only ever read, and filled again before each use.
  thread_local TTreeShapeBrush StandIn;
  StandIn.SetColor(FColor);
  return &StandIn;
}

TAlphaColor TTreeNodeShape::Color() const {
  if (const TTreeShapeBrush* Own = BrushIfAny()) return Own->Color();
  return IPlainFill ? FColor : 0xFFFFFFFF;
}

void TTreeNodeShape::SetColor(TAlphaColor Value) {
  if (!IPlainFill && !BrushIfAny()) {
    // The brush Brush would make, a copy of the global one, is kept as its
    // colour alone when that is all it holds.
    const TKivBrush* Global = Host() ? &Host()->DefaultBrush() : nullptr;
    IPlainFill = !Global || IsPlainBrush(*Global);
    FColor = Global ? Global->Color() : TTreeShapeBrush::Plain().Color();
  }
  if (!IPlainFill) {
    Brush().SetColor(Value);
  } else if (Value != FColor) {
    FColor = Value;
    ElementChanged(this);
  }
}

TAlphaColor TTreeNodeShape::BackColor() { return Brush().BackColor(); }

void TTreeNodeShape::SetBackColor(TAlphaColor Value) { Brush().SetBackColor(Value); }

TTreeShapeBrush& TTreeNodeShape::Brush() {
  std::unique_ptr<TTreeShapeBrush>& Own = Extras().Brush;
  if (!Own) {
    Own = std::make_unique<TTreeShapeBrush>();
    if (IPlainFill)
      Own->SetColor(FColor);
    else if (Host())
      Own->Assign(Host()->DefaultBrush());
    IPlainFill = false;
    Own->SetOnChange([this](TPersistent* S) { ElementChanged(S); });
  }
  return *Own;
}

void TTreeNodeShape::SetBrush(const TKivBrush* Value) {
  if (Value) {
    Brush().Assign(*Value);
  } else {
    IPlainFill = false;
    if (FExtras) FExtras->Brush.reset();
  }
  ElementChanged(FExtras ? FExtras->Brush.get() : nullptr);
}

const TKivPen* TTreeNodeShape::BorderIfAny() const { return FExtras ? FExtras->Border.get() : nullptr; }

TKivPen& TTreeNodeShape::Border() {
  std::unique_ptr<TKivPen>& Own = Extras().Border;
  if (!Own) {
    Own = std::make_unique<TKivPen>();
    if (Host()) Own->Assign(Host()->DefaultBorder());
    Own->SetOnChange([this](TPersistent* S) { ElementChanged(S); });
  }
  return *Own;
}

void TTreeNodeShape::SetBorder(const TKivPen* Value) {
  if (Value)
    Border().Assign(*Value);
  else if (FExtras)
    FExtras->Border.reset();
  ElementChanged(FExtras ? FExtras->Border.get() : nullptr);
}

const TKivGradient* TTreeNodeShape::GradientIfAny() const {
  return FExtras ? FExtras->Gradient.get() : nullptr;
}

TKivGradient& TTreeNodeShape::Gradient() {
  std::unique_ptr<TKivGradient>& Own = Extras().Gradient;
  if (!Own) Own = std::make_unique<TKivGradient>([this](TPersistent* S) { ElementChanged(S); });
  return *Own;
}

void TTreeNodeShape::SetGradient(const TKivGradient* Value) {
  if (Value)
    Gradient().Assign(*Value);
  else if (FExtras)
    FExtras->Gradient.reset();
  ElementChanged(FExtras ? FExtras->Gradient.get() : nullptr);
}

const TKivShadow* TTreeNodeShape::ShadowIfAny() const { return FExtras ? FExtras->Shadow.get() : nullptr; }

TKivShadow& TTreeNodeShape::Shadow() {
  std::unique_ptr<TKivShadow>& Own = Extras().Shadow;
  if (!Own) Own = std::make_unique<TKivShadow>([this](TPersistent* S) { ElementChanged(S); });
  return *Own;
}

void TTreeNodeShape::SetShadow(const TKivShadow* Value) {
  if (Value)
    Shadow().Assign(*Value);
  else if (FExtras)
    FExtras->Shadow.reset();
  ElementChanged(FExtras ? FExtras->Shadow.get() : nullptr);
}

void TTreeNodeShape::SetGradientClip(bool Value) {
  if (Value == FGradientClip) return;
  FGradientClip = Value;
  ElementChanged(this);
}

void TTreeNodeShape::SetTransparent(bool Value) {
  if (Value == FTransparent) return;
  FTransparent = Value;
  ElementChanged(this);
}

void TTreeNodeShape::SetTransparency(TKivTransparency Value) {
  if (Value == FTransparency) return;
  FTransparency = Value;
  ElementChanged(this);
}

int TTreeNodeShape::RoundSize() const { return FExtras ? FExtras->RoundSize : 3; }

void TTreeNodeShape::SetRoundSize(int Value) {
  if (Value == RoundSize()) return;
  Extras().RoundSize = Value;
  ElementChanged(this);
}

const TKivPen& TTreeNodeShape::EffectiveBorder() {
  if (const TKivPen* Own = BorderIfAny()) return *Own;
  if (Host()) return Host()->DefaultBorder();
  return Border();
}

const TKivBrush& TTreeNodeShape::EffectiveBrush() {
  if (const TTreeShapeBrush* Own = BrushIfAny()) return *Own;
  if (IPlainFill) return Brush();
  if (Host()) return Host()->DefaultBrush();
  return Brush();
}

// ---- picture ----

const TTreePicture* TTreeNodeShape::ImageIfAny() const { return FExtras ? FExtras->Image.get() : nullptr; }

int TTreeNodeShape::ImageListIndex() const { return FExtras ? FExtras->ImageListIndex : -1; }

int TTreeNodeShape::ImageWidth() const { return FExtras ? FExtras->ImageWidth : 0; }

int TTreeNodeShape::ImageHeight() const { return FExtras ? FExtras->ImageHeight : 0; }

TTreePicture& TTreeNodeShape::OwnPicture() {
  std::unique_ptr<TTreePicture>& Own = Extras().Image;
  if (!Own) {
    Own = std::make_unique<TTreePicture>();
    Own->SetOnChange([this](TPersistent* S) { ImageChanged(S); });
  }
  return *Own;
}

void TTreeNodeShape::ImageChanged(TPersistent* Sender) {
  if (ImageIfAny() && !ImageIfAny()->IsEmpty()) {
    FImageIndex = tiNone;
    Extras().ImageListIndex = -1;
  }
  UpdateImageSize();
  ElementChanged(Sender);
}

TPicture* TTreeNodeShape::GetPicture() {
  if (ImageListIndex() != -1 && Host() && Host()->Images()) {
    TTreePicture& Own = OwnPicture();
    // Filled silently: a picture from the list is not a picture of our own.
    TNotifyEvent Saved = Own.OnChange();
    Own.SetOnChange({});
    Host()->Images()->GetBitmap(ImageListIndex(), Own);
    Own.SetOnChange(std::move(Saved));
    return &Own;
  }
  if (FImageIndex == tiNone) return FExtras ? FExtras->Image.get() : nullptr;
  if (Host() && Host()->ImageLevels())
    if (TPicture* Level = Host()->ImageLevels()->LevelPicture(this->Level())) return Level;
  if (FImageIndex == tiFolderOpenClose) return TreeImagePool().Get(FExpanded ? tiFolderOpen : tiFolderClose);
  return TreeImagePool().Get(FImageIndex);
}

void TTreeNodeShape::UpdateImageSize() {
  const TPicture* Picture = GetPicture();
  if (Picture && !Picture->IsEmpty()) {
    IImageWidth = ImageWidth() != 0 ? ImageWidth() : Picture->Width();
    IImageHeight = ImageHeight() != 0 ? ImageHeight() : Picture->Height();
  } else {
    IImageWidth = 0;
    IImageHeight = 0;
  }
}

TTreePicture& TTreeNodeShape::Image() {
  if (!ImageIfAny()) {
    const TPicture* Shown = GetPicture();
    if (!ImageIfAny()) {
      // A copy of what the node shows; the indexes stay until it changes.
      TTreePicture& Own = OwnPicture();
      if (Shown) Own.Assign(*Shown);
    }
  }
  return *FExtras->Image;
}

void TTreeNodeShape::SetImage(const TPicture* Value) {
  if (Value) {
    TTreePicture& Own = OwnPicture();
    Extras().ImageListIndex = -1;
    Own.Assign(*Value);
    ImageChanged(&Own);
  } else {
    if (FExtras) FExtras->Image.reset();
    UpdateImageSize();
    ElementChanged(nullptr);
  }
}

void TTreeNodeShape::SetImageIndex(TTreeNodeImageIndex Value) {
  if (Value == FImageIndex) return;
  FImageIndex = Value;
  if (Value != tiNone && !IsLoading() && FExtras) {
    FExtras->ImageListIndex = -1;
    FExtras->Image.reset();
  }
  UpdateImageSize();
  ElementChanged(this);
}

void TTreeNodeShape::SetImageListIndex(int Value) {
  if (Value == ImageListIndex()) return;
  Extras().ImageListIndex = Value;
  FExtras->Image.reset();
  UpdateImageSize();
  ElementChanged(this);
}

void TTreeNodeShape::SetImageAlignment(TTreeImageAlignment Value) {
  if (Value == FImageAlignment) return;
  FImageAlignment = Value;
  ElementChanged(this);
}

void TTreeNodeShape::SetImageWidth(int Value) {
  if (Value == ImageWidth()) return;
  Extras().ImageWidth = Value;
  UpdateImageSize();
  ElementChanged(this);
}

void TTreeNodeShape::SetImageHeight(int Value) {
  if (Value == ImageHeight()) return;
  Extras().ImageHeight = Value;
  UpdateImageSize();
  ElementChanged(this);
}

// ---- copying ----

void TTreeNodeShape::Assign(const TPersistent& Source) {
  const auto* Other = dynamic_cast<const TTreeNodeShape*>(&Source);
  if (!Other) {
    TCustomTreeElement::Assign(Source);
    return;
  }
  AssignFormat(*Other);
  FAutoSize = Other->FAutoSize;
  IAutoSized = !FAutoSize;
  FX0 = Other->FX0;
  FY0 = Other->FY0;
  FX1 = Other->FX1;
  FY1 = Other->FY1;
  IImageWidth = Other->IImageWidth;
  IImageHeight = Other->IImageHeight;
  TCustomTreeElement::Assign(Source);
}

void TTreeNodeShape::AssignFormat(const TTreeNodeShape& ANode) {
  const TNodeShapeExtras* From = ANode.FExtras.get();
  if (From || FExtras) {
    TNodeShapeExtras& Mine = Extras();
    CopyOrRemove(Mine.Border, ANode.BorderIfAny(), [this] { Border(); });
    CopyOrRemove(Mine.Brush, ANode.BrushIfAny(), [this] { Brush(); });
    CopyOrRemove(Mine.Gradient, ANode.GradientIfAny(), [this] { Gradient(); });
    CopyOrRemove(Mine.Image, ANode.ImageIfAny(), [this] { OwnPicture(); });
    CopyOrRemove(Mine.Shadow, ANode.ShadowIfAny(), [this] { Shadow(); });
    Mine.ImageHeight = ANode.ImageHeight();
    Mine.ImageWidth = ANode.ImageWidth();
    Mine.ImageListIndex = ANode.ImageListIndex();
    Mine.RoundSize = ANode.RoundSize();
  }
  IPlainFill = ANode.IPlainFill;
  FColor = ANode.FColor;
  FGradientClip = ANode.FGradientClip;
  FImageAlignment = ANode.FImageAlignment;
  FStyle = ANode.FStyle;
  FTransparency = ANode.FTransparency;
  FTransparent = ANode.FTransparent;
  FExpanded = ANode.FExpanded;
  FImageIndex = ANode.FImageIndex;
  AssignElementFormat(ANode);
  if ((FImageIndex != tiNone || ImageListIndex() != -1) && FExtras) FExtras->Image.reset();
  UpdateImageSize();
}

// ---- layout helpers ----

float TTreeNodeShape::MinHeightExpandedChilds() const {
  const TTreeNodeShape* Node = this;
  while (Node->FExpanded && Node->Count() > 0) Node = Node->Children().Last();
  return Node->FAdjustedRect.Top;
}

float TTreeNodeShape::MaxHeightExpandedChilds() const {
  const TTreeNodeShape* Node = this;
  while (Node->FExpanded && Node->Count() > 0) Node = Node->Children().Last();
  return Node->FAdjustedRect.Bottom;
}

// ---- overridable hooks ----

void TTreeNodeShape::ShapeMouseDown(TMouseButton, TShiftState, int, int) {}

void TTreeNodeShape::CheckHandle(TTreeShapeHandle, int&, int&, bool&) {}

// ---- mouse notifications ----

void TTreeNodeShape::DoMouseEnter(TShiftState Shift, int X, int Y) {
  IMouseInside = true;
  OnMouseEnter(this, Shift, X, Y);
  if (!Host()) return;
  if (Host()->Events().OnMouseEnterShape) Host()->Events().OnMouseEnterShape(this, Shift, X, Y);
  if (Host()->HotTrack().Active() && !Host()->Designing()) Host()->Panel().Invalidate();
}

void TTreeNodeShape::DoMouseLeave(TShiftState Shift, int X, int Y) {
  IMouseInside = false;
  OnMouseLeave(this, Shift, X, Y);
  if (!Host()) return;
  if (Host()->Events().OnMouseLeaveShape) Host()->Events().OnMouseLeaveShape(this, Shift, X, Y);
  if (Host()->HotTrack().Active() && !Host()->Designing()) Host()->Panel().Invalidate();
}

void TTreeNodeShape::DoMouseMove(TShiftState Shift, int X, int Y) { OnMouseMove(this, Shift, X, Y); }

// ---- text file ----

void TTreeNodeShape::WriteTextLine(QString& Out, int Indent) const {
  const QString Text = SimpleText();
  Out += QString(Indent, u' ');
  Out += Text.isEmpty() ? QString::fromStdString(Name()) : Text;
  Out += QStringLiteral("\r\n");
}

void TTreeNodeShape::SaveToTextFile(const QString& FileName) {
  QString Out;
  WriteTextLine(Out, 0);
  ForEachDescendant(this, [&Out](TTreeNodeShape* Child, int Depth) { Child->WriteTextLine(Out, Depth); });
  QByteArray Bytes;
  Bytes.reserve(Out.size() * 2);
  for (const QChar C : Out) {
    Bytes.append(char(C.unicode() & 0xFF));
    Bytes.append(char(C.unicode() >> 8));
  }
  QSaveFile File(FileName);
  if (!File.open(QIODevice::WriteOnly) || File.write(Bytes) != Bytes.size() || !File.commit())
    throw EFileError("Cannot write file " + FileName.toStdString());
}

}  // namespace kiv
