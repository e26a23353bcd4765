#pragma once
// The index page of a folder of tiles: an HTML table that puts them together.
#include <QString>

namespace kivtree {

/// A grid of tiles and how they are named.
struct TTileGrid {
  int Rows = 0;
  int Columns = 0;
  // Pixels of a full tile, and of the whole picture.
  int TileSize = 0;
  int Width = 0;
  int Height = 0;
  // Width and height of the tile at Row, Column.
  int TileWidth(int Column) const;
  int TileHeight(int Row) const;
  // tile-r003-c012.png: row and column from 0, as many digits as the largest
  // needs (3 at least), so that names sort in reading order.
  QString TileName(int Row, int Column) const;
};

// The grid of Width x Height pixels cut into tiles of TileSize.
TTileGrid TileGridOf(int Width, int Height, int TileSize);

// The index page: Title (escaped) and the tiles in a table without gaps.
QString TileIndexPage(const TTileGrid& Grid, const QString& Title);

}  // namespace kivtree
