#pragma once
// kivtree's bitmaps of a whole diagram: one picture when it fits in one at
// the chosen scale, else a folder of tiles at that scale.
#include <QString>

#include "KivTreePicture.h"

namespace kivtree {

// The largest side of one bitmap, in pixels.
constexpr double MaxRasterSide = 16384;

// Picture as one PNG, BMP or JPEG file (by extension), written whole or not
// at all. kiv::EKivError, offering tiles, when a side is over MaxRasterSide.
void SaveRasterPicture(kiv::TCustomTree& Tree, const TWholePicture& Picture, const QString& FileName);

// Picture cut into PNG tiles of TileSize pixels (those of the last row and
// column as large as what is left), named by row and column
// (tile-r000-c000.png), and an index.html that lays them out, in Folder
// (made when missing). Title names the diagram on the index page.
void SaveTiles(kiv::TCustomTree& Tree, const TWholePicture& Picture, const QString& Folder, int TileSize,
               const QString& Title);

}  // namespace kivtree
