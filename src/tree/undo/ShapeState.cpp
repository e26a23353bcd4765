// Taking and putting back a shape's state for undo.
#include "tree/undo/ShapeState.h"

#include "kiv/tree/node/PolygonShape.h"
#include "kiv/tree/node/ShapeAutoPosition.h"
#include "kiv/tree/node/TreeNodeShape.h"

namespace kiv {

TShapeState TShapeState::Of(const TTreeNodeShape& Shape) {
  TShapeState S;
  S.X0 = Shape.X0();
  S.Y0 = Shape.Y0();
  S.X1 = Shape.X1();
  S.Y1 = Shape.Y1();
  S.AutoSize = Shape.AutoSize();
  S.HasAutoPosition = Shape.AutoPositionIfAny() != nullptr;
  S.AutoLeft = Shape.AutoPositionLeft();
  S.AutoTop = Shape.AutoPositionTop();
  if (const auto* Polygon = dynamic_cast<const TPolygonShape*>(&Shape)) {
    const TPointCollection& Points = Polygon->Points();
    S.Points.reserve(std::size_t(Points.Count()));
    for (int I = 0; I < Points.Count(); ++I) S.Points.push_back({Points.Item(I).X(), Points.Item(I).Y()});
  }
  S.Expanded = Shape.Expanded();
  S.Visible = Shape.Visible();
  S.ImageIndex = Shape.ImageIndex();
  return S;
}

void TShapeState::ApplyTo(TTreeNodeShape& Shape) const {
  // The points first: a polygon measures its rectangle from them.
  if (auto* Polygon = dynamic_cast<TPolygonShape*>(&Shape))
    for (int I = 0; I < int(Points.size()) && I < Polygon->Points().Count(); ++I)
      Polygon->Points().SetPoint(I, Points[std::size_t(I)]);
  Shape.SetX0(X0);
  Shape.SetY0(Y0);
  if (!AutoSize) {
    Shape.SetX1(X1);
    Shape.SetY1(Y1);
  }
  Shape.SetAutoSize(AutoSize);
  Shape.SetAutoPosition(HasAutoPosition ? &TTreeShapeAutoPosition::Fixed(AutoLeft, AutoTop) : nullptr);
  Shape.SetImageIndex(ImageIndex);
  // Silently, as expanding does: the descendants' visibility is put back
  // shape by shape.
  Shape.StoreExpanded(Expanded);
  Shape.SetVisible(Visible);
  Shape.ElementChanged(&Shape);
}

}  // namespace kiv
