#pragma once
// A whole diagram as kivtree draws it: the options a command line gives for
// it, and the picture measured from the tree (where its corner lies, its
// scale and its size), whose parts the writers draw one by one.
#include <QPageSize>
#include <QString>
#include <optional>

#include "kiv/platform/KivTypes.h"

class QPainter;
class QRectF;

namespace kiv {
class TCustomTree;
}

namespace kivtree {

// The side of a tile, in pixels, when --tile-size does not say.
constexpr int DefaultTileSize = 2048;

/// How a whole diagram is written.
struct TPictureOptions {
  // Percent; 100 (the tree's own font size, readable) when not given.
  std::optional<double> Zoom;
  // A folder of tiles instead of one picture file.
  QString TilesFolder;
  int TileSize = DefaultTileSize;
  // A PDF over pages of PageSize instead of one page of the diagram's size.
  bool Pages = false;
  QPageSize::PageSizeId PageSize = QPageSize::A4;
};

/// The whole diagram as one picture at a scale.
struct TWholePicture {
  // The diagram point at the picture's top left corner.
  kiv::TPointF Origin;
  // Picture pixels per diagram unit.
  double Scale = 1;
  // Whole pixels.
  double Width = 0;
  double Height = 0;
};

// A picture shows the diagram, not the control: no bevels, no border.
void ShowDiagramOnly(kiv::TCustomTree& Tree);

// Lays the tree out and measures its whole picture at ZoomPercent, a few
// blank pixels round the diagram included. kiv::EKivError when the diagram
// is empty.
TWholePicture MeasureWholePicture(kiv::TCustomTree& Tree, double ZoomPercent);

// Draws Part (picture pixels) of Picture onto Painter, Part's corner at the
// painter's origin. Level of detail as the painter's device asks: none on a
// vector device.
void DrawPicturePart(kiv::TCustomTree& Tree, QPainter& Painter, const TWholePicture& Picture,
                     const QRectF& Part);

// A picture side as digits, however large.
std::string WholePixels(double Side);

}  // namespace kivtree
