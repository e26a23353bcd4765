// The drawing side of a polygon node: its outline is its own points, and
// each point is a handle that can be dragged.
#include <algorithm>

#include "kiv/tree/base/TreeHost.h"
#include "kiv/tree/node/PolygonShape.h"

namespace kiv {

int TPolygonShape::GetShapePoints(const TRectF&, TShapePoints& Points) const {
  const int Count = std::min(FPoints->Count(), MaxShapePoints);
  for (int I = 0; I < Count; ++I) {
    const TPointItem& Item = FPoints->Item(I);
    Points[I] = {float(Item.X()), float(Item.Y())};
  }
  return Count;
}

void TPolygonShape::DrawHandles() {
  for (int I = 0; I < FPoints->Count(); ++I)
    Host()->DrawHandle(this, rcCustom, FPoints->Item(I).X(), FPoints->Item(I).Y());
}

TTreeShapeHandle TPolygonShape::GetResizingHandle(int X, int Y) {
  FResizingHandle = ClickedPoint(X, Y);
  return FResizingHandle == -1 ? rcNone : rcCustom;
}

TCursor TPolygonShape::GetHandleCursor(int X, int Y) {
  return GetResizingHandle(X, Y) == rcCustom ? crSizeAll : crDefault;
}

}  // namespace kiv
