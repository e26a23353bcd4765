#pragma once
// The child shapes of a framed shape: an owned collection of items, each
// holding one shape.
#include <memory>
#include <vector>

#include "kiv/component/Collection.h"

namespace kiv {

class TCustomKivPanel;
class TKivCustomShape;
class TKivShapes;

// Creates a shape of some class on a panel: what a class reference is to
// the collection.
using TKivShapeClass = std::unique_ptr<TKivCustomShape> (*)(TCustomKivPanel* AOwner);

/// One child shape of a framed shape.
class TKivShapeItem : public TPersistent {
  KIV_PERSISTENT(TKivShapeItem)

 public:
  // The shape is made with the collection's shape class on the owner
  // shape's panel, transparent by default.
  explicit TKivShapeItem(TKivShapes& ACollection);
  ~TKivShapeItem() override;

  TKivCustomShape& Shape() const { return *FShape; }
  // Writing copies.
  void SetShape(const TKivCustomShape& Value);

  // Copies the shape of another item.
  void Assign(const TPersistent& Source) override;

 private:
  std::unique_ptr<TKivCustomShape> FShape;
};

/// The child shapes of a framed shape.
class TKivShapes : public TCollection {
  KIV_PERSISTENT(TKivShapes)

 public:
  // Without a shape class, new items take the owner's ChildShapeClass().
  explicit TKivShapes(TKivCustomShape& AOwner, TKivShapeClass AShapeClass = nullptr);
  ~TKivShapes() override;

  int Count() const override { return int(FItems.size()); }
  TKivShapeItem& Item(int Index) override { return Get(Index); }
  const TKivShapeItem& Item(int Index) const override;
  TKivShapeItem& AddItem() override { return Add(); }
  // Removes every item and repaints the owner shape.
  void Clear() override;

  TKivShapeItem& Add();
  // Raise ERangeError for an index outside the list.
  TKivShapeItem& Get(int Index);
  void Put(int Index, const TKivShapeItem& Value);
  // Removes one item and repaints the owner shape.
  void Delete(int Index);

  TKivCustomShape& Owner() const { return FOwner; }
  TKivShapeClass ShapeClass() const;
  void SetShapeClass(TKivShapeClass Value) { IShapeClass = Value; }

  // Copies the items of another collection, silently.
  void Assign(const TPersistent& Source) override;

 private:
  void CheckIndex(int Index) const;

  TKivCustomShape& FOwner;
  TKivShapeClass IShapeClass;
  std::vector<std::unique_ptr<TKivShapeItem>> FItems;
};

}  // namespace kiv
