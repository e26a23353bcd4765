// Tile grids and the HTML page that shows a folder of tiles as one picture.
#include "KivTreeTileIndex.h"

#include <algorithm>

namespace kivtree {

namespace {

// Counts the characters of the decimal form: 0 gives 1, 1199 gives 4.
int DigitsOf(int Value) { return int(QString::number(Value).size()); }

}  // namespace

// The last column gets what remains: Width 5000 with TileSize 2048 gives 2048, 2048 and 5000 -
// 4096 = 904.
int TTileGrid::TileWidth(int Column) const { return std::min(TileSize, Width - Column * TileSize); }

int TTileGrid::TileHeight(int Row) const { return std::min(TileSize, Height - Row * TileSize); }

QString TTileGrid::TileName(int Row, int Column) const {
  // 1200 columns make 1199 the largest index, so 4 digits: column 42 is named c0042, and every
  // name in a grid has the same length.
  const int Digits = std::max({3, DigitsOf(Rows - 1), DigitsOf(Columns - 1)});
  return QStringLiteral("tile-r%1-c%2.png")
      .arg(Row, Digits, 10, QLatin1Char('0'))
      .arg(Column, Digits, 10, QLatin1Char('0'));
}

TTileGrid TileGridOf(int Width, int Height, int TileSize) {
  // Ceiling division, in the struct's field order: Width 5000 with TileSize 2048 gives (5000 +
  // 2047) / 2048 = 3 columns; a zero side gives no tiles.
  return {(Height + TileSize - 1) / TileSize, (Width + TileSize - 1) / TileSize, TileSize, Width, Height};
}

QString TileIndexPage(const TTileGrid& Grid, const QString& Title) {
  const QString Escaped = Title.toHtmlEscaped();
  // The escaped title fills both %1 markers; line-height 0 and block images make the tiles meet
  // without gaps.
  QString Page = QStringLiteral(
                     "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>%1</title>\n"
                     "<style>table{border-collapse:collapse;border-spacing:0}"
                     "td{padding:0;line-height:0}img{display:block}</style>\n"
                     "</head>\n<body>\n<p>%1: %2 &times; %3 pixels in %4 &times; %5 tiles</p>\n<table>\n")
                     .arg(Escaped)
                     .arg(Grid.Width)
                     .arg(Grid.Height)
                     .arg(Grid.Rows)
                     .arg(Grid.Columns);
  for (int Row = 0; Row < Grid.Rows; ++Row) {
    Page += QStringLiteral("<tr>");
    // Each image carries its real size, so the narrower last column and row line up.
    for (int Column = 0; Column < Grid.Columns; ++Column)
      Page += QStringLiteral("<td><img src=\"%1\" width=\"%2\" height=\"%3\" alt=\"\"></td>")
                  .arg(Grid.TileName(Row, Column))
                  .arg(Grid.TileWidth(Column))
                  .arg(Grid.TileHeight(Row));
    Page += QStringLiteral("</tr>\n");
  }
  Page += QStringLiteral("</table>\n</body>\n</html>\n");
  return Page;
}

}  // namespace kivtree
