#pragma once
// TTreeMouseEditor: the tree's part that handles the mouse. It decides which
// element takes a press, selects, moves and resizes shapes, drags the points
// of connections, connects shapes, draws polygons point by point, tells
// shapes the mouse entered or left them, and drops dragged shapes; panning
// and the zoom rectangle go to the viewport, text edits to the in-place
// editor.
#include <functional>

#include "kiv/platform/KivDrag.h"
#include "kiv/platform/KivGeometry.h"
#include "kiv/platform/KivInput.h"
#include "kiv/platform/KivTypes.h"
#include "kiv/tree/base/TreeTypes.h"
#include "tree/mouse/TreeMouseState.h"

namespace kiv {

class ITreeHost;
struct TClassInfo;
class TTreeDragDrop;
class TTreeGrid;
class TTreeInPlaceEditor;
class TTreePaintIndex;
class TTreeUndo;
class TTreeViewport;

/// Handles the tree's mouse input and keeps what it needs between events.
class TTreeMouseEditor {
 public:
  // The tree's own release (its platform event and this part's Release),
  // made up for a press whose release never comes.
  using TRelease = std::function<void(TMouseButton Button, TShiftState Shift, float X, float Y)>;

  // PolygonMode and ZoomPriority are the tree's switches of the same names,
  // read at each press; Escape turns polygon mode off. Edits are recorded on
  // Undo.
  TTreeMouseEditor(ITreeHost& Host, TTreePaintIndex& PaintIndex, TTreeDragDrop& DragDrop, TTreeGrid& Grid,
                   TTreeViewport& Viewport, TTreeInPlaceEditor& Editor, TTreeUndo& Undo,
                   const TClassInfo*& PolygonMode, const bool& ZoomPriority, TRelease Release);

  TTreeMouseState& State() { return FState; }
  // A gesture of several input events runs: a drag, a polygon being drawn,
  // connecting.
  bool Busy() const { return FState.PressDragging() || FState.PolygonShape || FState.Connecting; }
  const TTreeMouseState& State() const { return FState; }

  // ---- the platform's mouse events ----
  // Before the panel's own handling of a press.
  void BeginPress(TMouseButton Button);
  // After it, when it did not take the press.
  void Press(TMouseButton Button, TShiftState Shift, float X, float Y);
  // After the panel's own handling of a move.
  void Move(TShiftState Shift, float X, float Y);
  // After the panel's own handling of a release.
  void Release();
  // A press that ends nowhere else: the drag under way ends as if released.
  void EndLostPress(TShiftState Shift, float X, float Y);

  // A screen point as a diagram point at depth 0 (and, below, the same
  // clamped to at least 0 unless NegativeCoordinates).
  TPoint DiagramPoint(float X, float Y);

  // ---- dragging shapes between trees ----
  // Whether a drag from Source (none for a drag that is not a tree's) may
  // drop here: Operation becomes Move then.
  void DragOver(const TTreeMouseEditor* Source, TDragOperation& Operation) const;
  // The shape Source's press marked for dragging goes under the shape at
  // Point (or becomes a root), taking its sub-tree along from another tree.
  void DragDrop(TTreeMouseEditor& Source, TPointF Point);
  // A drop on no tree moves nothing.
  void DragEnd() { FState.Dragged = nullptr; }

  // ---- connecting and polygons ----
  // Lets the user pick a start and an end shape with the mouse, processing
  // the platform's events meanwhile, and connects them; none when cancelled.
  TTreeConnection* StartConnecting();
  void StopConnecting() { FState.EscapedConnecting = true; }
  // Escape for the mouse: cancels connecting, else ends polygon mode and the
  // polygon being drawn (OnNewPolygon); false when neither runs.
  bool Escape();
  // Draws the connecting line while a start shape waits for its end.
  void DrawRubberBand();
  bool RubberBandShown() const { return FState.Connecting && FState.Shape1 && !FState.Shape2; }

 private:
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
  void MoveDragged(TShiftState Shift, float X, float Y);
  // Outside designing, a shape marked for drag and drop leaves with a left
  // drag once the mouse has gone the platform's drag distance.
  bool StartsShapeDrag(TShiftState Shift, float X, float Y) const;
  // Hands the marked shape to the platform's drag and drop, which ends with
  // a drop on a tree (this one or another) or a cancel.
  void DragShapeOut();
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
  // D goes under T (or becomes a root), as a drop does.
  void DropShape(TTreeNodeShape* D, TTreeNodeShape* T);
  // D and its sub-tree leave Source's tree for this one with the connections
  // inside the sub-tree; connections to the rest of Source's are deleted.
  void AdoptSubTree(TTreeMouseEditor& Source, TTreeNodeShape* D);

  ITreeHost& FHost;
  TTreePaintIndex& FPaintIndex;
  TTreeDragDrop& FDragDrop;
  TTreeGrid& FGrid;
  TTreeViewport& FViewport;
  TTreeInPlaceEditor& FEditor;
  TTreeUndo& FUndo;
  const TClassInfo*& FPolygonMode;
  const bool& FZoomPriority;
  TRelease FRelease;
  TTreeMouseState FState;
};

}  // namespace kiv
