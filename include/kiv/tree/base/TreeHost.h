#pragma once
// ITreeHost: the tree as the layers below it see it. Elements, their lists,
// the layout, painting, files and the tree's own parts (viewport, mouse,
// keyboard, in-place editor) reach the tree they belong to through this
// interface, so that none of them includes the tree control: the control
// sits on top and implements it.
#include <QString>
#include <span>
#include <vector>

#include "kiv/platform/KivTypes.h"
#include "kiv/tree/base/TreeTypes.h"

namespace kiv {

class TChildManager;
struct TClassInfo;
class TCustomKivPanelExtended;
class TKivFont;
class TKivPen;
class TSelectedShapeList;
class TTreeHotTrack;
class TTreeNodeCrossBox;
class TTreePage;
class TTreePaintIndex;
class TTreeShapeBrush;
struct TTreeEventSlots;

/// The tree as its elements, layers and parts see it.
class ITreeHost {
 public:
  // ---- the control ----
  // The tree control itself, for callers above the tree's layers.
  virtual TCustomTree* TreeControl() const = 0;
  // The tree as a panel: canvas, view options, bounds, repainting, owner.
  virtual TCustomKivPanelExtended& Panel() = 0;
  const TCustomKivPanelExtended& Panel() const { return const_cast<ITreeHost*>(this)->Panel(); }
  // The events the tree publishes.
  virtual TTreeEventSlots& Events() = 0;

  // ---- lists ----
  virtual TTreeShapeList& Shapes() = 0;
  virtual TNodeShapeList& Roots() = 0;
  virtual TTreeConnectionList& Connections() = 0;
  virtual TSelectedShapeList& Selected() = 0;

  // ---- formats ----
  // The global format's defaults for elements without their own.
  virtual TKivPen& DefaultBorder() = 0;
  virtual TTreeShapeBrush& DefaultBrush() = 0;
  virtual TKivFont& DefaultFont() = 0;
  // The global format's template of new connections and their class.
  virtual TTreeConnection& DefaultConnection() = 0;
  virtual const TClassInfo& ConnectionClass() const = 0;
  // The global format's child layout manager; none leaves children in place.
  virtual TChildManager* ChildManager() const = 0;
  virtual TTreeHotTrack& HotTrack() = 0;
  virtual TTreeNodeCrossBox& CrossBox() = 0;
  virtual TTreePage& Page() = 0;
  virtual TImageList* Images() const = 0;
  virtual TImageLevels* ImageLevels() const = 0;
  virtual void SetImageLevels(TImageLevels* Value) = 0;

  // ---- switches ----
  virtual bool Designing() const = 0;
  virtual bool ShowImages() const = 0;
  virtual bool ShowText() const = 0;
  virtual bool NegativeCoordinates() const = 0;
  virtual bool AssignParent() const = 0;
  virtual bool CreateConnections() const = 0;
  virtual bool NoOwnerShapes() const = 0;
  virtual bool SingleSelection() const = 0;
  // Clear is running: elements being destroyed do not unlink themselves.
  virtual bool Clearing() const = 0;
  // What the tree's parts ask before they act on the user's input.
  virtual bool ReadOnly() const = 0;
  virtual bool AllowDelete() const = 0;
  virtual bool SnapToGrid() const = 0;
  virtual bool ShowHintShapes() const = 0;
  virtual bool ZoomCentered() const = 0;
  virtual TTreeNavigation Navigation() const = 0;
  virtual TTreeWheelNavigation WheelNavigation() const = 0;

  // ---- bounds ----
  virtual const TRectF& TotalBounds() const = 0;
  virtual void SetTotalBounds(const TRectF& Value) = 0;
  virtual void IncludeInTotalBounds(const TRectF& R) = 0;
  // The visible area in diagram coordinates, as of the last paint.
  virtual const TRectF& VisibleBounds() const = 0;

  // ---- changes of the diagram ----
  // The index of drawable items behind painting and hit tests.
  virtual TTreePaintIndex& PaintIndex() const = 0;
  // A shape's layout or drawing changed.
  virtual void ShapeChanged(TTreeNodeShape* Shape) = 0;
  // Everything is to be laid out again.
  virtual void DiagramChanged() = 0;
  // A shape enters the shape list at its top (or bottom, with Bottom).
  virtual void ShapeListed(TTreeNodeShape* Shape, bool Bottom) = 0;
  // Root stops being a root of the tree.
  virtual void RootLeaving(TTreeNodeShape* Root) = 0;
  // Takes the sub-trees of Tops (each shape once, however they nest) with
  // every connection that starts or ends in them out of the tree, then
  // destroys them, leaving out Self (a shape whose destructor runs already).
  virtual void DestroySubTrees(std::span<TTreeNodeShape* const> Tops, const TTreeNodeShape* Self) = 0;
  // A shape leaves the tree: nothing of the tree keeps pointing at it.
  virtual void ForgetShape(const TTreeNodeShape* AShape) = 0;
  // A shape joined or left the selection (before the selection events).
  virtual void SelectionChanged(TTreeNodeShape* AShape, bool Selected) = 0;

  // ---- operations ----
  // Asks OnExpandingCollapsing, stores the state, shows or hides the
  // descendants, fires OnExpandedCollapsed and repaints; how many shapes
  // changed visibility.
  virtual int ExpandCollapse(TTreeNodeShape* Shape, bool Expand) = 0;
  // A new shape of the global node class at (X, Y), under AParentShape or a root.
  virtual TTreeNodeShape* AddShape(int X, int Y, const QString& AText, TTreeNodeShape* AParentShape) = 0;
  // The same with a shape of AClass.
  virtual TTreeNodeShape* AddShapeClass(int X, int Y, const QString& AText, TTreeNodeShape* AParentShape,
                                        const TClassInfo& AClass) = 0;
  // Selects Node alone when OnChanging allows it; whether it did.
  virtual bool SelectWithPermission(TTreeNodeShape* Node) = 0;
  // Commits an in-place edit of a text, if one runs.
  virtual void StopEditing() = 0;
  // Scrolls so that the shape is centred horizontally, its top near the top.
  virtual void CenterInView(TTreeNodeShape* Shape, bool Animated) = 0;
  // Scrolls the first selected shape into the drawing area.
  virtual void ScrollSelectedIntoView() = 0;
  // Both platform scroll bars follow their settings once the current event is over.
  virtual void SyncScrollBarsLater() = 0;
  // Destroys every shape and connection.
  virtual void Clear() = 0;
  // A copy of AShape and its whole sub-tree, shown and named.
  virtual TTreeNodeShape* AddCloneShape(TTreeNodeShape* AShape) = 0;
  // Brush and pen of selection handles, and one handle at a canvas point.
  virtual void PrepareHandles() = 0;
  virtual void DrawHandle(TCustomTreeElement* Element, TTreeShapeHandle Handle, int X, int Y) = 0;

 protected:
  ITreeHost() = default;
  ~ITreeHost() = default;
  ITreeHost(const ITreeHost&) = delete;
  ITreeHost& operator=(const ITreeHost&) = delete;
};

}  // namespace kiv
