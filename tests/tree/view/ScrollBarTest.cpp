// The tree's scroll bars: range and visibility after a paint, the platform
// bars following once the paint is over, the user moving a bar, offsets the
// bars' range does not hold, manual bars, copying and stored forms.
#include <QScrollBar>

#include "ViewFixture.h"
#include "kiv/component/ClassRegistry.h"
#include "kiv/component/StoredForm.h"
#include "kiv/tree/format/TreePage.h"

namespace kiv::test {
namespace {

// One diagram box, the offsets set before the first paint, and what each bar should then show. The
// range numbers trace as in "Wide": the box's right edge 900 gives Max 901, one unit beyond it,
// and its left edge 10 would give 9, but the view's left edge at 0 lies further out, so Min is 0.
struct TBarCase {
  const char* Name;
  TRect Box;
  TPoint Offsets;
  // Expected Min and Max of each bar; a hidden bar has none.
  bool HorzShown;
  int HorzMin, HorzMax;
  bool VertShown;
  int VertMin, VertMax;
};

class AutomaticBarTest : public ViewTest, public ::testing::WithParamInterface<TBarCase> {};

TEST_P(AutomaticBarTest, RangeAndVisibilityFollowThePaint) {
  const TBarCase& C = GetParam();
  // The offsets are written before the paint, so the range is worked out with the view already
  // scrolled. In "ScrolledLeft" the view's left edge sits at 50, and the box gives 10 - 1 = 9 as
  // Min.
  AddBox(C.Box.Left, C.Box.Top, C.Box.Right, C.Box.Bottom);
  View().SetHorizOffset(C.Offsets.X);
  View().SetVertOffset(C.Offsets.Y);
  Paint();
  TKivScrollBar& H = Tree.HorzScrollBar();
  TKivScrollBar& V = Tree.VertScrollBar();
  EXPECT_EQ(H.Visible(), C.HorzShown);
  EXPECT_EQ(V.Visible(), C.VertShown);
  // Visible() is the tree's own flag, and isVisible() is the platform widget. Both have to agree
  // once the fixture's Paint has run.
  EXPECT_EQ(H.Control()->isVisible(), C.HorzShown);
  EXPECT_EQ(V.Control()->isVisible(), C.VertShown);
  // The platform bar's value is the left (top) edge of the view: it runs
  // from Min to Max less the bar's own length, which is the page it shows.
  if (C.HorzShown) {
    EXPECT_EQ(H.Min(), C.HorzMin);
    EXPECT_EQ(H.Max(), C.HorzMax);
    EXPECT_EQ(H.PageSize(), ViewWidth);
    // The horizontal bar is a 15-pixel strip along the bottom of the view.
    EXPECT_EQ(H.Control()->geometry(), QRect(0, ViewHeight - 15, ViewWidth, 15));
    EXPECT_EQ(H.Control()->minimum(), C.HorzMin);
    // For "Wide", 901 - 400 = 501 is the largest value the platform bar can take.
    EXPECT_EQ(H.Control()->maximum(), C.HorzMax - ViewWidth);
    EXPECT_EQ(H.Control()->pageStep(), ViewWidth);
    // Position is the negated offset, so an offset of -50 shows as 50.
    EXPECT_EQ(H.Position(), -C.Offsets.X);
  }
  if (C.VertShown) {
    // A shown horizontal bar takes 15 pixels from the vertical bar's length. For "Both" that
    // leaves 285, and the platform maximum is 701 - 285 = 416.
    const int Length = ViewHeight - (C.HorzShown ? 15 : 0);
    EXPECT_EQ(V.Min(), C.VertMin);
    EXPECT_EQ(V.Max(), C.VertMax);
    EXPECT_EQ(V.PageSize(), ViewHeight);
    EXPECT_EQ(V.Control()->geometry(), QRect(ViewWidth - 15, 0, 15, Length));
    EXPECT_EQ(V.Control()->maximum(), C.VertMax - Length);
    EXPECT_EQ(V.Position(), -C.Offsets.Y);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Diagrams, AutomaticBarTest,
    ::testing::Values(TBarCase{"Fits", {10, 10, 100, 100}, {0, 0}, false, 0, 0, false, 0, 0},
                      TBarCase{"Wide", {10, 10, 900, 100}, {0, 0}, true, 0, 901, false, 0, 0},
                      TBarCase{"Tall", {10, 10, 100, 700}, {0, 0}, false, 0, 0, true, 0, 701},
                      TBarCase{"Both", {10, 10, 900, 700}, {0, 0}, true, 0, 901, true, 0, 701},
                      // The range runs from the diagram's edge or the view's,
                      // whichever lies further out.
                      TBarCase{"ScrolledLeft", {10, 10, 500, 100}, {-50, 0}, true, 9, 501, false, 0, 0},
                      TBarCase{"ScrolledRight", {100, 10, 900, 100}, {50, 0}, true, -50, 901, false, 0, 0},
                      TBarCase{
                          "ScrolledBoth", {100, 100, 900, 700}, {-200, -150}, true, 99, 901, true, 99, 701}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(ViewTest, ABarIsShownAndHiddenOnlyAfterThePaint) {
  TTreeNodeShape* Box = AddBox(10, 10, 900, 100);
  // Draw is called directly rather than through the fixture's Paint, so no queued events run
  // before the checks below.
  QImage Image(ViewWidth, ViewHeight, QImage::Format_ARGB32_Premultiplied);
  {
    QPainter Painter(&Image);
    Tree.Draw(&Painter, TRectF{0, 0, float(ViewWidth), float(ViewHeight)});
  }
  EXPECT_TRUE(Tree.HorzScrollBar().Visible());
  // The tree has decided, but the platform bar only shows once queued events are processed.
  EXPECT_FALSE(Tree.HorzScrollBar().Control()->isVisible());
  QApplication::processEvents();
  EXPECT_TRUE(Tree.HorzScrollBar().Control()->isVisible());
  Box->SetX1(300);
  // Once the box no longer needs the bar, the following paint leaves both the flag and the widget
  // hidden.
  Paint();
  EXPECT_FALSE(Tree.HorzScrollBar().Visible());
  EXPECT_FALSE(Tree.HorzScrollBar().Control()->isVisible());
}

TEST_F(ViewTest, MovingThePlatformBarScrollsTheTree) {
  AddBox(10, 10, 900, 700);
  Paint();
  Log.clear();
  // Each setValue writes one offset and logs one scroll. At an offset of -120 the box, which
  // starts at x = 10, covers pixel (0, 0).
  Tree.HorzScrollBar().Control()->setValue(120);
  Tree.VertScrollBar().Control()->setValue(80);
  EXPECT_EQ(Offsets(), (TPoint{-120, -80}));
  EXPECT_EQ(Log, (std::vector<std::string>{"scroll", "scroll"}));
  EXPECT_EQ(PixelAt(Paint(), 0, 0), clRed);
}

TEST_F(ViewTest, OffsetsSetFromCodeShowOnTheBarsAndStayOutsideTheirRange) {
  AddBox(10, 10, 900, 700);
  Paint();
  Log.clear();
  View().SetHorizOffset(-40);
  View().SetVertOffset(-30);
  EXPECT_EQ(Log, (std::vector<std::string>{"scroll", "scroll"}));
  EXPECT_EQ(Tree.HorzScrollBar().Position(), 40);
  EXPECT_EQ(Tree.VertScrollBar().Position(), 30);
  // Beyond the range the bars hold: the clamped bar does not pull the view
  // back, and the next paint widens the range to the view.
  View().SetHorizOffset(300);
  QApplication::processEvents();
  EXPECT_EQ(View().HorizOffset(), 300);
  const QImage Image = Paint();
  EXPECT_EQ(View().HorizOffset(), 300);
  // The box's left edge 10 plus the offset 300 lands at pixel 310, so pixel 315 is inside the box
  // and pixel 305 is outside it.
  EXPECT_EQ(PixelAt(Image, 315, 20), clRed);
  EXPECT_EQ(PixelAt(Image, 305, 20), clWhite);
  // The view now lies further out than the diagram, so the range starts at the view's edge.
  EXPECT_EQ(Tree.HorzScrollBar().Min(), -300);
  EXPECT_EQ(Tree.HorzScrollBar().Position(), -300);
}

TEST_F(ViewTest, AManualBarShowsThePageRange) {
  TKivScrollBar& H = Tree.HorzScrollBar();
  H.SetVisible(true);
  // While the bar is automatic, SetVisible has no effect.
  EXPECT_FALSE(H.Visible()) << "an automatic bar decides by itself";
  H.SetAutomatic(false);
  H.SetVisible(true);
  EXPECT_TRUE(H.Control()->isVisible());
  EXPECT_EQ(H.Min(), 0);
  // A manual bar's range covers one page across, and all pages stacked down.
  EXPECT_EQ(H.Max(), Tree.Page().Width());
  TKivScrollBar& V = Tree.VertScrollBar();
  V.SetAutomatic(false);
  V.SetVisible(true);
  EXPECT_EQ(V.Max(), Tree.Page().Count() * Tree.Page().Height());
  // A manual bar stays as it is set, whatever the diagram.
  AddBox(10, 10, 100, 100);
  View().SetHorizOffset(-25);
  Paint();
  EXPECT_TRUE(H.Control()->isVisible());
  // The offset of -25 still shows as a position, even on a manual bar.
  EXPECT_EQ(H.Position(), 25);
  H.SetVisible(false);
  EXPECT_FALSE(H.Control()->isVisible());
}

TEST_F(ViewTest, BarsAreCopiedAndStored) {
  TTree Source(nullptr);
  Source.HorzScrollBar().SetAutomatic(false);
  Source.HorzScrollBar().SetFlat(true);
  Source.HorzScrollBar().SetMin(-5);
  Source.HorzScrollBar().SetMax(555);
  Tree.Assign(Source);
  // Assign copies Flat, Min and Max but leaves the target's Automatic as it was.
  EXPECT_TRUE(Tree.HorzScrollBar().Automatic()) << "Automatic is not copied";
  EXPECT_TRUE(Tree.HorzScrollBar().Flat());
  EXPECT_EQ(Tree.HorzScrollBar().Min(), -5);
  EXPECT_EQ(Tree.HorzScrollBar().Max(), 555);

  Source.SetName("Tree1");
  const std::string Text = WriteComponentToString(Source);
  EXPECT_NE(Text.find("HorzScrollBar.Automatic = False"), std::string::npos) << Text;
  // The vertical bar was never changed, and it does not appear in the stored text at all.
  EXPECT_EQ(Text.find("VertScrollBar"), std::string::npos) << Text;
  std::unique_ptr<TComponent> Read = ReadComponentFromString(Text);
  auto* Copy = dynamic_cast<TTree*>(Read.get());
  ASSERT_NE(Copy, nullptr);
  EXPECT_FALSE(Copy->HorzScrollBar().Automatic());
  EXPECT_EQ(Copy->HorzScrollBar().Max(), 555);
  EXPECT_TRUE(Copy->VertScrollBar().Automatic());
}

TEST_F(ViewTest, ALoadedTreeShowsItsBarsAtItsOffsetsAndMakesThemHome) {
  TTree Source(nullptr);
  Source.SetName("Tree1");
  Source.VertScrollBar().SetAutomatic(false);
  Source.VertScrollBar().SetVisible(true);
  Source.VertScrollBar().SetMax(2000);
  Source.View3DOptions().SetVertOffset(-40);
  std::unique_ptr<TComponent> Read = ReadComponentFromString(WriteComponentToString(Source));
  auto* Copy = dynamic_cast<TTree*>(Read.get());
  ASSERT_NE(Copy, nullptr);
  QScrollBar* Bar = Copy->VertScrollBar().Control();
  // isHidden is checked rather than isVisible because the loaded tree's widget is never shown on
  // screen. For such a widget isVisible would be false even though the bar itself is not hidden.
  EXPECT_FALSE(Bar->isHidden());
  EXPECT_EQ(Bar->minimum(), 0);
  // The length is subtracted as in the automatic case, here using the bar's actual height.
  EXPECT_EQ(Bar->maximum(), 2000 - Bar->height());
  EXPECT_EQ(Bar->value(), 40);
  // The loaded offset also becomes the zoom's default, its home position.
  EXPECT_EQ(Copy->ZoomDefault().VertOffset, -40);
}

}  // namespace
}  // namespace kiv::test
