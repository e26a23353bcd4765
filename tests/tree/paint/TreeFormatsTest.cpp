// The grid, page, cross box and hot-track formats: defaults, setters that
// ignore bad values, page arithmetic and the printer page size.
#include <QGuiApplication>
#include <QPageSize>
#include <QScreen>
#include <limits>

#include "PaintFixture.h"
#include "kiv/platform/KivMath.h"

namespace kiv::test {
namespace {

TEST_F(PaintTest, FormatDefaults) {
  EXPECT_FALSE(Tree.Grid().Visible());
  EXPECT_EQ(Tree.Grid().Step(), 10);
  EXPECT_EQ(Tree.Grid().VertStep(), 10);
  EXPECT_EQ(Tree.Grid().BigStep(), 10);
  EXPECT_EQ(Tree.Grid().Color(), 0xFF808080);
  EXPECT_FALSE(Tree.Grid().Pen().Visible());
  EXPECT_EQ(Tree.Grid().Pen().Color(), 0xFFC0C0C0);
  EXPECT_FALSE(Tree.Grid().BigPen().Visible());
  EXPECT_EQ(Tree.Grid().BigPen().Color(), 0xFF808080);
  EXPECT_TRUE(Tree.Page().UsePrinter());
  EXPECT_EQ(Tree.Page().Page(), 1);
  EXPECT_EQ(Tree.Page().Border().Color(), 0xFFA9A9A9);
  EXPECT_FALSE(Tree.HotTrack().Active());
  EXPECT_TRUE(Tree.HotTrack().HotLink());
  EXPECT_EQ(Tree.CrossBox().Size(), 5);
}

TEST_F(PaintTest, StepSettersIgnoreValuesBelowOne) {
  TTreeGrid& Grid = Tree.Grid();
  // Each step setter ignores 0 and negatives, so after the loop all steps keep the default 10.
  for (int Bad : {0, -1, -100}) {
    Grid.SetStep(Bad);
    Grid.SetVertStep(Bad);
    Grid.SetHorizStep(Bad);
    Grid.SetBigStep(Bad);
  }
  EXPECT_EQ(Grid.HorizStep(), 10);
  EXPECT_EQ(Grid.VertStep(), 10);
  EXPECT_EQ(Grid.BigStep(), 10);
  // SetStep sets the horizontal and vertical steps together.
  Grid.SetStep(7);
  EXPECT_EQ(Grid.HorizStep(), 7);
  EXPECT_EQ(Grid.VertStep(), 7);
}

TEST_F(PaintTest, PrinterPageIsA4AtTheScreenResolution) {
  const QScreen* Screen = QGuiApplication::primaryScreen();
  ASSERT_NE(Screen, nullptr);
  // The expected page is A4 in pixels at the primary screen's logical DPI, rounded to a whole
  // resolution.
  const QSize A4 = QPageSize(QPageSize::A4).sizePixels(Round(Screen->logicalDotsPerInch()));
  EXPECT_EQ(Tree.Page().Width(), A4.width());
  EXPECT_EQ(Tree.Page().Height(), A4.height());
  // A4 is portrait, so its height exceeds its width.
  EXPECT_GT(Tree.Page().Height(), Tree.Page().Width());
  // Setting a width switches printer sizing off. The height then reads a fixed 1058, independent
  // of the A4 size above.
  Tree.Page().SetWidth(300);
  EXPECT_FALSE(Tree.Page().UsePrinter());
  EXPECT_EQ(Tree.Page().Width(), 300);
  EXPECT_EQ(Tree.Page().Height(), 1058);
}

class PageCountTest : public PaintTest {
 protected:
  PageCountTest() {
    Tree.Page().SetWidth(100);
    Tree.Page().SetHeight(100);
    // Right 250 and bottom 150: 2.5 and 1.5 pages, both rounded to 2.
    AddBox(Tree, 200, 100, 250, 150, clRed);
    // Rendering fills TotalBounds with the box, and the page count is taken from those bounds.
    Render(Tree);
  }
};

// The expected 9 is 3 by 3: each axis counts one page more than its rounded 2.
TEST_F(PageCountTest, CountRoundsHalvesToEven) { EXPECT_EQ(Tree.Page().Count(), 9); }

TEST_F(PageCountTest, SettingAPageScrollsToIt) {
  // In the 3 by 3 layout page 5 is the middle one. The page rectangle is therefore 100..200 each
  // way, and the view scrolls by -100 each way to show it.
  Tree.Page().SetPage(5);
  EXPECT_EQ(Tree.Page().Page(), 5);
  EXPECT_EQ(Tree.GetRectangle(), (TRectF{100, 100, 200, 200}));
  EXPECT_EQ(Tree.View3DOptions().HorizOffset(), -100);
  EXPECT_EQ(Tree.View3DOptions().VertOffset(), -100);
}

TEST_F(PageCountTest, PagesOutOfRangeAreIgnored) {
  // 0 and -1 fall before the first page and 10 is past the ninth, so each is ignored: the page
  // stays 1 and its rectangle stays 0..100.
  for (int Bad : {0, -1, 10}) {
    Tree.Page().SetPage(Bad);
    EXPECT_EQ(Tree.Page().Page(), 1);
  }
  EXPECT_EQ(Tree.GetRectangle(), (TRectF{0, 0, 100, 100}));
}

struct TPageSizeCase {
  int Width;
  int Height;
  int Count;
};

class PageSizeTest : public PaintTest, public ::testing::WithParamInterface<TPageSizeCase> {};

TEST_P(PageSizeTest, NonPositiveSizeCountsOnePageOnThatAxis) {
  Tree.Page().SetWidth(GetParam().Width);
  Tree.Page().SetHeight(GetParam().Height);
  // This is the same box as in PageCountTest. A page side of 100 counts 3 pages on its axis, and a
  // side of 0 or less counts 1, so 0 by 100 gives 1 by 3.
  AddBox(Tree, 200, 100, 250, 150, clRed);
  Render(Tree);
  EXPECT_EQ(Tree.Page().Count(), GetParam().Count);
  // The last page, numbered Count, is accepted by SetPage.
  Tree.Page().SetPage(GetParam().Count);
  EXPECT_EQ(Tree.Page().Page(), GetParam().Count);
}

INSTANTIATE_TEST_SUITE_P(Sizes, PageSizeTest,
                         ::testing::Values(TPageSizeCase{0, 100, 3}, TPageSizeCase{100, 0, 3},
                                           TPageSizeCase{-5, -5, 1}, TPageSizeCase{0, 0, 1}));

// Before any paint the bounds are zero, so each axis counts one page.
TEST_F(PaintTest, PageCountBeforeAnyPaintIsOne) { EXPECT_EQ(Tree.Page().Count(), 1); }

TEST_F(PaintTest, PageCountOfTinyPagesOnAHugeDiagramStopsAtTheLargestInt) {
  Tree.Page().SetWidth(1);
  Tree.Page().SetHeight(1);
  // Bounds are set directly, so no paint is needed. With 2e8 one-pixel pages each way, the product
  // runs far past the int range, and the count is capped at its largest value.
  Tree.SetTotalBounds(TRectF{0, 0, 2e8f, 2e8f});
  EXPECT_EQ(Tree.Page().Count(), std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace kiv::test
