#pragma once
// Where a shape is and how large: everything a move or a resize changes, as
// it stands, so that putting it back leaves the shape's stored form as it was.
#include <vector>

#include "kiv/platform/KivTypes.h"

namespace kiv {

class TTreeNodeShape;

/// A shape's rectangle, size and position switches, and a polygon's points.
struct TShapeGeometry {
  int X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;
  bool AutoSize = false;
  // Whether the shape had auto-position flags at all, and their values.
  bool HasAutoPosition = false;
  bool AutoLeft = true, AutoTop = true;
  std::vector<TPoint> Points;

  static TShapeGeometry Of(const TTreeNodeShape& Shape);
  // Puts Shape back as it was when this was taken.
  void ApplyTo(TTreeNodeShape& Shape) const;

  bool operator==(const TShapeGeometry&) const = default;
};

}  // namespace kiv
