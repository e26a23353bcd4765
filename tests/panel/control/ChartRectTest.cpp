// The content rectangle of a drawing pass: frame, bevels, margins in both
// units, shadow and emboss, clamping, and a custom rectangle.
#include <gtest/gtest.h>

#include "PanelFixture.h"
#include "kiv/canvas/attributes/KivPen.h"
#include "kiv/canvas/attributes/KivShadow.h"

namespace kiv::test {
namespace {

// Name becomes the suffix of the test's name; Setup runs on the panel before the pass, and
// Expected is the chart rectangle that pass must produce.
struct TChartRectCase {
  const char* Name;
  std::function<void(TCustomKivPanel&)> Setup;
  TRectF Expected;
};

class ChartRectTest : public PanelFixture, public ::testing::WithParamInterface<TChartRectCase> {};

// ChartRect is read only after KivCreateBitmap has run a pass; ChartBounds stays the whole 200 x
// 100 panel whatever the setup changes.
TEST_P(ChartRectTest, ContentRectangleAfterAPass) {
  GetParam().Setup(*Panel);
  Panel->KivCreateBitmap();
  EXPECT_EQ(Panel->ChartRect(), GetParam().Expected);
  EXPECT_EQ(Panel->ChartBounds(), (TRectF{0, 0, 200, 100}));
}

// A visible shadow takes room on the side it falls toward: size 5 cuts 193 to 188 and 95 to 90,
// while size -5 moves the left and top from 7 and 5 to 12 and 10.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChartRectTest,
    ::testing::Values(
        TChartRectCase{"PercentMargins", [](TCustomKivPanel&) {}, {7, 5, 193, 95}},
        TChartRectCase{
            "PixelMargins", [](TCustomKivPanel& P) { P.SetMarginUnits(muPixels); }, {4, 5, 196, 95}},
        TChartRectCase{
            "ShadowRightBottom", [](TCustomKivPanel& P) { P.Shadow().SetSize(5); }, {7, 5, 188, 90}},
        TChartRectCase{
            "ShadowLeftTop", [](TCustomKivPanel& P) { P.Shadow().SetSize(-5); }, {12, 10, 193, 95}},
        TChartRectCase{"HiddenShadowTakesNoRoom",
                       [](TCustomKivPanel& P) {
                         // The shadow's size alone takes no room; with it hidden the rectangle is
                         // the default one.
                         P.Shadow().SetSize(5);
                         P.Shadow().SetVisible(false);
                       },
                       {7, 5, 193, 95}},
        TChartRectCase{"EmbossTakesTheOtherSide",
                       [](TCustomKivPanel& P) {
                         // The emboss takes its size from the left and top: 7+3=10 and 5+3=8.
                         P.Emboss().SetVisible(true);
                         P.Emboss().SetSize(3);
                       },
                       {10, 8, 193, 95}},
        TChartRectCase{"BevelsAndBorderWidth",
                       [](TCustomKivPanel& P) {
                         // Each side loses the outer bevel (2), the border width (3) and the inner
                         // bevel (2), 7 in all, on top of the pixel margins: 3+7=10 on the left,
                         // 4+7=11 at the top, 200-3-7=190 and 100-4-7=89.
                         P.SetMarginUnits(muPixels);
                         P.SetBevelInner(bvLowered);
                         P.SetBevelWidth(2);
                         P.SetBorderWidth(3);
                       },
                       {10, 11, 190, 89}},
        TChartRectCase{"VisibleBorderPen",
                       [](TCustomKivPanel& P) {
                         // With no bevel, a visible border pen of width 2 adds 2 to each pixel
                         // margin: 3+2=5, 4+2=6.
                         P.SetMarginUnits(muPixels);
                         P.SetBevelOuter(bvNone);
                         P.Border().SetVisible(true);
                         P.Border().SetWidth(2);
                       },
                       {5, 6, 195, 94}},
        TChartRectCase{"TenPercent",
                       [](TCustomKivPanel& P) {
                         // Percent margins scale with the panel: 10 of 200 is 20 and 10 of 100 is
                         // 10, which gives {20, 10, 180, 90} with no bevel.
                         P.SetBevelOuter(bvNone);
                         for (auto Set :
                              {&TCustomKivPanel::SetMarginLeft, &TCustomKivPanel::SetMarginTop,
                               &TCustomKivPanel::SetMarginRight, &TCustomKivPanel::SetMarginBottom})
                           (P.*Set)(10);
                       },
                       {20, 10, 180, 90}},
        TChartRectCase{"NegativeMarginsClampLeftAndTop",
                       [](TCustomKivPanel& P) {
                         // Left and top are clamped to 0, but the right edge is not: 200+10-1=209.
                         P.SetMarginUnits(muPixels);
                         P.SetMarginLeft(-10);
                         P.SetMarginTop(-10);
                         P.SetMarginRight(-10);
                       },
                       {0, 0, 209, 95}},
        TChartRectCase{"CrossedEdgesKeepOnePixel",
                       [](TCustomKivPanel& P) {
                         // 60 percent from each side crosses the edges: left is 120+1=121, and
                         // right would be 79, so it is set to left+1=122.
                         P.SetMarginLeft(60);
                         P.SetMarginRight(60);
                       },
                       {121, 5, 122, 95}},
        TChartRectCase{"CustomRectangleIsKept",
                       [](TCustomKivPanel& P) {
                         // A rectangle set by hand skips the computation in the pass and comes
                         // back exactly as given.
                         P.SetChartRect(TRectF{20, 30, 80, 60});
                       },
                       {20, 30, 80, 60}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

using ChartMetricsTest = PanelFixture;

// From the default rectangle {7, 5, 193, 95}: width 193-7=186, height 95-5=90, and centres
// (7+193)/2=100 and (5+95)/2=50.
TEST_F(ChartMetricsTest, SizeAndCentre) {
  Panel->KivCreateBitmap();
  EXPECT_EQ(Panel->ChartWidth(), 186);
  EXPECT_EQ(Panel->ChartHeight(), 90);
  EXPECT_EQ(Panel->ChartXCenter(), 100);
  EXPECT_EQ(Panel->ChartYCenter(), 50);
}

// Turning the custom flag off makes the next pass compute the default rectangle again instead of
// keeping {20, 30, 80, 60}.
TEST_F(ChartMetricsTest, ClearingTheCustomRectangleComputesItAgain) {
  Panel->SetChartRect(TRectF{20, 30, 80, 60});
  Panel->KivCreateBitmap();
  Panel->SetCustomChartRect(false);
  Panel->KivCreateBitmap();
  EXPECT_EQ(Panel->ChartRect(), (TRectF{7, 5, 193, 95}));
}

}  // namespace
}  // namespace kiv::test
