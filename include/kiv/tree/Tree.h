#pragma once
// TCustomTree: the diagram control. A panel that keeps every node shape
// (Shapes), the roots (Roots), every connection (Connections), the selection
// and the formats new elements start from (GlobalFormat), and lays out and
// paints them. TTree publishes it.
#include <QImage>
#include <QKeySequence>
#include <QSize>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>

#include "kiv/panel/control/KivPanelExtended.h"
#include "kiv/platform/KivGeometry.h"
#include "kiv/tree/base/TreeHost.h"
#include "kiv/tree/base/TreeSignals.h"
#include "kiv/tree/base/TreeTypes.h"
#include "kiv/tree/control/ShapeNameIndex.h"
#include "kiv/tree/control/TreeEvents.h"
#include "kiv/tree/control/TreeGlobal.h"
#include "kiv/tree/format/TreeDragDrop.h"
#include "kiv/tree/format/TreeFormats.h"
#include "kiv/tree/format/TreeTextEditor.h"
#include "kiv/tree/node/TreeLists.h"
#include "kiv/tree/node/TreeSelection.h"
#include "kiv/tree/viewport/KivScrollBar.h"
#include "kiv/tree/viewport/ViewportTypes.h"

class QUndoStack;

namespace kiv {

class TKivFont;
class TKivPen;
class TTreeAccessibility;
class TTreeClipboard;
class TTreeInPlaceEditor;
class TTreeKeyboard;
class TTreeMouseEditor;
class TTreePaintIndex;
class TTreeShapeBrush;
class TStripPainter;
class TTreeUndo;
class TTreeViewport;
struct TTreeMouseState;

// Registers the stream classes of the tree module (once).
void RegisterTreeClasses();

/// The tree-diagram control: node shapes, roots, connections, selection and formats, laid out and painted.
/// Its input and view handling are parts it owns: the viewport, the mouse editor, the keyboard and the
/// in-place editor.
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
  bool AllowDelete() const override { return FAllowDelete; }
  void SetAllowDelete(bool Value) { FAllowDelete = Value; }
  bool ReadOnly() const override { return FReadOnly; }
  void SetReadOnly(bool Value) { FReadOnly = Value; }
  bool ShowHintShapes() const override { return FShowHintShapes; }
  void SetShowHintShapes(bool Value) { FShowHintShapes = Value; }
  bool SnapToGrid() const override { return FSnapToGrid; }
  void SetSnapToGrid(bool Value) { FSnapToGrid = Value; }
  TTreeNavigation Navigation() const override { return FNavigation; }
  void SetNavigation(TTreeNavigation Value) { FNavigation = Value; }
  TTreeWheelNavigation WheelNavigation() const override { return FWheelNavigation; }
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
  // Area (diagram units, not empty) stretched over the whole of Image (its
  // logical size, at its device pixel ratio), which is cleared to
  // transparent first.
  void DrawDiagramOnto(QImage& Image, const TRectF& Area);

  // ---- scrolling and zoom ----
  // The direction a touch pan moves the view in, decided by its first move.
  using TPanDirection = kiv::TPanDirection;
  TKivScrollBar& HorzScrollBar() { return *FHorzScroll; }
  void SetHorzScrollBar(const TKivScrollBar& Value) { FHorzScroll->Assign(Value); }
  TKivScrollBar& VertScrollBar() { return *FVertScroll; }
  void SetVertScrollBar(const TKivScrollBar& Value) { FVertScroll->Assign(Value); }
  // Both platform bars follow their settings once the current event is over.
  void SyncScrollBarsLater() override;
  // After a paint that is not printing: the bars follow the view.
  void UpdateScrollBars();
  // Zooms so that the screen rectangle R fills the drawing area, its centre
  // at the chart centre; nothing for a side of 4 pixels or less.
  void ZoomRectangle(const TRectF& R);
  // Sets the offsets for NewZoom so that the diagram point now under the
  // screen point (X, Y) stays there; the zoom itself is not changed.
  void ZoomFromCenter(int NewZoom, int X, int Y);
  const TTreeZoomDefault& ZoomDefault() const;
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
  // Zoom changes keep the chart centre in place instead of the origin.
  bool ZoomCentered() const override { return FZoomCentered; }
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
  // The last mouse press panned the view.
  bool Scrolled() const;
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
  // Tells screen readers, when one listens.
  void SelectionChanged(TTreeNodeShape* AShape, bool Selected) override;
  // Every shape leaves: an active edit is cancelled (OnStopEditing) and no
  // field points at a shape any more.
  void ForgetAllShapes();

  // ---- keyboard ----
  // The whole key behaviour: Key is a classic virtual-key code (see
  // KivKeys.h), Shift the modifiers held.
  void ProcessKey(std::uint16_t Key, TShiftState Shift);
  // Selects Node alone when OnChanging allows it; whether it did.
  bool SelectWithPermission(TTreeNodeShape* Node) override;

  // ---- in-place text editing ----
  bool Editing() const;
  TTreeNodeShape* EditShape() const;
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
                                const TClassInfo& AClass) override;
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
  // What screen readers are given of the tree: its shapes in view as items.
  TTreeAccessibility& Accessibility() const { return *FAccessibility; }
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

  // ---- undo and redo ----
  // The stack every edit a user makes with the mouse, the keyboard or the
  // in-place editor goes on, one command per edit; none (the default)
  // records nothing. Not owned: the stack may be shared with other parts of
  // a program. The tree's commands leave the stack when the tree goes, and
  // a shape removed by a program's own code (not recorded) empties it.
  QUndoStack* UndoStack() const;
  void SetUndoStack(QUndoStack* Value);
  // A stack of the tree's own, made on the first call and made UndoStack.
  QUndoStack& CreateUndoStack();
  // Runs Edit, a program's own change of the diagram, as one command named
  // Text on UndoStack (without a stack, just runs it).
  void RecordEdit(const QString& Text, const std::function<void()>& Edit);

  // ---- the clipboard ----
  // The selected shapes with their sub-trees and the connections among them
  // go to the clipboard: their stored form (MIME type
  // "application/x-kivtree-shapes"), a PNG picture and an outline of their
  // texts. Nothing without a selection.
  void CopyToClipboard();
  // Copies, then deletes the selection: one undo command.
  void CutToClipboard();
  // The clipboard's shapes join the tree at the mouse when it is over the
  // tree, else offset from where they were; they are named afresh and become
  // the selection: one undo command. Contents that fail to read change
  // nothing and fire OnError.
  void PasteFromClipboard();
  // Whether the platform's copy, cut and paste keys act on the focused tree
  // (off by default).
  bool ClipboardKeys() const { return FClipboardKeys; }
  void SetClipboardKeys(bool Value) { FClipboardKeys = Value; }

  // ---- events as a whole ----
  // The tree's Qt face, made on the first call and owned by the tree: a
  // signal for each event (TTreeSignals says which), emitted right after the
  // event's On… slot, so Qt slots connect to the events in any number.
  TTreeSignals& Signals();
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
  void DestroySubTrees(std::span<TTreeNodeShape* const> Tops, const TTreeNodeShape* Self) override;

 protected:
  std::unique_ptr<TKivPanelSignals> CreateSignals() const override;

  // The zoom rectangle takes precedence over clicking shapes.
  bool IZoomPriority = false;
  // What the mouse handling keeps between events.
  TTreeMouseState& MouseState();

  // Scrolling and zooming by the platform's input.
  void MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) override;
  void MouseMove(TShiftState Shift, float X, float Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y) override;
  void MouseWheel(TShiftState Shift, int WheelDelta, bool& Handled) override;
  // Undo and Redo on UndoStack, the clipboard's keys when ClipboardKeys is
  // on; whether the key was taken.
  bool EditKey(QKeySequence::StandardKey Key);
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
  // Scrolling moves the pixels already on screen and draws only the strips
  // it uncovers (on by default). A program that draws something fixed to the
  // control in OnBeforeDraw or OnAfterDraw turns it off.
  bool ScrollMovesPixels() const { return FScrollMovesPixels; }
  void SetScrollMovesPixels(bool Value) { FScrollMovesPixels = Value; }
  // Inside the frame, unless the background or something drawn over the
  // diagram (zoom rectangle, connecting line, snapping mark) stays put.
  std::optional<QRect> MovingArea() const override;

 private:
  int ExpandChildren(TTreeNodeShape* Shape, bool Expand);
  // EReadError when a stored form made shapes that the tree owns their own
  // ancestors.
  void CheckNoParentRing() const;
  // A hidden copy of one shape, in this tree, without its children.
  TTreeNodeShape* CloneAlone(TTreeNodeShape* AShape);
  // Names a clone (and gives the name as text to an empty one) when shapes
  // have owners.
  void NameClone(TTreeNodeShape* Clone);

  std::unique_ptr<TKivScrollBar> FHorzScroll;
  std::unique_ptr<TKivScrollBar> FVertScroll;
  bool FZoomCentered = false;
  bool FAssignParent = false;
  bool FCreateConnections = true;
  bool FNegativeCoordinates = false;
  bool FNoOwnerShapes = true;
  bool FShowImages = true;
  bool FShowText = true;
  bool FAllowDelete = true;
  bool FDesigning = false;
  bool FScrollMovesPixels = true;
  bool FClipboardKeys = false;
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
  mutable TShapeNameIndex INameIndex;
  std::unique_ptr<TTreePage> FPage;
  std::unique_ptr<TNodeShapeList> FRoots;
  std::unique_ptr<TSelectedShapeList> FSelected;
  bool FSingleSelection = true;
  std::unique_ptr<TTreeShapeList> FShapes;
  bool FShowRootCross = true;
  bool IClearing = false;
  TRectF IBounds;
  TRectF IBounds2D;
  // Culling index of the drawing body, rebuilt when the geometry changes.
  std::unique_ptr<TTreePaintIndex> IPaintIndex;
  // Draws large diagram images (a detailed map) on two cores; made when first needed.
  std::unique_ptr<TStripPainter> IStripPainter;
  TImageLevels* IImageLevels = nullptr;
  TTreeGlobal FGlobalFormat;
  // The parts, last: they go before everything they were given.
  std::unique_ptr<TTreeUndo> FUndo;
  std::unique_ptr<TTreeClipboard> FClipboard;
  std::unique_ptr<TTreeInPlaceEditor> FEditor;
  std::unique_ptr<TTreeViewport> FViewport;
  std::unique_ptr<TTreeMouseEditor> FMouse;
  std::unique_ptr<TTreeKeyboard> FKeyboard;
  std::unique_ptr<TTreeAccessibility> FAccessibility;
};

/// The tree-diagram control with its published properties: the class to put on a form.
class TTree : public TCustomTree {
  KIV_PERSISTENT(TTree)

 public:
  explicit TTree(TComponent* AOwner);
};

}  // namespace kiv
