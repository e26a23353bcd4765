#pragma once
// TCustomTreeShape: a node whose outline its subclass defines (no picture,
// style tssCustom). TPolygonShape: a node outlined by its own points, in
// diagram coordinates; its rectangle is the points' bounding box.
#include <memory>
#include <vector>

#include "kiv/component/Collection.h"
#include "kiv/tree/node/TreeNodeShape.h"

namespace kiv {

class TPointCollection;

/// One point of a polygon shape, in diagram coordinates.
class TPointItem : public TPersistent {
  KIV_PERSISTENT(TPointItem)

 public:
  explicit TPointItem(TPointCollection* ACollection = nullptr) : ICollection(ACollection) {}

  int X() const { return FX; }
  // Marks the polygon's size stale and repaints.
  void SetX(int Value);
  int Y() const { return FY; }
  void SetY(int Value);
  // The owning polygon, or none.
  TPolygonShape* Shape() const;

  void Assign(const TPersistent& Source) override;

 private:
  int FY = 0;
  int FX = 0;
  TPointCollection* ICollection;
};

/// The points of a polygon shape.
class TPointCollection : public TCollection {
  KIV_PERSISTENT(TPointCollection)

 public:
  explicit TPointCollection(TPolygonShape* AOwner = nullptr) : IOwner(AOwner) {}

  int Count() const override { return int(FItems.size()); }
  TPointItem& Item(int Index) override { return *FItems[Index]; }
  const TPointItem& Item(int Index) const override { return *FItems[Index]; }
  TPointItem& AddItem() override;
  void Clear() override;
  // Appends a point and repaints.
  TPointItem& Add() { return AddItem(); }
  TPointItem& Insert(int Index);
  void Delete(int Index);
  TPoint GetPoint(int Index) const;
  void SetPoint(int Index, const TPoint& Value);

  TPolygonShape* Shape() const { return IOwner; }
  // The owner's size is stale and it repaints.
  void Changed();

  void Assign(const TPersistent& Source) override;

 private:
  void CheckIndex(int Index, int Limit) const;

  std::vector<std::unique_ptr<TPointItem>> FItems;
  TPolygonShape* IOwner;
};

/// A node whose outline a subclass defines.
class TCustomTreeShape : public TTreeNodeShape {
  KIV_PERSISTENT(TCustomTreeShape)

 public:
  explicit TCustomTreeShape(TComponent* AOwner);
};

/// A node outlined by its own points; its rectangle is their bounding box.
class TPolygonShape : public TCustomTreeShape {
  KIV_PERSISTENT(TPolygonShape)

 public:
  explicit TPolygonShape(TComponent* AOwner);
  ~TPolygonShape() override;

  TPointCollection& Points() { return *FPoints; }
  const TPointCollection& Points() const { return *FPoints; }
  void SetPoints(const TPointCollection& Value);
  TPointItem& Add(int X, int Y);
  TPointItem& Insert(int Index, int X, int Y);

  double Area() const;
  // Unset (0, 0) without points.
  TPointF Centroid() const;
  // Index of the first point within the selection's handle size of (X, Y),
  // else -1.
  int ClickedPoint(int X, int Y) const;
  // Seven sample points for a polygon without any.
  void FillSample();

  // Draw as an open line.
  bool IsPolyLine() const { return FIsPolyLine; }
  void SetIsPolyLine(bool Value) { FIsPolyLine = Value; }
  // Index of the point being dragged, -1 when none.
  int ResizingHandle() const { return FResizingHandle; }

  // ---- overrides ----
  int GetShapePoints(const TRectF& Rect, TShapePoints& Points) const override;
  // The bounding box of the points.
  void RecalcSize(TCanvas3D& ACanvas) override;
  void DrawHandles() override;
  TCursor GetHandleCursor(int X, int Y) override;
  TTreeShapeHandle GetResizingHandle(int X, int Y) override;
  void MoveRelative(int OfsX, int OfsY, bool MoveChilds) override;
  // Only rcCustom: moves the point being dragged.
  void Resize(TTreeShapeHandle ACorner, int DeltaX, int DeltaY) override;
  void Loaded() override;
  void Assign(const TPersistent& Source) override;

 private:
  std::unique_ptr<TPointCollection> FPoints;
  int FResizingHandle = -1;
  bool FIsPolyLine = false;
};

}  // namespace kiv
