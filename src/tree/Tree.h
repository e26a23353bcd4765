#pragma once
// TCustomTree: the diagram control. A panel that keeps every node shape
// (Shapes), the roots (Roots), every connection (Connections), the selection
// and the formats new elements start from (GlobalFormat), and lays out and
// paints them. TTree publishes it.
#include <QString>
#include <functional>
#include <memory>

#include "KivPanelExtended.h"
#include "TreeFormats.h"
#include "TreeLists.h"
#include "TreeSelection.h"
#include "TreeTypes.h"

namespace kiv {

class TKivFont;
class TKivPen;
class TTreePaintIndex;
class TTreeShapeBrush;

// The defaults given to new elements; the tree owns every object in it.
struct TTreeGlobal {
  std::unique_ptr<TKivPen> Border;
  std::unique_ptr<TTreeShapeBrush> Brush;
  // Format template of new connections; its pen and arrows draw connections
  // that have none of their own.
  std::unique_ptr<TTreeConnection> Connection;
  TCursor Cursor = crDefault;
  std::unique_ptr<TKivFont> Font;
  TTreeNodeShapeShowCross ShowCross = scAuto;
  TTreeNodeImageIndex ImageIndex = tiFolderOpenClose;
  bool Transparent = false;
  std::unique_ptr<TChildManager> ChildManager;
  // Classes of new shapes and connections (their registered class info).
  const TClassInfo* NodeClass = nullptr;
  const TClassInfo* ConnectionClass = nullptr;

  TTreeGlobal();
  ~TTreeGlobal();
  TTreeGlobal(const TTreeGlobal&) = delete;
  TTreeGlobal& operator=(const TTreeGlobal&) = delete;
};

using TTreeNotifyEvent = std::function<void(TCustomTree* Sender)>;
using TTreeShapeNotifyEvent = std::function<void(TTreeNodeShape* Sender)>;
using TTreeConnectionNotifyEvent = std::function<void(TTreeConnection* Sender)>;
using TAddingConnectionEvent = std::function<void(TTreeNodeShape* Node1, TTreeNodeShape* Node2, bool& Add)>;
using TNewConnectionEvent = std::function<void(TCustomTree* Sender, TTreeConnection* NewConnection)>;
using TNewShapeEvent = std::function<void(TCustomTree* Sender, TTreeNodeShape* NewShape)>;
using TExpandingCollapsingEvent = std::function<void(TTreeNodeShape* Sender, bool& Expand)>;
using TMovingShapeEvent = std::function<void(TTreeNodeShape* Sender, int& DeltaX, int& DeltaY)>;
using TResizingShapeEvent =
    std::function<void(TTreeNodeShape* Sender, TTreeShapeHandle ACorner, int& DeltaX, int& DeltaY)>;
using TSortCompareEvent = std::function<void(TTreeNodeShape* Node1, TTreeNodeShape* Node2, int& Compare)>;

// Registers the stream classes of the tree module (once).
void RegisterTreeClasses();

class TCustomTree : public TCustomKivPanelExtended {
  KIV_PERSISTENT(TCustomTree)

 public:
  explicit TCustomTree(TComponent* AOwner);
  ~TCustomTree() override;

  // ---- virtual operations ----
  // A shape's Expanded changed: asks OnExpandingCollapsing, stores the state,
  // shows or hides the descendants, fires OnExpandedCollapsed and repaints.
  // The number of shapes whose visibility changed.
  virtual int ExpandCollapse(TTreeNodeShape* Shape, bool Expand);
  // Lays out and draws the roots.
  void DrawContent(const TRectF& UserRect) override;
  // The rectangle of the current page, in diagram coordinates.
  TRectF GetRectangle() const override;

  // ---- lists ----
  TTreeShapeList& Shapes() { return *FShapes; }
  const TTreeShapeList& Shapes() const { return *FShapes; }
  TTreeShapeList& Items() { return *FShapes; }
  TNodeShapeList& Roots() { return *FRoots; }
  const TNodeShapeList& Roots() const { return *FRoots; }
  TTreeConnectionList& Connections() { return *FConnections; }
  const TTreeConnectionList& Connections() const { return *FConnections; }
  TTreeNodeShape* GetShape(int Index) const { return FShapes->GetShape(Index); }

  // ---- formats ----
  TTreeGlobal& GlobalFormat() { return FGlobalFormat; }
  TSelectedShapeList& Selected() { return *FSelected; }
  void SetSelected(const TSelectedShapeList& Value) { FSelected->Assign(Value); }
  TTreeHotTrack& HotTrack() { return *FHotTrack; }
  void SetHotTrack(const TTreeHotTrack& Value) { FHotTrack->Assign(Value); }
  TTreeNodeCrossBox& CrossBox() { return *FCrossBox; }
  void SetCrossBox(const TTreeNodeCrossBox& Value) { FCrossBox->Assign(Value); }
  TTreePage& Page() { return *FPage; }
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
  bool Designing() const { return FDesigning; }
  // Leaving designing mode clears the selection.
  void SetDesigning(bool Value);
  bool SingleSelection() const { return FSingleSelection; }
  void SetSingleSelection(bool Value);
  bool ShowRootCross() const { return FShowRootCross; }
  void SetShowRootCross(bool Value);
  TImageList* Images() const { return FImages; }
  void SetImages(TImageList* Value);
  // The level-image source registered by a TImageLevels.
  TImageLevels* ImageLevels() const { return IImageLevels; }
  void SetImageLevels(TImageLevels* Value);

  // ---- bounds ----
  // Union of the laid-out shapes and connections, in diagram coordinates.
  const TRectF& TotalBounds() const { return IBounds; }
  void SetTotalBounds(const TRectF& Value) { IBounds = Value; }
  // Widens TotalBounds to include R.
  void IncludeInTotalBounds(const TRectF& R);
  // The visible area in diagram coordinates, as of the last paint.
  const TRectF& VisibleBounds() const { return IBounds2D; }
  void SetVisibleBounds(const TRectF& Value) { IBounds2D = Value; }
  // Whether two rectangles overlap, touching edges counting.
  static bool RectsOverlap(const TRectF& A, const TRectF& B);

  // ---- adding and removing shapes ----
  TTreeNodeShape* Add(const QString& Text) { return AddRoot(Text); }
  TTreeNodeShape* Add(const QString& Text, TTreeNodeShape* Parent);
  TTreeNodeShape* Add(int X, int Y, const QString& Text, TTreeNodeShape* Parent);
  TTreeNodeShape* AddRoot(const QString& RootText);
  TTreeNodeShape* AddRootObject(const QString& AText, void* AData);
  TTreeNodeShape* AddShape(int X, int Y, const QString& AText, TTreeNodeShape* AParentShape);
  TTreeNodeShape* AddShapeClass(int X, int Y, const QString& AText, TTreeNodeShape* AParentShape,
                                const TClassInfo& AClass);
  void AddNewShape(TTreeNodeShape* AShape, int X, int Y, const QString& AText,
                   TTreeNodeShape* AParentShape);
  TTreeNodeShape* CloneShape(TTreeNodeShape* AShape);
  TTreeNodeShape* AddCloneShape(TTreeNodeShape* AShape);
  QString FindFreeName(const TTreeNodeShape* AShape) const;
  void DeleteShape(TTreeNodeShape* AShape);
  // Destroys every shape and connection.
  void Clear();
  // Clear is running: elements being destroyed do not unlink themselves.
  bool Clearing() const { return IClearing; }
  bool Destroying() const { return FDestroying; }
  // The top-most shape under a point in control pixels.
  TTreeNodeShape* ClickedShape(int X, int Y) const { return FShapes->Clicked(X, Y); }
  void SelectConnection(TTreeConnection* AConnection);
  void FullExpandCollapse(bool Expand);
  void Sort(bool Ascending, bool IgnoreCase);
  void BeginUpdate();
  void EndUpdate();

  // ---- handles ----
  // Brush and pen of selection handles (before elements draw them).
  void PrepareHandles();
  // One handle of an element at a canvas point, a square of HandleSize
  // screen pixels around its projection; a shape's CheckHandle may move or
  // cancel it.
  void DrawHandle(TCustomTreeElement* Element, TTreeShapeHandle Handle, int X, int Y);

  // ---- switches read by the elements ----
  bool AssignParent = false;
  bool CreateConnections = true;
  bool NegativeCoordinates = false;
  bool NoOwnerShapes = true;
  bool ShowImages = true;
  bool ShowText = true;

  // ---- events ----
  TAddingConnectionEvent OnAddingConnection;
  TTreeNotifyEvent OnBeforeDraw;
  TTreeNotifyEvent OnAfterDraw;
  TTreeShapeNotifyEvent OnCheckedShape;
  TExpandingCollapsingEvent OnExpandingCollapsing;
  TTreeShapeNotifyEvent OnExpandedCollapsed;
  TMovingShapeEvent OnMovingShape;
  TMouseShapeEvent OnMouseEnterShape;
  TMouseShapeEvent OnMouseLeaveShape;
  TNewConnectionEvent OnNewConnection;
  TNewShapeEvent OnNewShape;
  TResizingShapeEvent OnResizingShape;
  TTreeConnectionNotifyEvent OnSelectConnection;
  TTreeShapeNotifyEvent OnSelectShape;
  TSortCompareEvent OnSortCompare;
  TTreeConnectionNotifyEvent OnUnSelectConnection;
  TTreeShapeNotifyEvent OnUnSelectShape;

 protected:
  void Notification(TComponent* AComponent, TOperation Operation) override;
  // The body of a paint: layout, then every root's sub-tree.
  void DrawTree();

 private:
  void CreateGlobalFormat();
  int ExpandChildren(TTreeNodeShape* Shape, bool Expand);

  bool FDesigning = false;
  std::unique_ptr<TTreeConnectionList> FConnections;
  std::unique_ptr<TTreeNodeCrossBox> FCrossBox;
  std::unique_ptr<TTreeGrid> FGrid;
  std::unique_ptr<TTreeHotTrack> FHotTrack;
  TImageList* FImages = nullptr;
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
  TImageLevels* IImageLevels = nullptr;
  TTreeGlobal FGlobalFormat;
};

class TTree : public TCustomTree {
  KIV_PERSISTENT(TTree)

 public:
  explicit TTree(TComponent* AOwner);
};

}  // namespace kiv
