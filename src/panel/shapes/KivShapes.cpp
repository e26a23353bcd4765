/*
 * Keeps an owned list of shape items, each wrapping one shape made by the collection's shape class
 * for the owner's current panel. Indexed access is range-checked and throws ERangeError. Delete
 * and a non-empty Clear repaint the owner, while Add and Assign do not. Assign rebuilds the list
 * by adding one item per source item and copying that item's shape.
 */
#include "kiv/panel/shapes/KivShapes.h"

#include <string>

#include "kiv/component/ClassBuilder.h"
#include "kiv/panel/shapes/KivCustomShape.h"
#include "kiv/platform/KivExceptions.h"

namespace kiv {

const TClassInfo& TKivShapeItem::StaticClassInfo() {
  using I = TKivShapeItem;
  static const TClassInfo Info =
      TClassBuilder<I>("TKivShapeItem", &TPersistent::StaticClassInfo())
          .Object(
              "Shape", [](const I& X) -> const TKivCustomShape* { return &X.Shape(); },
              [](I& X) -> TKivCustomShape& { return X.Shape(); })
          .Build();
  return Info;
}

TKivShapeItem::TKivShapeItem(TKivShapes& ACollection)
    : FShape(ACollection.ShapeClass()(ACollection.Owner().ParentChart())) {
  FShape->SetDefaultTransparent(true);
}

TKivShapeItem::~TKivShapeItem() = default;

// Copies into the item's existing shape; the item keeps ownership of its own shape.
void TKivShapeItem::SetShape(const TKivCustomShape& Value) { FShape->Assign(Value); }

void TKivShapeItem::Assign(const TPersistent& Source) {
  if (const auto* Other = dynamic_cast<const TKivShapeItem*>(&Source)) {
    if (Other != this) FShape->Assign(*Other->FShape);
    return;
  }
  TPersistent::Assign(Source);
}

const TClassInfo& TKivShapes::StaticClassInfo() {
  static const TClassInfo Info{"TKivShapes", &TCollection::StaticClassInfo(), {}, {}};
  return Info;
}

TKivShapes::TKivShapes(TKivCustomShape& AOwner, TKivShapeClass AShapeClass)
    : FOwner(AOwner), IShapeClass(AShapeClass) {}

// A factory given to the constructor wins; otherwise the owner's ChildShapeClass is used, which
// for TKivCustomShape is TKivShape::CreateShape.
TKivShapeClass TKivShapes::ShapeClass() const { return IShapeClass ? IShapeClass : FOwner.ChildShapeClass(); }

// Destroying the collection with its owner repaints nothing: the owner is
// going away.
TKivShapes::~TKivShapes() = default;

void TKivShapes::CheckIndex(int Index) const {
  // With 3 shapes, index 3 or -1 throws, for example "Shape index 3 out of bounds (3 shapes)".
  if (Index < 0 || Index >= Count())
    throw ERangeError("Shape index " + std::to_string(Index) + " out of bounds (" + std::to_string(Count()) +
                      " shapes)");
}

const TKivShapeItem& TKivShapes::Item(int Index) const {
  CheckIndex(Index);
  return *FItems[std::size_t(Index)];
}

TKivShapeItem& TKivShapes::Get(int Index) {
  CheckIndex(Index);
  return *FItems[std::size_t(Index)];
}

void TKivShapes::Put(int Index, const TKivShapeItem& Value) { Get(Index).Assign(Value); }

TKivShapeItem& TKivShapes::Add() {
  FItems.push_back(std::make_unique<TKivShapeItem>(*this));
  return *FItems.back();
}

void TKivShapes::Delete(int Index) {
  CheckIndex(Index);
  // Erasing destroys the item and its shape.
  FItems.erase(FItems.begin() + Index);
  FOwner.Repaint();
}

void TKivShapes::Clear() {
  if (FItems.empty()) return;
  FItems.clear();
  FOwner.Repaint();
}

void TKivShapes::Assign(const TPersistent& Source) {
  const auto* Other = dynamic_cast<const TKivShapes*>(&Source);
  if (!Other) {
    TPersistent::Assign(Source);
    return;
  }
  if (Other == this) return;
  FItems.clear();
  // Each copy is a new item made by this collection's factory, then filled from the source item.
  for (const auto& Item : Other->FItems) Add().Assign(*Item);
}

}  // namespace kiv
