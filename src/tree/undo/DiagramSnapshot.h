#pragma once
// The whole diagram as undo keeps it: its elements' stored form, compressed
// (a history of edits of a large diagram holds many), and what reading that
// form back would not give as it was (a polygon sizes itself to its points
// until it is loaded, after which it keeps the size it has).
#include <QByteArray>
#include <vector>

namespace kiv {

class TCustomTree;

/// A diagram's elements, to be put back byte for byte.
struct TDiagramSnapshot {
  // The stored form, compressed.
  QByteArray Packed;
  // Positions in Shapes of the polygons that size themselves.
  std::vector<int> AutoSizedPolygons;

  static TDiagramSnapshot Of(const TCustomTree& Tree);
  // Replaces Tree's elements by these.
  void RestoreTo(TCustomTree& Tree) const;

  bool operator==(const TDiagramSnapshot&) const = default;
};

}  // namespace kiv
