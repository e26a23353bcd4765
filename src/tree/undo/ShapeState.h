#pragma once
// What a move, a resize, expanding or collapsing and a check mark change of
// one shape, as it stands, so that putting it back leaves the shape's stored
// form as it was: where it is and how large, whether it is expanded, shown
// and checked.
#include <vector>

#include "kiv/platform/KivTypes.h"
#include "kiv/tree/base/TreeTypes.h"

namespace kiv {

class TTreeNodeShape;

/// A shape's rectangle, size and position switches, a polygon's points, and
/// its expanded, visible and check state.
struct TShapeState {
  int X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;
  bool AutoSize = false;
  // Whether the shape had auto-position flags at all, and their values.
  bool HasAutoPosition = false;
  bool AutoLeft = true, AutoTop = true;
  std::vector<TPoint> Points;
  bool Expanded = false;
  bool Visible = true;
  // The check mark is one of the check images.
  TTreeNodeImageIndex ImageIndex = tiNone;

  static TShapeState Of(const TTreeNodeShape& Shape);
  // Puts Shape back as it was when this was taken.
  void ApplyTo(TTreeNodeShape& Shape) const;

  bool operator==(const TShapeState&) const = default;
};

}  // namespace kiv
