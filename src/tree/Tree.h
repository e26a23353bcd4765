#pragma once
// TCustomTree: the diagram control. A panel that keeps every node shape
// (Shapes), the roots (Roots), every connection (Connections), the selection
// and the formats new elements start from (GlobalFormat), and lays out and
// paints them. TTree publishes it.
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "kiv/panel/control/KivPanelExtended.h"
#include "kiv/platform/KivGeometry.h"
#include "kiv/tree/base/TreeHost.h"
#include "kiv/tree/base/TreeTypes.h"
#include "kiv/tree/control/ShapeNameIndex.h"
#include "kiv/tree/control/TreeEvents.h"
#include "kiv/tree/control/TreeGlobal.h"
#include "kiv/tree/format/TreeDragDrop.h"
#include "kiv/tree/format/TreeFormats.h"
#include "kiv/tree/format/TreeTextEditor.h"
#include "kiv/tree/node/TreeLists.h"
#include "kiv/tree/node/TreeSelection.h"
#include "kiv/tree/view/KivScrollBar.h"

namespace kiv {

class TKivFont;
class TKivPen;
class TTreePaintIndex;
class TTreeShapeBrush;
struct TTreeMouseState;

/// The home view: zoom in percent and view offsets.
struct TTreeZoomDefault {
  int ZoomPercent = 100;
  int HorizOffset = 0;
  int VertOffset = 0;
};

// Registers the stream classes of the tree module (once).
void RegisterTreeClasses();

/// The tree-diagram control: node shapes, roots, connections, selection and formats, laid out and painted.
class TCustomTree : public TCustomKivPanelExtended, public ITreeHost, public TTreeEventSlots {
  KIV_PERSISTENT(TCustomTree)

 public:
  explicit TCustomTree(TComponent* AOwner);
  ~TCustomTree() override;

  // ---- virtual operations ----
  // A shape's Expanded changed: asks OnExpandingCollapsing, stores the state,
  // shows or hides the descendants, fires OnExpandedCollapsed and repaints.
  // The number of shapes whose visibility changed.
  int ExpandCollapse(TTreeNodeShape* Shape, bool Expand) override;
  // Lays out and draws the roots.
  void DrawContent(const TRectF& UserRect) override;
  // The rectangle of the current page, in diagram coordinates.
  TRectF GetRectangle() const override;

  // ---- lists ----
  TTreeShapeList& Shapes() override { return *FShapes; }
  const TTreeShapeList& Shapes() const { return *FShapes; }
  TTreeShapeList& Items() { return *FShapes; }
  TNodeShapeList& Roots() override { return *FRoots; }
  const TNodeShapeList& Roots() const { return *FRoots; }
  TTreeConnectionList& Connections() override { return *FConnections; }
  const TTreeConnectionList& Connections() const { return *FConnections; }
  // Shapes[Index]; ERangeError outside 0 .. Count - 1.
  TTreeNodeShape* GetShape(int Index) const;
  // Always raises: shapes join the tree through their Tree property.
  [[noreturn]] void SetShape(int Index, TTreeNodeShape* Value);

  // ---- formats ----
  TTreeGlobal& GlobalFormat() { return FGlobalFormat; }
  TSelectedShapeList& Selected() override { return *FSelected; }
  void SetSelected(const TSelectedShapeList& Value) { FSelected->Assign(Value); }
  TTreeHotTrack& HotTrack() override { return *FHotTrack; }
  void SetHotTrack(const TTreeHotTrack& Value) { FHotTrack->Assign(Value); }
  TTreeNodeCrossBox& CrossBox() override { return *FCrossBox; }
  void SetCrossBox(const TTreeNodeCrossBox& Value) { FCrossBox->Assign(Value); }
  TTreeDragDrop& DragAndDrop() { return *FDragDrop; }
  void SetDragAndDrop(const TTreeDragDrop& Value) { FDragDrop->Assign(Value); }
  TTreeTextEditor& TextEditor() { return *FTextEditor; }
  void SetTextEditor(const TTreeTextEditor& Value) { FTextEditor->Assign(Value); }
  TTreePage& Page() override { return *FPage; }
  const TTreePage& Page() const { return *FPage; }
  void SetPage(const TTreePage& Value) { FPage->Assign(Value); }
  TTreeGrid& Grid() { return *FGrid; }
  void SetGrid(const TTreeGrid& Value) { FGrid->Assign(Value); }
  // Replaces the child layout manager, taking ownership of NewManager.
  void ChangeManager(std::unique_ptr<TChildManager> NewManager);
  // The format-change handler of the global pen, brush and font: every
  // auto-sized shape measures again, then the tree repaints.
  void GlobalFormatChanged(TPersistent* Sender);

  // ---- switches ----
  bool AllowDelete() const { return FAllowDelete; }
  void SetAllowDelete(bool Value) { FAllowDelete = Value; }
  bool ReadOnly() const { return FReadOnly; }
  void SetReadOnly(bool Value) { FReadOnly = Value; }
  bool ShowHintShapes() const { return FShowHintShapes; }
  void SetShowHintShapes(bool Value) { FShowHintShapes = Value; }
  bool SnapToGrid() const { return FSnapToGrid; }
  void SetSnapToGrid(bool Value) { FSnapToGrid = Value; }
  TTreeNavigation Navigation() const { return FNavigation; }
  void SetNavigation(TTreeNavigation Value) { FNavigation = Value; }
  TTreeWheelNavigation WheelNavigation() const { return FWheelNavigation; }
  void SetWheelNavigation(TTreeWheelNavigation Value) { FWheelNavigation = Value; }
  // Switches the design state of the tree and of the components it owns.
  void SetDesignTime(bool Value) { TComponent::SetDesigning(Value, true); }
  bool Designing() const override { return FDesigning; }
  // Leaving designing mode clears the selection.
  void SetDesigning(bool Value);
  bool SingleSelection() const override { return FSingleSelection; }
  void SetSingleSelection(bool Value);
  bool ShowRootCross() const { return FShowRootCross; }
  void SetShowRootCross(bool Value);
  TImageList* Images() const override { return FImages; }
  void SetImages(TImageList* Value);
  // The level-image source registered by a TImageLevels.
  TImageLevels* ImageLevels() const override { return IImageLevels; }
  void SetImageLevels(TImageLevels* Value) override;

  // ---- bounds ----
  // Union of the laid-out shapes and connections, in diagram coordinates.
  const TRectF& TotalBounds() const override { return IBounds; }
  void SetTotalBounds(const TRectF& Value) override { IBounds = Value; }
  // Widens TotalBounds to include R.
  void IncludeInTotalBounds(const TRectF& R) override;
  // The visible area in diagram coordinates, as of the last paint.
  const TRectF& VisibleBounds() const override { return IBounds2D; }
  void SetVisibleBounds(const TRectF& Value) { IBounds2D = Value; }
  // Whether two rectangles overlap, touching edges counting.
  static bool RectsOverlap(const TRectF& A, const TRectF& B) { return kiv::RectsOverlap(A, B); }

  // Grid.Color; GridStep reads Grid.HorizStep and writes Grid.Step.
  TAlphaColor GridColor() const;
  void SetGridColor(TAlphaColor Value);
  int GridStep() const;
  void SetGridStep(int Value);

  // ---- the diagram drawn elsewhere ----
  // Draws Area of the diagram into Painter as the tree draws itself at 100 %,
  // whatever its zoom (the navigator's map, thumbnails, pictures). The pass
  // lays out what changed and measures the total bounds, and OnBeforeDraw,
  // OnAfterDraw and the after-draw listeners hear of it as of any paint; but
  // the tree's view options, canvas transform, visible bounds, pass metrics
  // and scroll bars are as before, and no scroll or zoom event fires.
  void DrawDiagram(QPainter& Painter, const TDiagramArea& Area);
  // Area (diagram units, not empty) of the diagram stretched over a new
  // transparent image of Pixels.
  QImage DiagramImage(const TRectF& Area, const QSize& Pixels);

  // ---- scrolling and zoom ----
  // The direction a touch pan moves the view in, decided by its first move.
  enum TPanDirection { pdUndecided, pdHorizontal, pdVertical, pdArbitrary };
  TKivScrollBar& HorzScrollBar() { return *FHorzScroll; }
  void SetHorzScrollBar(const TKivScrollBar& Value) { FHorzScroll->Assign(Value); }
  TKivScrollBar& VertScrollBar() { return *FVertScroll; }
  void SetVertScrollBar(const TKivScrollBar& Value) { FVertScroll->Assign(Value); }
  // Both platform bars follow their settings once the current event is over.
  void SyncScrollBarsLater();
  // After a paint that is not printing: the bars follow the view.
  void UpdateScrollBars();
  // Zooms so that the screen rectangle R fills the drawing area, its centre
  // at the chart centre; nothing for a side of 4 pixels or less.
  void ZoomRectangle(const TRectF& R);
  // Sets the offsets for NewZoom so that the diagram point now under the
  // screen point (X, Y) stays there; the zoom itself is not changed.
  void ZoomFromCenter(int NewZoom, int X, int Y);
  const TTreeZoomDefault& ZoomDefault() const { return FZoomDefault; }
  // Records the current zoom and offsets, each rounded, as the home view.
  void ZoomSetHome();
  void ZoomSetHome(const TTreeZoomDefault& ZoomParams);
  // Returns to the home view, then fires OnUndoZoom.
  void ZoomReset();
  // Scrolls so that the shape is centred horizontally, its top near the top
  // of the control; nothing while Designing.
  void CenterInView(TTreeNodeShape* Shape, bool Animated) override;
  // Selects, instead of the current selection, the shown shapes whose
  // adjusted rectangles meet R (control pixels), as the zoom rectangle does
  // while designing; nothing when none does.
  void SelectInRectangle(const TRectF& R);
  // Scrolls the first selected shape into the drawing area.
  void ScrollSelectedIntoView() override;
  // Scrolling while a drag passes an edge of the drawing area (X, Y in
  // control pixels); true when the view moved.
  bool EdgeScroll(float X, float Y);
  // The zoom the view is changing to while OnZoom runs (OnZoom fires before
  // the new zoom is stored); the current zoom otherwise.
  double PendingZoom() const;
  // An offset of the view changed: the bar of that axis shows it and OnScroll
  // fires, except while loading or being destroyed.
  void ViewScrolled(bool IsHoriz);
  // The zoom is about to become NewZoom: the offsets keep the diagram origin
  // (or, with ZoomCentered, the chart centre) in place, then OnZoom fires
  // while the old zoom is still stored.
  void ViewZoomChanging(int NewZoom);
  // Zoom changes keep the chart centre in place instead of the origin.
  bool ZoomCentered() const { return FZoomCentered; }
  void SetZoomCentered(bool Value) { FZoomCentered = Value; }

  // ---- mouse and editing state ----
  TTreeNodeShape* ConnectingShape1() const;
  TTreeNodeShape* ConnectingShape2() const;
  // Connecting mode is active (StartConnecting is waiting for shapes).
  bool Connecting() const;
  // The shape moved, resized or marked for dragging with the mouse.
  TTreeNodeShape* Dragged() const;
  TTreeShapeHandle Resizing() const;
  int ConnHandle() const;
  bool Scrolled() const { return IScrolled; }
  TPolygonShape* PolygonShape() const;
  // Lets the user pick a start and an end shape with the mouse, processing
  // the platform's events meanwhile, and connects them; none when cancelled.
  TTreeConnection* StartConnecting();
  // Cancels connecting mode.
  void StopConnecting();
  // A polygon class: left presses draw polygons of it point by point.
  const TClassInfo* IPolygonMode = nullptr;
  // A shape leaves the tree: every field that points at it is reset, and an
  // edit of its text is cancelled without an event.
  void ForgetShape(const TTreeNodeShape* AShape) override;
  // Every shape leaves: an active edit is cancelled (OnStopEditing) and no
  // field points at a shape any more.
  void ForgetAllShapes();

  // ---- keyboard ----
  // The whole key behaviour: Key is a classic virtual-key code (see
  // KivKeys.h), Shift the modifiers held.
  void ProcessKey(std::uint16_t Key, TShiftState Shift);
  // Selects Node alone when OnChanging allows it; whether it did.
  bool SelectWithPermission(TTreeNodeShape* Node);

  // ---- in-place text editing ----
  bool Editing() const { return IEditing; }
  TTreeNodeShape* EditShape() const { return IEditShape; }
  // Opens the text editor over the shape that AShape's GetEditShape names,
  // unless OnStartEditing refuses; a running edit is committed first.
  void StartEditing(TTreeNodeShape* AShape);
  // Commits an active edit: the shape takes the editor's lines, then
  // OnStopEditing fires. Nothing when no edit is active.
  void StopEditing() override;
  // Ends an active edit leaving the text as it was; OnStopEditing fires.
  void CancelEditing();
  // The editor control, once an edit has created it.
  QPlainTextEdit* InternalMemo() const { return FTextEditor->Memo(); }
  // Puts the editor over its shape as the view shows it now, at ZoomPercent.
  void PlaceEditor(double ZoomPercent);

  // ---- adding and removing shapes ----
  TTreeNodeShape* Add(const QString& Text) { return AddRoot(Text); }
  TTreeNodeShape* Add(const QString& Text, TTreeNodeShape* Parent);
  TTreeNodeShape* Add(int X, int Y, const QString& Text, TTreeNodeShape* Parent);
  TTreeNodeShape* AddRoot(const QString& RootText);
  TTreeNodeShape* AddRootObject(const QString& AText, void* AData);
  TTreeNodeShape* AddShape(int X, int Y, const QString& AText, TTreeNodeShape* AParentShape) override;
  TTreeNodeShape* AddShapeClass(int X, int Y, const QString& AText, TTreeNodeShape* AParentShape,
                                const TClassInfo& AClass);
  void AddNewShape(TTreeNodeShape* AShape, int X, int Y, const QString& AText, TTreeNodeShape* AParentShape);
  // A copy of AShape and its whole sub-tree; the copy itself stays hidden.
  TTreeNodeShape* CloneShape(TTreeNodeShape* AShape);
  // CloneShape, shown and named.
  TTreeNodeShape* AddCloneShape(TTreeNodeShape* AShape) override;
  QString FindFreeName(const TTreeNodeShape* AShape) const;
  void DeleteShape(TTreeNodeShape* AShape);
  // Destroys every shape and connection.
  void Clear() override;
  // Clear is running: elements being destroyed do not unlink themselves.
  bool Clearing() const override { return IClearing; }
  // The top-most shape under a point in control pixels.
  TTreeNodeShape* ClickedShape(int X, int Y) const;
  // A shape's layout or drawing changed: the next paint or hit test brings
  // its part of the paint index up to date.
  void ShapeChanged(TTreeNodeShape* Shape) override;
  // The index of drawable items behind painting and hit tests.
  TTreePaintIndex& PaintIndex() const override { return *IPaintIndex; }
  void SelectConnection(TTreeConnection* AConnection);
  void FullExpandCollapse(bool Expand);
  void Sort(bool Ascending, bool IgnoreCase);
  void BeginUpdate();
  void EndUpdate();
  // Adds the nodes of indented lines (one leading blank per level below a
  // root); the first shape created, or none for no lines.
  TTreeNodeShape* LoadFromStrings(const QStringList& Strings);
  // The lines of a text file (UTF-8 or UTF-16, see TreeTextLoad.h), then
  // LoadFromStrings; EFileError when the file cannot be read.
  TTreeNodeShape* LoadFromTextFile(const QString& FileName);

  // ---- events as a whole ----
  // Copies every event callback into SavedEvents, clearing nothing.
  void SaveEvents(TTreeEvents& SavedEvents) const;
  void SetEvents(const TTreeEvents& SavedEvents);

  // ---- stored forms and copying ----
  // The tree's options and formats (not its shapes and connections), then
  // the panel's.
  void Assign(const TPersistent& Source) override;
  // Records the loaded view as the home view.
  void Loaded() override;
  // Reads the legacy GridStep and GridColor entries.
  void DefineProperties(TFiler& Filer) override;
  // The shapes, then the connections, that the owner's form carries.
  void GetChildren(const std::function<void(TComponent&)>& Proc) const override;

  // ---- handles ----
  // Brush and pen of selection handles (before elements draw them).
  void PrepareHandles() override;
  // One handle of an element at a canvas point, a square of HandleSize
  // screen pixels around its projection; a shape's CheckHandle may move or
  // cancel it.
  void DrawHandle(TCustomTreeElement* Element, TTreeShapeHandle Handle, int X, int Y) override;

  // ---- switches read by the elements ----
  // New children take their parent's format.
  bool AssignParent() const override { return FAssignParent; }
  void SetAssignParent(bool Value) { FAssignParent = Value; }
  // Adding a child also connects it to its parent.
  bool CreateConnections() const override { return FCreateConnections; }
  void SetCreateConnections(bool Value) { FCreateConnections = Value; }
  // Shapes may move to negative coordinates.
  bool NegativeCoordinates() const override { return FNegativeCoordinates; }
  void SetNegativeCoordinates(bool Value) { FNegativeCoordinates = Value; }
  // New shapes and connections have no owner (nor name).
  bool NoOwnerShapes() const override { return FNoOwnerShapes; }
  void SetNoOwnerShapes(bool Value) { FNoOwnerShapes = Value; }
  bool ShowImages() const override { return FShowImages; }
  void SetShowImages(bool Value) { FShowImages = Value; }
  bool ShowText() const override { return FShowText; }
  void SetShowText(bool Value) { FShowText = Value; }

  // ---- the tree as its layers and parts see it ----
  TCustomTree* TreeControl() const override { return const_cast<TCustomTree*>(this); }
  TCustomKivPanelExtended& Panel() override { return *this; }
  TTreeEventSlots& Events() override { return *this; }
  TKivPen& DefaultBorder() override { return FGlobalFormat.Border(); }
  TTreeShapeBrush& DefaultBrush() override { return FGlobalFormat.Brush(); }
  TKivFont& DefaultFont() override { return FGlobalFormat.Font(); }
  TTreeConnection& DefaultConnection() override { return FGlobalFormat.Connection(); }
  const TClassInfo& ConnectionClass() const override { return FGlobalFormat.ConnectionClass(); }
  TChildManager* ChildManager() const override { return FGlobalFormat.ChildManager(); }
  void DiagramChanged() override;
  void ShapeListed(TTreeNodeShape* Shape, bool Bottom) override;
  void RootLeaving(TTreeNodeShape* Root) override;
  void DestroySubTrees(const std::vector<TTreeNodeShape*>& Tops, const TTreeNodeShape* Self) override;

 protected:
  bool IScrolled = false;
  // The zoom rectangle takes precedence over clicking shapes.
  bool IZoomPriority = false;
  // What the mouse handling keeps between events.
  TTreeMouseState& MouseState() { return *IMouse; }

  // Scrolling and zooming by the platform's input.
  void MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) override;
  void MouseMove(TShiftState Shift, float X, float Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y) override;
  void MouseWheel(TShiftState Shift, int WheelDelta, bool& Handled) override;
  // OnKeyDown first; then the key, when it has a key code, goes to ProcessKey.
  // A typed character alone never acts as a key.
  void KeyDown(int& Key, char16_t& KeyChar, TShiftState Shift) override;
  void DoGesture(const TGestureEventInfo& Info, bool& Handled) override;
  void DragOver(const TDragObject& Data, TPointF Point, TDragOperation& Operation) override;
  void DragDrop(const TDragObject& Data, TPointF Point) override;
  void DragEnd() override;
  // Losing the focus ends a drag whose release will not come here.
  void DoExit() override;

  void Notification(TComponent* AComponent, TOperation Operation) override;
  // The body of a paint: layout, then every root's sub-tree.
  void DrawTree();
  // DrawContent draws the bevels again after the diagram; the background's
  // pass is left out when that second pass alone gives the same pixels.
  bool BevelsRedrawnOver() const override { return BevelsOpaque(); }

 private:
  // Ends an active edit, with the editor's lines when Commit is set.
  void EndEditing(bool Commit);
  // Hides the editor control and takes it off the tree.
  void RemoveEditor();
  // Moves (Ctrl) or widens (Shift alone) every selected shape by a key step.
  void MoveSelectedByKey(int DX, int DY, TShiftState Shift);
  // Escape: cancels the edit, else connecting, else the polygon being
  // drawn, else clears the selection.
  void EscapeMode();
  int ExpandChildren(TTreeNodeShape* Shape, bool Expand);
  // EReadError when a stored form made shapes that the tree owns their own
  // ancestors.
  void CheckNoParentRing() const;
  // A hidden copy of one shape, in this tree, without its children.
  TTreeNodeShape* CloneAlone(TTreeNodeShape* AShape);
  // Names a clone (and gives the name as text to an empty one) when shapes
  // have owners.
  void NameClone(TTreeNodeShape* Clone);

  // ---- scrolling and zoom by the mouse, the wheel and touch ----
  // Starts the zoom rectangle when the zoom settings accept the press.
  bool StartZoomRectangle(TMouseButton Button, TShiftState Shift, float X, float Y);
  // A panning move to (X, Y).
  void PanTo(float X, float Y);
  // The released zoom rectangle zooms, resets or selects.
  void FinishZoomRectangle();
  // One wheel notch; Towards is +1 for a notch towards the user.
  void WheelNotch(int Towards);

  // ---- mouse editing ----
  // A screen point as a diagram point at depth 0, and the same clamped to
  // at least 0 unless NegativeCoordinates.
  TPoint DiagramPoint(float X, float Y);
  TPoint ClampedDiagramPoint(float X, float Y);
  void SinglePress(TMouseButton Button, TShiftState Shift, float X, float Y, TPoint At);
  // The top-most shape that takes a left press, and what it did; false when
  // none did.
  bool PressShapes(TMouseButton Button, TShiftState Shift, float X, float Y, TPoint At);
  void PressClickedShape(TTreeNodeShape* Shape, TMouseButton Button, TShiftState Shift, float X, float Y,
                         TPoint At);
  void PressTail(TMouseButton Button, TShiftState Shift, float X, float Y);
  void DoubleClick(TMouseButton Button, TShiftState Shift, float X, float Y);
  void ClickEvents(TTreeNodeShape* Shape, TMouseButton Button, TShiftState Shift, float X, float Y);
  // The top-most shape whose cross box is under the screen point.
  TTreeNodeShape* CrossBoxAt(float X, float Y);
  // The diagram area round At in which a cross box can be hit.
  TRectF CrossBoxReach(TPoint At) const;
  // The top-most visible connection under the screen point.
  TTreeConnection* ConnectionAt(float X, float Y);
  // A point of the selected connection under the press, or one inserted
  // there while designing; whether one was grabbed.
  bool GrabConnectionPoint(float X, float Y, TPoint At);
  // A press that ends nowhere else: the drag under way ends as if released.
  void EndLostPress(TShiftState Shift, float X, float Y);
  void MoveDragged(TShiftState Shift, float X, float Y);
  void MoveConnectionPoint(TShiftState Shift, float X, float Y);
  // The handle of the grabbed end's shape that the end snaps to on release.
  void UpdateMagneticHandle();
  void AttachMagneticEnd();
  void MoveConnecting(TShiftState Shift, float X, float Y);
  void PolygonPress(float X, float Y);
  void MovePolygonPoint(float X, float Y);
  // Cursors, hints, enter and leave as the mouse passes without a button.
  void HoverMove(TShiftState Shift, float X, float Y);
  // Enter, leave and move events of the shapes around the point; whether a
  // shape (or a cross box) is under it.
  bool Hover(TShiftState Shift, float X, float Y, TPoint At);
  void ShowShapeHint(TTreeNodeShape* Shape);
  // Draws the connecting line while a start shape waits for its end.
  void DrawRubberBand();
  // D goes under T (or becomes a root), as a drop does.
  void DropShape(TTreeNodeShape* D, TTreeNodeShape* T);
  // D and its sub-tree leave Source for this tree with the connections
  // inside the sub-tree; connections to the rest of Source are deleted.
  void AdoptSubTree(TCustomTree& Source, TTreeNodeShape* D);

  std::unique_ptr<TTreeMouseState> IMouse;
  std::unique_ptr<TKivScrollBar> FHorzScroll;
  std::unique_ptr<TKivScrollBar> FVertScroll;
  bool IScrollBarsSyncPending = false;
  // Wheel deltas below a notch, kept until they add up to one.
  int IWheelRest = 0;
  TPointF IPanPoint;
  TPanDirection IPanDirection = pdUndecided;

  bool FZoomCentered = false;
  bool FAssignParent = false;
  bool FCreateConnections = true;
  bool FNegativeCoordinates = false;
  bool FNoOwnerShapes = true;
  bool FShowImages = true;
  bool FShowText = true;
  bool FAllowDelete = true;
  bool FDesigning = false;
  std::unique_ptr<TTreeConnectionList> FConnections;
  std::unique_ptr<TTreeNodeCrossBox> FCrossBox;
  std::unique_ptr<TTreeDragDrop> FDragDrop;
  std::unique_ptr<TTreeGrid> FGrid;
  std::unique_ptr<TTreeHotTrack> FHotTrack;
  TImageList* FImages = nullptr;
  TTreeNavigation FNavigation = tnExplorer;
  bool FReadOnly = false;
  bool FShowHintShapes = true;
  bool FSnapToGrid = true;
  std::unique_ptr<TTreeTextEditor> FTextEditor;
  TTreeWheelNavigation FWheelNavigation = wnSelection;
  TTreeZoomDefault FZoomDefault;
  mutable TShapeNameIndex INameIndex;
  std::unique_ptr<TTreePage> FPage;
  std::unique_ptr<TNodeShapeList> FRoots;
  std::unique_ptr<TSelectedShapeList> FSelected;
  bool FSingleSelection = true;
  std::unique_ptr<TTreeShapeList> FShapes;
  bool FShowRootCross = true;
  bool IClearing = false;
  TRectF IBounds;
  // Set while OnZoom runs, to the zoom the view is changing to.
  std::optional<double> IZoomChangingTo;
  TRectF IBounds2D;
  // Culling index of the drawing body, rebuilt when the geometry changes.
  std::unique_ptr<TTreePaintIndex> IPaintIndex;
  TImageLevels* IImageLevels = nullptr;
  TTreeNodeShape* IEditShape = nullptr;
  bool IEditing = false;
  TTreeGlobal FGlobalFormat;
};

/// The tree-diagram control with its published properties: the class to put on a form.
class TTree : public TCustomTree {
  KIV_PERSISTENT(TTree)

 public:
  explicit TTree(TComponent* AOwner);
};

}  // namespace kiv
