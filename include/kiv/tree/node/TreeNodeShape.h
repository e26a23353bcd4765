#pragma once
// TTreeNodeShape: a node of the diagram. A rectangle in integer diagram
// coordinates with a style, fill, border, picture and text, a parent, an
// ordered list of children and the connections that start at it (which it
// owns). Kept light: every attribute object is created on first use.
//
// The member functions live by concern in these files, and the sections
// below follow the same order:
//   node/TreeNodeShape.cpp            construction, class info, the tree it
//                                     is in, geometry, size, moving,
//                                     resizing, state (expanded, visible,
//                                     selected, checked, cross box)
//   node/TreeNodeShapeHierarchy.cpp   parent, children, brothers, adding,
//                                     clearing, sorting, front and back,
//                                     levels, parent links
//   node/TreeNodeShapeAppearance.cpp  style, colour, brush, border,
//                                     gradient, shadow, transparency, corners
//   node/TreeNodeShapePicture.cpp     picture, its index, list, alignment
//                                     and size
//   node/TreeNodeShapeCopy.cpp        Assign, AssignFormat
//   node/TreeNodeShapeDraw.cpp        drawing: outline, body, text, picture,
//                                     selection marks
//   paint/SubTreeDraw.cpp             DoDraw: the node with its sub-tree
//   node/TreeNodeShapeHitTest.cpp     hit tests and resize handles
//   node/TreeNodeShapeLayout.cpp      placing by the child layout manager
//   connection/NodeConnections.cpp    connections that start here
//   node/TreeNodeShapeMouse.cpp       mouse notifications from the tree
//   text/NodeTextFile.cpp             SaveToTextFile
// The pure geometry they use (outlines, text layout, picture placement,
// handles, hit-test helpers) is in shape/.
#include <QString>
#include <memory>

#include "kiv/platform/KivColor.h"
#include "kiv/tree/base/TreeTypes.h"
#include "kiv/tree/draw/ShapePaintState.h"
#include "kiv/tree/element/TreeElement.h"
#include "kiv/tree/node/LazyEvent.h"
#include "kiv/tree/node/TreeLists.h"

namespace kiv {

class TCanvas3D;
class TKivGradient;
class TKivPen;
class TKivShadow;
class TPicture;
class TTreePicture;
class TTreeShapeAutoPosition;
class TTreeShapeBrush;
class TKivBrush;
struct TNodeShapeExtras;
struct TTreeDrawContext;

/// A node of the diagram: rectangle, style, fill, border, picture, text, parent and children.
class TTreeNodeShape : public TCustomTreeElement {
  KIV_PERSISTENT(TTreeNodeShape)

 public:
  // ---- construction and the tree (TreeNodeShape.cpp) ----
  explicit TTreeNodeShape(TComponent* AOwner);
  ~TTreeNodeShape() override;

  void SetTree(ITreeHost* Value) override;
  // Points the node and its children list at ATree without joining the
  // tree's lists: for a node the tree lists itself.
  void BindTree(ITreeHost* ATree);
  // Out of every list of the tree already (a removal of whole sub-trees
  // took it out): destroying it unlinks nothing.
  void MarkDetached() { IDetached = true; }
  // Marks a stale automatic size, then repaints.
  void ElementChanged(TPersistent* Sender) override;

  // ---- geometry, in diagram coordinates (TreeNodeShape.cpp) ----
  // Reading an edge brings a stale automatic size up to date (a polygon's
  // rectangle is the bounding box of its points).
  int X0() const;
  void SetX0(int Value);
  int Y0() const;
  void SetY0(int Value);
  int X1() const;
  void SetX1(int Value);
  int Y1() const;
  void SetY1(int Value);
  int Left() const { return X0(); }
  void SetLeft(int Value) { SetX0(Value); }
  int Top() const { return Y0(); }
  void SetTop(int Value) { SetY0(Value); }
  int Width() const { return X1() - X0(); }
  void SetWidth(int Value) { SetX1(X0() + Value); }
  int Height() const { return Y1() - Y0(); }
  void SetHeight(int Value) { SetY1(Y0() + Value); }
  // Puts the left top corner at X, Y without notifying or touching the
  // automatic position; KeepSize moves the right bottom corner along. For
  // a node the tree has just made.
  void StoreOrigin(int X, int Y, bool KeepSize);
  // Canvas coordinates: shifted by the tree's ChartBounds. Need a tree.
  float XCenter() const;
  float YCenter() const;
  TRectF Bounds() const;
  // Bounds overlaps the tree's visible area (touching edges count).
  bool InsideTreeBounds() const;
  // Set by the layout (ReCalcPositions).
  const TRectF& AdjustedRectangle() const { return FAdjustedRect; }
  void SetAdjustedRectangle(const TRectF& Value) { FAdjustedRect = Value; }
  const TRectF& ImageRect() const { return FImageRect; }
  void SetImageRect(const TRectF& Value) { FImageRect = Value; }

  // ---- size, position, moving and resizing (TreeNodeShape.cpp) ----
  bool AutoSize() const { return FAutoSize; }
  void SetAutoSize(bool Value);
  // Whether the automatic size is up to date.
  bool AutoSized() const { return IAutoSized; }
  // Forgets the automatic size so that it is measured at the next use.
  void InvalidateSize() { IAutoSized = false; }
  // Automatic size from the text, measured on ACanvas at 100 % zoom.
  virtual void RecalcSize(TCanvas3D& ACanvas);
  TTreeShapeAutoPosition& AutoPosition();
  // The flags once the node has them: the object AutoPosition gave, or else
  // a shared one with equal flags.
  const TTreeShapeAutoPosition* AutoPositionIfAny() const;
  void SetAutoPosition(const TTreeShapeAutoPosition* Value);
  // Whether the layout sets X0 (Y0): no auto-position object, or its flag on.
  bool AutoPositionLeft() const { return !FNoAutoLeft; }
  bool AutoPositionTop() const { return !FNoAutoTop; }
  // One flag (Left, else Top) as AutoPosition's setters write it: a change
  // notifies.
  void SetAutoPositionFlag(bool Left, bool On);
  // Both flags, silently.
  void StoreAutoPosition(bool Left, bool Top);
  virtual void MoveRelative(int OfsX, int OfsY, bool MoveChilds);
  // Fires the tree's OnMovingShape, switches the moved axes' auto position
  // off, then MoveRelative.
  void MoveByDelta(int DeltaX, int DeltaY, bool MoveChilds);
  virtual void Resize(TTreeShapeHandle ACorner, int DeltaX, int DeltaY);

  // ---- state (TreeNodeShape.cpp) ----
  bool Expanded() const { return FExpanded; }
  void SetExpanded(bool Value);
  // The tree's half of SetExpanded: stores the state the tree settled on.
  void StoreExpanded(bool Value) { FExpanded = Value; }
  void Collapse(bool Recursive);
  void Toggle() { SetExpanded(!FExpanded); }
  void Toogle() { Toggle(); }
  bool Visible() const { return FVisible; }
  void SetVisible(bool Value);
  // Stores the visibility alone, as expanding or collapsing a parent shows
  // or hides its descendants; whether it changed.
  bool StoreVisible(bool Value);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  bool Selected() const { return FSelected; }
  virtual void SetSelected(bool Value);
  // Clears the selected flag alone: the selection has let the node go.
  void MarkDeselected() { FSelected = false; }
  void SelectChilds();
  bool Checked() const;
  void SetChecked(bool Value);
  void ToggleCheck() { SetChecked(!Checked()); }
  bool HasCheckImage() const;
  bool IsShownInTree() const;
  bool HasCrossBox() const;
  TTreeNodeShapeShowCross ShowCross() const { return FShowCross; }
  void SetShowCross(TTreeNodeShapeShowCross Value);
  bool MouseInside() const { return IMouseInside; }

  // ---- hierarchy (TreeNodeShapeHierarchy.cpp) ----
  TTreeNodeShape* Parent() const { return FParent; }
  void SetParent(TTreeNodeShape* Value);
  // For a node the tree has just made: appended to AParent's children
  // (visible when AParent is expanded), or a root without one; silently,
  // the tree lists and announces the node itself.
  void LinkAsNewShape(TTreeNodeShape* AParent);
  // Created on first use: most nodes of a large diagram are leaves. Read
  // through a const node, a leaf shows an empty list without creating one.
  TNodeShapeList& Children();
  const TNodeShapeList& Children() const;
  TNodeShapeList& Childs() { return Children(); }
  int Count() const { return FChildren ? FChildren->Count() : 0; }
  bool HasChilds() const { return Count() > 0; }
  bool HasChildren() const { return HasChilds(); }
  int BrotherIndex() const { return FBrotherIndex; }
  void SetBrotherIndex(int Value);
  // Exchanges brother indexes with Other, as a list exchanges the two nodes
  // while it sorts.
  void SwapBrotherIndexes(TTreeNodeShape& Other);
  TTreeNodeShape* PreviousBrother() const;
  TTreeNodeShape* Root();
  int Level() const;
  // The nodes that have a connection to this one; created on first read.
  TNodeShapeList& Parents();
  const TNodeShapeList* ParentsIfAny() const;
  // The only node connected to this one while there is just one.
  TTreeNodeShape* SingleParentLink() const { return IParents0; }
  // Records or forgets AParent as a node connected to this one.
  void AddParentLink(TTreeNodeShape* AParent);
  void RemoveParentLink(TTreeNodeShape* AParent);
  // Detaches Child: renumbers the later siblings and deletes this node's
  // connections to it.
  void RemoveChild(TTreeNodeShape* Child);
  // Takes the children Going holds for out of the list in one pass and
  // renumbers the others; nothing else of them changes.
  template <class TPred>
  void RemoveChildrenIf(TPred Going) {
    if (!FChildren) return;
    FChildren->RemoveIf(Going);
    for (int I = 0; I < FChildren->Count(); ++I) FChildren->GetShape(I)->FBrotherIndex = I;
  }

  TTreeNodeShape* Add(const QString& AText) { return AddChild(AText); }
  TTreeNodeShape* AddChild(const QString& AText);
  TTreeNodeShape* AddChildObject(const QString& AText, void* AData);
  TTreeNodeShape* AddChildFirst(const QString& AText);
  TTreeNodeShape* AddBrother(const QString& AText);
  TTreeNodeShape* Insert(int Index, const QString& AText);
  // Destroys the children, then the own connections.
  void Clear();
  void SortChildsText(bool AscendingOrder, bool IgnoreCase);
  void BringToFront();
  void SendToBack();

  // ---- appearance (TreeNodeShapeAppearance.cpp) ----
  TTreeShapeStyle Style() const { return FStyle; }
  void SetStyle(TTreeShapeStyle Value);
  // The own brush's colour, or white without one.
  TAlphaColor Color() const;
  // A node whose own brush would be a plain fill keeps just the colour
  // (PlainFill) until something else of the brush is asked for.
  void SetColor(TAlphaColor Value);
  // The same from a QColor or a named Qt colour (Qt::yellow).
  void SetColor(QtColorValue auto Value) { SetColor(FromQColor(Value)); }
  TAlphaColor BackColor();
  void SetBackColor(TAlphaColor Value);
  // The same from a QColor or a named Qt colour (Qt::yellow).
  void SetBackColor(QtColorValue auto Value) { SetBackColor(FromQColor(Value)); }
  // Created on first read, as a copy of the tree's global brush.
  TTreeShapeBrush& Brush();
  // The brush object once it is made (not while the fill is plain).
  const TTreeShapeBrush* BrushIfAny() const;
  // The own brush is a solid fill in Color() that is not made as an object.
  bool PlainFill() const { return IPlainFill; }
  void SetBrush(const TKivBrush* Value);
  // Created on first read, as a copy of the tree's global border.
  TKivPen& Border();
  const TKivPen* BorderIfAny() const;
  void SetBorder(const TKivPen* Value);
  TKivGradient& Gradient();
  const TKivGradient* GradientIfAny() const;
  void SetGradient(const TKivGradient* Value);
  bool GradientClip() const { return FGradientClip; }
  void SetGradientClip(bool Value);
  TKivShadow& Shadow();
  const TKivShadow* ShadowIfAny() const;
  void SetShadow(const TKivShadow* Value);
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool Value);
  TKivTransparency Transparency() const { return FTransparency; }
  void SetTransparency(TKivTransparency Value);
  int RoundSize() const;
  void SetRoundSize(int Value);
  // The own border, else the tree's global border, else the own, created.
  const TKivPen& EffectiveBorder();
  const TKivBrush& EffectiveBrush();
  // The tree's format for a node it makes, silently: transparent when
  // either is, the picture index (and its size), the cross box rule.
  void TakeNewShapeFormat(bool ATransparent, TTreeNodeImageIndex AImageIndex,
                          TTreeNodeShapeShowCross AShowCross);

  // ---- picture (TreeNodeShapePicture.cpp) ----
  // Created on first read as a copy of the picture shown.
  TTreePicture& Image();
  TTreePicture& GetImage() { return Image(); }
  const TTreePicture* ImageIfAny() const;
  void SetImage(const TPicture* Value);
  TTreeNodeImageIndex ImageIndex() const { return FImageIndex; }
  void SetImageIndex(TTreeNodeImageIndex Value);
  int ImageListIndex() const;
  void SetImageListIndex(int Value);
  TTreeImageAlignment ImageAlignment() const { return FImageAlignment; }
  void SetImageAlignment(TTreeImageAlignment Value);
  int ImageWidth() const;
  void SetImageWidth(int Value);
  int ImageHeight() const;
  void SetImageHeight(int Value);
  // The picture actually shown, or none.
  TPicture* GetPicture();
  // Size of the picture actually shown (0 x 0 without one).
  int CachedImageWidth() const { return IImageWidth; }
  int CachedImageHeight() const { return IImageHeight; }
  void UpdateImageSize();

  // ---- copying (TreeNodeShapeCopy.cpp) ----
  void Assign(const TPersistent& Source) override;
  void AssignFormat(const TTreeNodeShape& ANode);

  // ---- drawing (TreeNodeShapeDraw.cpp; DoDraw in paint/SubTreeDraw.cpp) ----
  // Paints the node itself (picture, body, text, selection marks).
  virtual void Draw(const TTreeDrawContext& Context);
  // Shadow, fill, border outline and centred picture.
  virtual void DrawShape(const TTreeDrawContext& Context, const TRectF& Rect);
  // Shadow outline of Style over Rect.
  virtual void DrawShadowShape(const TRectF& Rect, TCanvas3D& Canvas, TTreeShapeStyle AStyle);
  // Outline points of the style over Rect; the number written (at most 100).
  virtual int GetShapePoints(const TRectF& Rect, TShapePoints& Points) const;
  int GetCornerPoints(const TRectF& Rect, TShapePoints& Points) const;
  int GetTrianglePoints(const TRectF& Rect, TShapePoints& Points, float CY, float CX) const;
  TRectF ProjectRect(TCanvas3D& Canvas, const TRectF& Rect) const;
  void DrawShapeStyle(const TRectF& Rect, TCanvas3D& Canvas, TTreeShapeStyle AStyle);
  void DrawGradient(const TRectF& Rect, TCanvas3D& Canvas);
  void DrawShapeText(const TTreeDrawContext& Context, const TRectF& Rect);
  // Selects the text font into the canvas (selection, hot track), scaled
  // with the view zoom.
  void AssignTextFont(const TTreeDrawContext& Context);
  void DrawImage(const TTreeDrawContext& Context);
  void DrawSelectionOutline(const TTreeDrawContext& Context);
  void DrawDesignHandles();
  void DrawHandles() override;
  // Paints the node, its connections, its cross box and its expanded
  // children; false when a connection refused to draw.
  bool DoDraw();
  // Bookkeeping of the tree's paint index.
  TShapePaintState& PaintState() { return IPaint; }
  const TShapePaintState& PaintState() const { return IPaint; }

  // ---- hit tests and resize handles (TreeNodeShapeHitTest.cpp) ----
  // Hit tests at a point in control pixels.
  virtual bool Clicked(int X, int Y);
  virtual bool Clicked(float X, float Y);
  // The hit test itself, at a point already in canvas coordinates.
  virtual bool ClickedAt(const TPointF& CanvasPoint);
  bool ClickedImage(float X, float Y);
  bool ClickedImage(int X, int Y);
  // Whether the cross box, as drawn at the current zoom, lies under a point
  // in control pixels.
  bool CrossBoxClicked(float X, float Y);
  virtual TTreeShapeHandle GetResizingHandle(int X, int Y);
  virtual TCursor GetHandleCursor(int X, int Y);
  // Asked for each selection handle before it is drawn or hit; clearing
  // Allow hides and disables that handle. Nothing by default.
  virtual void CheckHandle(TTreeShapeHandle AHandle, int& X, int& Y, bool& Allow);

  // ---- layout (TreeNodeShapeLayout.cpp) ----
  void ReCalcPositions(int ABrotherIndex);
  // Positions this node by the child manager; its children are placed by
  // ReCalcPositions.
  void PlaceByLayout(int ABrotherIndex);
  // Places the picture beside the node and widens AdjustedRectangle.
  void PlaceImage();
  TPointF CalcXYCross(TTreeNodeShape* AParent);
  float MinHeightExpandedChilds() const;
  float MaxHeightExpandedChilds() const;

  // ---- connections (connection/NodeConnections.cpp) ----
  // Created on first read.
  TNodeConnectionList& Connections();
  const TNodeConnectionList* ConnectionsIfAny() const { return FConnections.get(); }
  TTreeConnection* AddConnection(TTreeNodeShape* AToShape);
  TTreeConnection* AddConnectionObject(TTreeNodeShape* AToShape, void* AData);
  void GetConnectionPos(TTreeNodeShape* AShape, float& AX, float& AY);
  // The point on this node where a connection meets the other end's
  // rectangle (OL, OT, OR, OB).
  virtual void CalcConnectionPoint(float& AX, float& AY, float OL, float OT, float OR, float OB);

  // ---- mouse and the text editor (TreeNodeShapeMouse.cpp) ----
  // A mouse press over the node, from the tree; nothing by default.
  virtual void ShapeMouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
  void DoMouseEnter(TShiftState Shift, int X, int Y);
  void DoMouseLeave(TShiftState Shift, int X, int Y);
  void DoMouseMove(TShiftState Shift, int X, int Y);
  // The shape whose text the in-place editor edits: this one.
  virtual TTreeNodeShape* GetEditShape() { return this; }

  // ---- text file (text/NodeTextFile.cpp) ----
  // One line per node, depth first, one leading blank per level below this
  // node; UTF-16 little endian without a byte-order mark.
  void SaveToTextFile(const QString& FileName);

  // ---- events: at the end of the class, after the fields ----

 protected:
  // A node of style AStyle that shows no picture.
  TTreeNodeShape(TComponent* AOwner, TTreeShapeStyle AStyle);
  // Brings a stale automatic size up to date on the tree's canvas.
  void EnsureSize() const;
  // For subclasses that derive the rectangle from other data: stores it
  // as it is, without notifying or touching the automatic position.
  void SetRectSilently(int AX0, int AY0, int AX1, int AY1);
  // Sets AutoSize and whether the size is up to date, silently.
  void SetSizeState(bool AAutoSize, bool AAutoSized);

 private:
  void SwitchAutoPositionOff(bool Left);
  // Moves every descendant with its own MoveRelative, without recursion.
  void MoveDescendants(int OfsX, int OfsY);
  void MoveChildTo(TTreeNodeShape* Child, int Index);
  // The rare parts, made on first use.
  TNodeShapeExtras& Extras();
  // The own brush as a stored form sees it: the object, or else one equal
  // to what Brush would make.
  const TTreeShapeBrush* StoredBrush() const;
  // The own picture, created empty and bound to ImageChanged.
  TTreePicture& OwnPicture();
  void ImageChanged(TPersistent* Sender);

  // The one-byte fields and flags first, into the room the element leaves
  // at its end; then largest first, so that the node packs tightly: a
  // diagram holds hundreds of thousands of them.
  TTreeShapeStyle FStyle = tssRectangle;
  TTreeImageAlignment FImageAlignment = iaAutomatic;
  TTreeNodeShapeShowCross FShowCross = scAuto;
  TKivTransparency FTransparency = 0;
  bool FAutoSize : 1 = true;
  bool FGradientClip : 1 = true;
  bool FTransparent : 1 = false;
  bool FVisible : 1 = true;
  bool FExpanded : 1 = false;
  bool FSelected : 1 = false;
  bool IMouseInside : 1 = false;
  bool IAutoSized : 1 = false;
  // Already out of every list of the tree: destroying it unlinks nothing.
  bool IDetached : 1 = false;
  // Auto-position flags exist (they were set or read as an object).
  bool IHasAutoPosition : 1 = false;
  bool FNoAutoLeft : 1 = false;
  bool FNoAutoTop : 1 = false;
  bool IPlainFill : 1 = false;
  // The plain fill's colour (PlainFill).
  TAlphaColor FColor = 0xFFFFFFFF;
  TShapePaintState IPaint;
  TRectF FAdjustedRect;
  TRectF FImageRect;
  std::unique_ptr<TNodeShapeExtras> FExtras;
  std::unique_ptr<TNodeShapeList> FChildren;
  std::unique_ptr<TNodeConnectionList> FConnections;
  TTreeNodeShape* FParent = nullptr;
  TTreeNodeShape* IParents0 = nullptr;
  int FX0 = 0;
  int FY0 = 0;
  int FX1 = 0;
  int FY1 = 0;
  int FBrotherIndex = -1;
  TTreeNodeImageIndex FImageIndex = tiFolderOpenClose;
  int IImageHeight = 13;
  int IImageWidth = 15;

 public:
  // After the fields, so that the one-byte ones come first.
  TLazyEvent<TClickShapeEvent> OnClick;
  TLazyEvent<TClickShapeEvent> OnDblClick;
  TLazyEvent<TMouseShapeEvent> OnMouseEnter;
  TLazyEvent<TMouseShapeEvent> OnMouseLeave;
  TLazyEvent<TMouseShapeEvent> OnMouseMove;
};

}  // namespace kiv
