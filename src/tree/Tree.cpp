/*
 * Builds and maintains the tree-diagram control. The constructor creates the owned lists, formats
 * and helpers in dependency order, and the class registration lets stored forms create shapes,
 * connections and trees. Shapes enter through the Add methods and AddShapeClass. Each new shape is
 * created from class info, listed in Shapes and in the paint index, formatted from its parent or
 * the global format, then linked as a root or a child. Layout and drawing changes are reported to
 * the paint index, which the next paint or hit test brings up to date. Clear, CloneShape, Sort and
 * ExpandCollapse walk or rebuild the lists, with repaints held off where many elements change.
 */
#include "kiv/tree/Tree.h"

#include <algorithm>

#include "canvas/record/StripPainter.h"
#include "kiv/canvas/attributes/KivFont.h"
#include "kiv/canvas/contract/Canvas3D.h"
#include "kiv/canvas/contract/View3DOptions.h"
#include "kiv/component/ClassBuilder.h"
#include "kiv/component/ClassRegistry.h"
#include "kiv/panel/zoom/KivZoom.h"
#include "kiv/platform/KivExceptions.h"
#include "kiv/platform/KivMath.h"
#include "kiv/tree/base/ChildManager.h"
#include "kiv/tree/connection/TreeConnection.h"
#include "kiv/tree/element/TreeStrings.h"
#include "kiv/tree/node/PolygonShape.h"
#include "kiv/tree/node/ShapeAutoPosition.h"
#include "kiv/tree/node/TreeNodeShape.h"
#include "kiv/tree/node/TreeShapeBrush.h"
#include "kiv/tree/picture/TreeImageList.h"
#include "panel/control/PanelScope.h"
#include "platform/KivLimits.h"
#include "tree/access/TreeAccessibility.h"
#include "tree/base/TreeSignalsOf.h"
#include "tree/clipboard/TreeClipboard.h"
#include "tree/connection/ShapeRemoval.h"
#include "tree/editor/TreeInPlaceEditor.h"
#include "tree/keyboard/TreeKeyboard.h"
#include "tree/mouse/TreeMouseEditor.h"
#include "tree/node/SubTreeWalk.h"
#include "tree/paint/TreePaintIndex.h"
#include "tree/text/TreeTextLoad.h"
#include "tree/undo/TreeUndo.h"
#include "tree/undo/UndoTexts.h"
#include "tree/viewport/TreeViewport.h"

namespace kiv {

namespace {

// Lists of the tree start with room for this many entries.
constexpr int TreeListCapacity = 100;

}  // namespace

// Registers the tree module's stream classes once, through a function-local static. The
// constructor calls it too, so a tree made during static initialization still finds its classes.
void RegisterTreeClasses() {
  static const bool Registered = [] {
    RegisterClass(TTreeNodeShape::StaticClassInfo());
    RegisterClass(TCustomTreeShape::StaticClassInfo());
    RegisterClass(TPolygonShape::StaticClassInfo());
    RegisterClass(TTreeConnection::StaticClassInfo());
    RegisterClass(TImageLevels::StaticClassInfo());
    RegisterClass(TTree::StaticClassInfo());
    return true;
  }();
  (void)Registered;
}

namespace {

// A form can name the tree's classes before any tree exists.
const bool TreeClassesRegistered = (RegisterTreeClasses(), true);

}  // namespace

TCustomTree::TCustomTree(TComponent* AOwner)
    : TCustomKivPanelExtended(AOwner),
      FGlobalFormat([this](TPersistent* Sender) { GlobalFormatChanged(Sender); }) {
  RegisterTreeClasses();
  // Repainting stays off while the parts are built and is switched on again at the end of the
  // constructor.
  SetAutoRepaint(false);
  // At design time new children copy their parent's format, and new shapes get the owner and
  // therefore a name. At run time shapes have no owner.
  FAssignParent = IsDesigning();
  FNoOwnerShapes = !IsDesigning();
  // White and lowered bevels are the defaults that StaticClassInfo leaves unstored.
  SetColor(0xFFFFFFFF);
  SetBevelInner(bvLowered);
  SetBevelOuter(bvLowered);
  SetBorderStyle(bsNone);
  FSelected = std::make_unique<TSelectedShapeList>(this);
  FShapes = std::make_unique<TTreeShapeList>(this);
  FConnections = std::make_unique<TTreeConnectionList>(this);
  FRoots = std::make_unique<TNodeShapeList>(this);
  FCrossBox = std::make_unique<TTreeNodeCrossBox>(this);
  FHotTrack = std::make_unique<TTreeHotTrack>(this);
  FPage = std::make_unique<TTreePage>(this);
  FGrid = std::make_unique<TTreeGrid>(this);
  FHorzScroll = std::make_unique<TKivScrollBar>(this, TKivScrollBar::HorizontalBar);
  FVertScroll = std::make_unique<TKivScrollBar>(this, TKivScrollBar::VerticalBar);
  FDragDrop = std::make_unique<TTreeDragDrop>();
  FTextEditor = std::make_unique<TTreeTextEditor>();
  IPaintIndex = std::make_unique<TTreePaintIndex>(*this);
  FShapes->SetCapacity(TreeListCapacity);
  FConnections->SetCapacity(TreeListCapacity);
  FRoots->SetCapacity(TreeListCapacity);
  // The undo object asks whether the mouse editor is busy, and FMouse is created later in this
  // constructor. The null check makes that query answer false until the mouse editor exists. The
  // clipboard and the in-place editor both take the undo object, so it must exist first.
  FUndo = std::make_unique<TTreeUndo>(*this, [this] { return FMouse && FMouse->Busy(); });
  FClipboard = std::make_unique<TTreeClipboard>(*this, *FUndo);
  FEditor = std::make_unique<TTreeInPlaceEditor>(*this, *FTextEditor, *FUndo);
  // The wheel moves the selection as the arrow keys do, straight through the
  // tree's own key handling: a program's OnKeyDown does not see it.
  const auto ProcessWheelKey = [this](std::uint16_t Key) { ProcessKey(Key, {}); };
  // The viewport needs both scroll bars, drag-and-drop, the paint index and the editor, so it is
  // built after all of them.
  FViewport = std::make_unique<TTreeViewport>(*this, *FHorzScroll, *FVertScroll, *FDragDrop, *IPaintIndex,
                                              *FEditor, ProcessWheelKey);
  // A release that never came is made up as the platform's would be.
  const auto Release = [this](TMouseButton Button, TShiftState Shift, float X, float Y) {
    MouseUp(Button, Shift, X, Y);
  };
  // The mouse editor is built after the viewport because it holds references to it and to most
  // earlier parts. It also takes IPolygonMode and IZoomPriority, which are fields of this tree.
  FMouse = std::make_unique<TTreeMouseEditor>(*this, *IPaintIndex, *FDragDrop, *FGrid, *FViewport, *FEditor,
                                              *FUndo, IPolygonMode, IZoomPriority, Release);
  FKeyboard = std::make_unique<TTreeKeyboard>(*this, *FEditor, *FMouse, *FUndo);
  FAccessibility = std::make_unique<TTreeAccessibility>(*this);
  // The zoom rectangle is drawn in black, and black is not stored.
  Zoom().Pen().SetDefaultColor(0xFF000000);
  // Zero margins match the stored-value predicates, which store any margin other than 0.
  SetMarginLeft(0);
  SetMarginTop(0);
  SetMarginRight(0);
  SetMarginBottom(0);
  SetView3D(true);
  SetAutoRepaint(true);
}

// BeginDestruction comes first so that Clear sees Destroying() and skips resetting the 3D offsets.
// Repainting is switched off so that deleting elements does not repaint. The image-levels source
// is told to drop its pointer back to this tree.
TCustomTree::~TCustomTree() {
  BeginDestruction();
  SetAutoRepaint(false);
  Clear();
  if (IImageLevels) IImageLevels->SetTree(nullptr);
}

// A property is stored only when it differs from the constructor's default; for example,
// AllowDelete is stored when false and Color when not white. Each Object entry reads the owned
// sub-object through its pointer and writes it through the accessor that returns a reference.
// Margins are kept within 0 to MaxPartSize.
const TClassInfo& TCustomTree::StaticClassInfo() {
  using T = TCustomTree;
  static const TClassInfo Info =
      TClassBuilder<T>("TCustomTree", &TCustomKivPanelExtended::StaticClassInfo())
          .Boolean("AllowDelete", &T::AllowDelete, &T::SetAllowDelete,
                   [](const T& X) { return !X.AllowDelete(); })
          .Enum<TPanelBevel>("BevelInner", &T::BevelInner, &T::SetBevelInner,
                             [](const T& X) { return X.BevelInner() != bvLowered; })
          .Enum<TPanelBevel>("BevelOuter", &T::BevelOuter, &T::SetBevelOuter,
                             [](const T& X) { return X.BevelOuter() != bvLowered; })
          .Color("Color", &T::Color, &T::SetColor, [](const T& X) { return X.Color() != 0xFFFFFFFF; })
          .Object(
              "CrossBox", [](const T& X) -> const TTreeNodeCrossBox* { return X.FCrossBox.get(); },
              [](T& X) -> TTreeNodeCrossBox& { return X.CrossBox(); })
          .Boolean("Designing", &T::Designing, &T::SetDesigning, [](const T& X) { return X.Designing(); })
          .Object(
              "DragAndDrop", [](const T& X) -> const TTreeDragDrop* { return X.FDragDrop.get(); },
              [](T& X) -> TTreeDragDrop& { return X.DragAndDrop(); })
          .Object(
              "Grid", [](const T& X) -> const TTreeGrid* { return X.FGrid.get(); },
              [](T& X) -> TTreeGrid& { return X.Grid(); })
          .Object(
              "HotTrack", [](const T& X) -> const TTreeHotTrack* { return X.FHotTrack.get(); },
              [](T& X) -> TTreeHotTrack& { return X.HotTrack(); })
          .Object(
              "HorzScrollBar", [](const T& X) -> const TKivScrollBar* { return X.FHorzScroll.get(); },
              [](T& X) -> TKivScrollBar& { return X.HorzScrollBar(); })
          // A tree starts without margins: any other value is stored.
          .Integer(
              "MarginBottom", &T::MarginBottom, &T::SetMarginBottom,
              [](const T& X) { return X.MarginBottom() != 0; }, 0, MaxPartSize)
          .Integer(
              "MarginLeft", &T::MarginLeft, &T::SetMarginLeft, [](const T& X) { return X.MarginLeft() != 0; },
              0, MaxPartSize)
          .Integer(
              "MarginRight", &T::MarginRight, &T::SetMarginRight,
              [](const T& X) { return X.MarginRight() != 0; }, 0, MaxPartSize)
          .Integer(
              "MarginTop", &T::MarginTop, &T::SetMarginTop, [](const T& X) { return X.MarginTop() != 0; }, 0,
              MaxPartSize)
          .Component<TImageList>("Images", &T::Images, &T::SetImages,
                                 [](const T& X) { return X.Images() != nullptr; })
          .Object(
              "Page", [](const T& X) -> const TTreePage* { return X.FPage.get(); },
              [](T& X) -> TTreePage& { return X.Page(); })
          .Object(
              "Selected", [](const T& X) -> const TSelectedShapeList* { return X.FSelected.get(); },
              [](T& X) -> TSelectedShapeList& { return X.Selected(); })
          .Boolean("ReadOnly", &T::ReadOnly, &T::SetReadOnly, [](const T& X) { return X.ReadOnly(); })
          .Boolean("SingleSelection", &T::SingleSelection, &T::SetSingleSelection,
                   [](const T& X) { return !X.SingleSelection(); })
          .Boolean("ShowRootCross", &T::ShowRootCross, &T::SetShowRootCross,
                   [](const T& X) { return !X.ShowRootCross(); })
          .Boolean("ShowHintShapes", &T::ShowHintShapes, &T::SetShowHintShapes,
                   [](const T& X) { return !X.ShowHintShapes(); })
          .Object(
              "TextEditor", [](const T& X) -> const TTreeTextEditor* { return X.FTextEditor.get(); },
              [](T& X) -> TTreeTextEditor& { return X.TextEditor(); })
          .Boolean("SnapToGrid", &T::SnapToGrid, &T::SetSnapToGrid,
                   [](const T& X) { return !X.SnapToGrid(); })
          .Object(
              "VertScrollBar", [](const T& X) -> const TKivScrollBar* { return X.FVertScroll.get(); },
              [](T& X) -> TKivScrollBar& { return X.VertScrollBar(); })
          .Enum<TTreeWheelNavigation>("WheelNavigation", &T::WheelNavigation, &T::SetWheelNavigation,
                                      [](const T& X) { return X.WheelNavigation() != wnSelection; })
          .Build();
  return Info;
}

// ---- formats ----

void TCustomTree::GlobalFormatChanged(TPersistent* Sender) {
  // Auto-sized shapes measure again because the global pen, brush or font may have changed their
  // size. Every paint-index entry is then marked changed before the canvas repaints.
  for (int I = 0; I < FShapes->Count(); ++I) {
    TTreeNodeShape* Shape = FShapes->GetShape(I);
    if (Shape->AutoSize()) Shape->InvalidateSize();
  }
  IPaintIndex->MarkAllChanged();
  CanvasChanged(Sender);
}

void TCustomTree::ChangeManager(std::unique_ptr<TChildManager> NewManager) {
  // The global format takes ownership of the new manager; the tree repaints to show the new
  // layout.
  FGlobalFormat.SetChildManager(std::move(NewManager));
  Invalidate();
}

void TCustomTree::SetDesigning(bool Value) {
  // Only leaving design mode drops the selection; setting false again (an
  // Assign, a stored form) keeps it.
  const bool WasDesigning = FDesigning;
  UpdateProperty(FDesigning, Value);
  if (WasDesigning && !Value) FSelected->Clear();
}

// Turning single selection on keeps only the first entry of the selection. Turning it off leaves
// the selection as it is.
void TCustomTree::SetSingleSelection(bool Value) {
  FSingleSelection = Value;
  if (Value) FSelected->DeselectFrom(1);
}

void TCustomTree::SetShowRootCross(bool Value) {
  FShowRootCross = Value;
  // Only the roots present now are switched to always or never showing their cross. Roots added
  // later are not changed here.
  for (int I = 0; I < FRoots->Count(); ++I) FRoots->GetShape(I)->SetShowCross(Value ? scAlways : scNever);
}

// Assigning the current list again does nothing, not even a repaint. The free notification is
// moved from the old list to the new one so that Notification clears FImages when the list is
// destroyed.
void TCustomTree::SetImages(TImageList* Value) {
  if (Value == FImages) return;
  if (FImages) FImages->RemoveFreeNotification(this);
  FImages = Value;
  if (FImages) FImages->FreeNotification(this);
  Invalidate();
}

// No free notification is registered for the image-levels source. Notification still clears the
// pointer when a removal of that component arrives.
void TCustomTree::SetImageLevels(TImageLevels* Value) {
  if (Value == IImageLevels) return;
  IImageLevels = Value;
  Invalidate();
}

// Only removals matter. A removed image list or image-levels source is forgotten without a
// repaint.
void TCustomTree::Notification(TComponent* AComponent, TOperation Operation) {
  TCustomKivPanelExtended::Notification(AComponent, Operation);
  if (Operation != opRemove) return;
  if (AComponent == FImages) FImages = nullptr;
  if (AComponent == IImageLevels) IImageLevels = nullptr;
}

// ---- bounds ----

TTreeNodeShape* TCustomTree::ClickedShape(int X, int Y) const { return IPaintIndex->ShapeAt(X, Y); }

void TCustomTree::ShapeChanged(TTreeNodeShape* Shape) { IPaintIndex->MarkChanged(Shape); }

void TCustomTree::DiagramChanged() { IPaintIndex->MarkAllChanged(); }

void TCustomTree::ShapeListed(TTreeNodeShape* Shape, bool Bottom) { IPaintIndex->PlaceInList(Shape, Bottom); }

void TCustomTree::RootLeaving(TTreeNodeShape* Root) { IPaintIndex->ForgetRoot(Root); }

// The removal helper destroys the given top shapes with their sub-trees; Self is passed on to it.
void TCustomTree::DestroySubTrees(std::span<TTreeNodeShape* const> Tops, const TTreeNodeShape* Self) {
  TShapeRemoval(*this, Tops).Destroy(Self);
}

// Only ever grows the union. For example, IBounds (0, 0, 100, 50) with R (-10, 20, 80, 70) becomes
// (-10, 0, 100, 70). A smaller total needs SetTotalBounds first.
void TCustomTree::IncludeInTotalBounds(const TRectF& R) {
  IBounds.Left = std::min(IBounds.Left, R.Left);
  IBounds.Top = std::min(IBounds.Top, R.Top);
  IBounds.Right = std::max(IBounds.Right, R.Right);
  IBounds.Bottom = std::max(IBounds.Bottom, R.Bottom);
}

// ---- adding shapes ----

TTreeNodeShape* TCustomTree::Add(const QString& Text, TTreeNodeShape* Parent) {
  TTreeNodeShape* Shape = AddShape(0, 0, Text, Parent);
  Invalidate();
  return Shape;
}

// Clears both auto-position flags so that the shape stays at the given X and Y.
TTreeNodeShape* TCustomTree::Add(int X, int Y, const QString& Text, TTreeNodeShape* Parent) {
  TTreeNodeShape* Shape = AddShape(X, Y, Text, Parent);
  Shape->SetAutoPositionFlag(true, false);
  Shape->SetAutoPositionFlag(false, false);
  Invalidate();
  return Shape;
}

TTreeNodeShape* TCustomTree::AddRoot(const QString& RootText) {
  TTreeNodeShape* Shape = AddShape(0, 0, RootText, nullptr);
  Invalidate();
  return Shape;
}

// AData is only stored on the shape, as its data.
TTreeNodeShape* TCustomTree::AddRootObject(const QString& AText, void* AData) {
  TTreeNodeShape* Shape = AddRoot(AText);
  Shape->SetData(AData);
  return Shape;
}

TTreeNodeShape* TCustomTree::AddShape(int X, int Y, const QString& AText, TTreeNodeShape* AParentShape) {
  // New shapes use the node class currently named in the global format.
  return AddShapeClass(X, Y, AText, AParentShape, FGlobalFormat.NodeClass());
}

namespace {

// Throws EKivError when the class has no factory or when the component made is not a node shape.
// In the second case the component is deleted before the throw.
TTreeNodeShape* CreateShape(const TClassInfo& AClass, TComponent* Owner) {
  if (!AClass.Create) throw EKivError("Class " + AClass.Name + " cannot be created");
  TComponent* Made = AClass.Create(Owner);
  auto* Shape = dynamic_cast<TTreeNodeShape*>(Made);
  if (!Shape) {
    delete Made;
    throw EKivError("Class " + AClass.Name + " is not a node shape class");
  }
  return Shape;
}

}  // namespace

TTreeNodeShape* TCustomTree::AddShapeClass(int X, int Y, const QString& AText, TTreeNodeShape* AParentShape,
                                           const TClassInfo& AClass) {
  // The shape gets the tree's owner only when shapes have owners; otherwise it has no owner and
  // gets no name.
  TTreeNodeShape* Shape = CreateShape(AClass, FNoOwnerShapes ? nullptr : Owner());
  Shape->BindTree(this);
  FShapes->Add(Shape);
  // The shape is listed in Shapes and in the paint index before it is formatted and linked, so
  // that later steps can report changes to it.
  IPaintIndex->PlaceInList(Shape);
  AddNewShape(Shape, X, Y, AText, AParentShape);
  Shape->LinkAsNewShape(AParentShape);
  // A shape without a parent becomes a root. A child is connected to its parent only when
  // CreateConnections is on.
  if (!AParentShape)
    FRoots->Add(Shape);
  else if (FCreateConnections)
    AParentShape->AddConnection(Shape);
  ShapeChanged(Shape);
  // The event and the signal come last, so their handlers see a fully linked shape. The signal is
  // emitted only when a signals object exists.
  if (OnNewShape) OnNewShape(this, Shape);
  if (TTreeSignals* Signals = SignalsOf(*this)) emit Signals->shapeAdded(Shape);
  return Shape;
}

void TCustomTree::AddNewShape(TTreeNodeShape* AShape, int X, int Y, const QString& AText,
                              TTreeNodeShape* AParentShape) {
  AShape->SetTree(this);
  // The whole parent is copied only when AssignParent is on and a parent exists. Otherwise, shapes
  // of any style other than tssCustom take the global transparency, image index, cross setting and
  // cursor, and custom shapes keep their own format.
  const bool FromParent = FAssignParent && AParentShape;
  if (FromParent) {
    AShape->Assign(*AParentShape);
  } else if (AShape->Style() != tssCustom) {
    AShape->TakeNewShapeFormat(FGlobalFormat.Transparent(), FGlobalFormat.ImageIndex(),
                               FGlobalFormat.ShowCross());
    AShape->SetCursor(FGlobalFormat.Cursor());
  }
  if (!FNoOwnerShapes) AShape->SetName(FindFreeName(AShape).toStdString());
  // A copy of the parent keeps the parent's size.
  AShape->StoreOrigin(X, Y, FromParent);
  // Empty text leaves whatever text the shape already had.
  if (!AText.isEmpty()) AShape->ReplaceTextSilently(AText);
  if (AShape->AutoSize()) AShape->InvalidateSize();
}

QString TCustomTree::FindFreeName(const TTreeNodeShape* AShape) const {
  // The base name is the class name without a leading 'T' or 't', with every character that is not
  // an ASCII letter turned into '_'. For example, "TMy2Shape" becomes "My_Shape". A shape without
  // an owner gets an empty name. Otherwise the name index picks a name that is free within that
  // owner.
  QString Base = QString::fromStdString(AShape->ClassName());
  if (!Base.isEmpty() && Base[0].toUpper() == u'T') Base.remove(0, 1);
  for (QChar& C : Base) {
    const QChar Upper = (C >= u'a' && C <= u'z') ? QChar(C.unicode() - (u'a' - u'A')) : C;
    if (Upper < u'A' || Upper > u'Z') C = u'_';
  }
  const TComponent* ShapeOwner = AShape->Owner();
  if (!ShapeOwner) return {};
  return INameIndex.FreeName(*ShapeOwner, Base);
}

TTreeNodeShape* TCustomTree::CloneShape(TTreeNodeShape* AShape) {
  // Each clone joins its parent's clone at once (so that it is never one of
  // many roots), and is named and connected once its own sub-tree is done.
  // The stack holds the clones on the way down.
  std::vector<TTreeNodeShape*> Clones{CloneAlone(AShape)};
  // The first callback runs on the way down and returns true so that the walk goes on into the
  // child. The second runs on the way back up. For A with child B and grandchild C, the stack
  // grows [A'] → [A', B'] → [A', B', C']. Popping C' connects B' to C'; popping B' connects A' to
  // B'. The top clone is left unnamed for the caller to name.
  WalkDescendants(
      AShape,
      [this, &Clones](TTreeNodeShape* Child, int) {
        TTreeNodeShape* ChildClone = CloneAlone(Child);
        ChildClone->SetParent(Clones.back());
        Clones.push_back(ChildClone);
        return true;
      },
      [this, &Clones](TTreeNodeShape* Child) {
        TTreeNodeShape* ChildClone = Clones.back();
        Clones.pop_back();
        NameClone(ChildClone);
        // A connection is copied only when the original parent has one to this child and
        // AddConnection returns one for the clone.
        if (const TNodeConnectionList* Links = Child->Parent()->ConnectionsIfAny())
          if (TTreeConnection* Old = Links->ToShape(Child))
            if (TTreeConnection* New = Clones.back()->AddConnection(ChildClone)) New->Assign(*Old);
      });
  return Clones.front();
}

TTreeNodeShape* TCustomTree::CloneAlone(TTreeNodeShape* AShape) {
  // The clone takes the tree's owner whatever NoOwnerShapes says. It stays hidden until the caller
  // shows it.
  TTreeNodeShape* Clone = CreateShape(AShape->ClassInfo(), Owner());
  Clone->Assign(*AShape);
  Clone->SetTree(this);
  Clone->SetVisible(false);
  return Clone;
}

TTreeNodeShape* TCustomTree::AddCloneShape(TTreeNodeShape* AShape) {
  TTreeNodeShape* Clone = CloneShape(AShape);
  Clone->SetVisible(true);
  NameClone(Clone);
  return Clone;
}

void TCustomTree::NameClone(TTreeNodeShape* Clone) {
  if (FNoOwnerShapes) return;
  const QString Name = FindFreeName(Clone);
  Clone->SetName(Name.toStdString());
  // The clone is given its name as text only when it has no text lines.
  if (Clone->TextLineCount() == 0) Clone->SetSimpleText(Name);
}

void TCustomTree::DeleteShape(TTreeNodeShape* AShape) { delete AShape; }

void TCustomTree::Clear() {
  const bool OldAutoRepaint = AutoRepaint();
  // IClearing tells elements being destroyed not to unlink themselves. The guard turns it off,
  // restores the earlier AutoRepaint and repaints, even if a destructor throws.
  IClearing = true;
  SetAutoRepaint(false);
  TScopeExit Restore([&] {
    IClearing = false;
    SetAutoRepaint(OldAutoRepaint);
    Invalidate();
  });
  // Events fired from here on see only live elements.
  ForgetAllShapes();
  // The selection is emptied before the shapes are deleted so that it never points at a deleted
  // shape.
  FSelected->Clear();
  for (int I = 0; I < FShapes->Count(); ++I) delete FShapes->GetShape(I);
  // The qualified base Clear empties the list without running the derived list's own Clear.
  // Connections are treated the same way below.
  FShapes->TTreeList::Clear();
  FRoots->Clear();
  for (int I = 0; I < FConnections->Count(); ++I) delete FConnections->GetConnection(I);
  FConnections->TTreeList::Clear();
  IPaintIndex->MarkAllChanged();
  // The 3D offsets are reset only when the tree is not being destroyed.
  if (!Destroying()) {
    View3DOptions().SetHorizOffset(0);
    View3DOptions().SetVertOffset(0);
  }
  FShapes->SetCapacity(TreeListCapacity);
  FConnections->SetCapacity(TreeListCapacity);
  FRoots->SetCapacity(TreeListCapacity);
}

void TCustomTree::SelectConnection(TTreeConnection* AConnection) {
  // Selecting the connection that is already selected does nothing and keeps the shape selection.
  // Otherwise the shape selection is dropped first.
  if (FConnections->Selected() == AConnection) return;
  FSelected->Clear();
  FConnections->SetSelected(AConnection);
}

namespace {

// Descendants' children lists are sorted before a node's own.
void SortSubTree(TTreeNodeShape* Shape, bool Ascending, bool IgnoreCase) {
  // The walk calls SortChildren on the way back up, so each descendant's children are sorted
  // before its parent's. Shape itself is not visited by the walk, hence the call after it. The
  // first callback returns true, so collapsed branches are sorted too.
  const auto SortChildren = [Ascending, IgnoreCase](TTreeNodeShape* Node) {
    if (Node->HasChilds()) Node->Children().Sort(Ascending, IgnoreCase);
  };
  WalkDescendants(
      Shape, [](TTreeNodeShape*, int) { return true; }, SortChildren);
  SortChildren(Shape);
}

}  // namespace

void TCustomTree::FullExpandCollapse(bool Expand) {
  for (int I = 0; I < FRoots->Count(); ++I) ExpandSubTree(FRoots->GetShape(I), Expand);
}

// Every sub-tree is sorted before the root list itself, and then the whole paint index is marked
// changed.
void TCustomTree::Sort(bool Ascending, bool IgnoreCase) {
  for (int I = 0; I < FRoots->Count(); ++I) SortSubTree(FRoots->GetShape(I), Ascending, IgnoreCase);
  FRoots->Sort(Ascending, IgnoreCase);
  IPaintIndex->MarkAllChanged();
  Invalidate();
}

void TCustomTree::BeginUpdate() {
  TKivControl::BeginUpdate();
  SetAutoRepaint(false);
}

void TCustomTree::EndUpdate() {
  // Repainting is switched on and the tree invalidated only when it is currently off.
  if (!AutoRepaint()) {
    SetAutoRepaint(true);
    Invalidate();
  }
  TKivControl::EndUpdate();
}

// ---- text trees ----

TTreeNodeShape* TCustomTree::LoadFromStrings(const QStringList& Strings) {
  // New lines take the global format, not their parent's, and AssignParent gets its old value back
  // when the load ends. Repainting is held off until the load ends, and the guard switches it on
  // and repaints even if adding the lines throws.
  TTemporaryValue<bool> NoFormatFromParents(FAssignParent, false);
  SetAutoRepaint(false);
  TScopeExit Finish([this] {
    SetAutoRepaint(true);
    Invalidate();
  });
  return AddTextLines(*this, Strings);
}

TTreeNodeShape* TCustomTree::LoadFromTextFile(const QString& FileName) {
  return LoadFromStrings(ReadTextFileLines(FileName));
}

// ---- expanding and collapsing ----

int TCustomTree::ExpandChildren(TTreeNodeShape* Shape, bool Expand) {
  int Changed = 0;
  WalkDescendants(
      Shape,
      [&Changed, Expand](TTreeNodeShape* Child, int) {
        // A child whose visibility does not change is not counted and its sub-tree is not entered.
        // Below a child that is collapsed or has no children the walk stops, so hidden branches
        // stay hidden when a parent expands.
        if (!Child->StoreVisible(Expand)) return false;
        ++Changed;
        // Below an expanded child, its own children change with it.
        return Child->Expanded() && Child->HasChilds();
      },
      [this, Expand](TTreeNodeShape* Child) {
        // A selection inside a collapsed sub-tree moves up to the collapsed shape.
        if (!Expand && Child->Selected()) {
          // On the way back up a selection climbs one level at a time. With single selection,
          // collapsing A while its grandchild C is selected moves the selection from C to B, then
          // from B to A.
          if (FSingleSelection) Child->SetSelected(false);
          Child->Parent()->SetSelected(true);
        }
      });
  return Changed;
}

int TCustomTree::ExpandCollapse(TTreeNodeShape* Shape, bool Expand) {
  // The undo record is taken before anything changes, and OnExpandingCollapsing fires before the
  // state is stored.
  FUndo->WillChangeShape(Shape, true, UndoText::Expand);
  if (OnExpandingCollapsing) OnExpandingCollapsing(Shape, Expand);
  Shape->StoreExpanded(Expand);
  const int Changed = ExpandChildren(Shape, Expand);
  ShapeChanged(Shape);
  FAccessibility->ExpansionChanged(Shape);
  // A running text edit is committed. The selected connection is dropped if the change hid it. The
  // after-events then fire and the count of shapes whose visibility changed is returned.
  StopEditing();
  if (TTreeConnection* Selected = FConnections->Selected(); Selected && !Selected->Visible())
    FConnections->SetSelected(nullptr);
  if (OnExpandedCollapsed) OnExpandedCollapsed(Shape);
  if (TTreeSignals* Signals = SignalsOf(*this)) emit Signals->expandedCollapsed(Shape, Shape->Expanded());
  Invalidate();
  return Changed;
}

// ---- TTree ----

TTree::TTree(TComponent* AOwner) : TCustomTree(AOwner) {}

const TClassInfo& TTree::StaticClassInfo() {
  // Only TTree has a factory, so stored forms can create trees of this class but not of
  // TCustomTree.
  static const TClassInfo Info =
      TClassBuilder<TTree>("TTree", &TCustomTree::StaticClassInfo())
          .Creatable([](TComponent* Owner) -> TComponent* { return new TTree(Owner); })
          .Build();
  return Info;
}

}  // namespace kiv
