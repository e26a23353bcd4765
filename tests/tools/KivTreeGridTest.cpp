// How kivtree cuts a whole picture: tiles with their index page, and pages.
#include <gtest/gtest.h>

#include "KivTreeTileIndex.h"
#include "KivTreeVector.h"

namespace {

using kivtree::TileGridOf;

TEST(KivTreeGridTest, TheGridCoversThePictureWithTilesCutAtItsEdges) {
  struct Case {
    int Width, Height, Tile, Rows, Columns, LastWidth, LastHeight;
  };
  // Each case traces the cut: 5000 wide in 1024 tiles is four full columns (4096) plus a fifth of
  // 904; 2049 high in 2048 tiles leaves a second row one pixel high.
  const Case Cases[] = {
      {100, 100, 2048, 1, 1, 100, 100},
      {2048, 2049, 2048, 2, 1, 2048, 1},
      {5000, 300, 1024, 1, 5, 904, 300},
  };
  for (const Case& C : Cases) {
    const kivtree::TTileGrid Grid = TileGridOf(C.Width, C.Height, C.Tile);
    EXPECT_EQ(Grid.Rows, C.Rows);
    EXPECT_EQ(Grid.Columns, C.Columns);
    EXPECT_EQ(Grid.TileWidth(Grid.Columns - 1), C.LastWidth);
    EXPECT_EQ(Grid.TileHeight(Grid.Rows - 1), C.LastHeight);
  }
}

TEST(KivTreeGridTest, NamesSortInReadingOrderHoweverManyTiles) {
  // Both indices are padded to the digits the larger count needs: two rows pad to three digits,
  // while 1200 columns pad to four, rows included.
  EXPECT_EQ(TileGridOf(100, 100, 64).TileName(1, 0), "tile-r001-c000.png");
  EXPECT_EQ(TileGridOf(64 * 1200, 64, 64).TileName(0, 1005), "tile-r0000-c1005.png");
}

TEST(KivTreeGridTest, TheIndexPageEscapesItsTitle) {
  const QString Page = kivtree::TileIndexPage(TileGridOf(100, 100, 64), "<b>&\"x\"");
  EXPECT_TRUE(Page.contains("&lt;b&gt;&amp;&quot;x&quot;"));
  EXPECT_FALSE(Page.contains("<b>"));
  // 100 x 100 in 64-pixel tiles is a 2 x 2 grid, so four images.
  EXPECT_EQ(Page.count("<img "), 4);
}

TEST(KivTreeGridTest, PagesAlongASideOverlapAndCoverIt) {
  // Each page after the first adds 718 - 36 = 682 pixels, so two pages cover up to 1400 and 1401
  // needs a third.
  EXPECT_EQ(kivtree::PartsAlong(700, 718, 36), 1);
  EXPECT_EQ(kivtree::PartsAlong(718, 718, 36), 1);
  EXPECT_EQ(kivtree::PartsAlong(719, 718, 36), 2);
  EXPECT_EQ(kivtree::PartsAlong(718 + 682, 718, 36), 2);
  EXPECT_EQ(kivtree::PartsAlong(718 + 683, 718, 36), 3);
}

}  // namespace
