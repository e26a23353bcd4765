// Taking and putting back a shape's geometry for undo.
#include "tree/undo/ShapeGeometry.h"

#include "kiv/tree/node/PolygonShape.h"
#include "kiv/tree/node/ShapeAutoPosition.h"
#include "kiv/tree/node/TreeNodeShape.h"

namespace kiv {

// Of copies the rectangle's corners, the auto-size switch, the auto-position flags and, for a
// polygon only, every point as an X and Y pair.
TShapeGeometry TShapeGeometry::Of(const TTreeNodeShape& Shape) {
  TShapeGeometry G;
  G.X0 = Shape.X0();
  G.Y0 = Shape.Y0();
  G.X1 = Shape.X1();
  G.Y1 = Shape.Y1();
  G.AutoSize = Shape.AutoSize();
  // HasAutoPosition tells a shape with no auto-position apart from one whose flags are both set;
  // AutoLeft and AutoTop are read in either case.
  G.HasAutoPosition = Shape.AutoPositionIfAny() != nullptr;
  G.AutoLeft = Shape.AutoPositionLeft();
  G.AutoTop = Shape.AutoPositionTop();
  if (const auto* Polygon = dynamic_cast<const TPolygonShape*>(&Shape)) {
    const TPointCollection& Points = Polygon->Points();
    G.Points.reserve(std::size_t(Points.Count()));
    for (int I = 0; I < Points.Count(); ++I) G.Points.push_back({Points.Item(I).X(), Points.Item(I).Y()});
  }
  return G;
}

void TShapeGeometry::ApplyTo(TTreeNodeShape& Shape) const {
  // The points first: a polygon measures its rectangle from them.
  if (auto* Polygon = dynamic_cast<TPolygonShape*>(&Shape))
    for (int I = 0; I < int(Points.size()) && I < Polygon->Points().Count(); ++I)
      Polygon->Points().SetPoint(I, Points[std::size_t(I)]);
  Shape.SetX0(X0);
  Shape.SetY0(Y0);
  // With AutoSize on, the shape works out X1 and Y1 itself, so the saved ones are not written.
  if (!AutoSize) {
    Shape.SetX1(X1);
    Shape.SetY1(Y1);
  }
  Shape.SetAutoSize(AutoSize);
  Shape.SetAutoPosition(HasAutoPosition ? &TTreeShapeAutoPosition::Fixed(AutoLeft, AutoTop) : nullptr);
}

}  // namespace kiv
