// The chart's drawing pass: the order of its moments and events, tools on
// top, and a chart with everything hidden drawing only its panel.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <stdexcept>

#include "ChartFixture.h"
#include "kiv/canvas/contract/Canvas3D.h"
#include "kiv/panel/control/BackImage.h"

namespace kiv::test {
namespace {

using Strings = std::vector<std::string>;

// One drawing pass setup: whether axes go behind the series and whether they are visible, with the
// log expected from the tool and chart events.
struct TPassCase {
  bool AxisBehind;
  bool AxisVisible;
  Strings Expected;
};

// Lets gtest print a readable name for each parameter.
void PrintTo(const TPassCase& C, std::ostream* Os) {
  *Os << "AxisBehind " << C.AxisBehind << ", AxisVisible " << C.AxisVisible;
}

class DrawingPassTest : public ChartFixture, public ::testing::WithParamInterface<TPassCase> {};

// The tool logs "T:" entries and the chart's events log bare names into the same Log, so one
// KivCreateBitmap pass shows how the two interleave.
TEST_P(DrawingPassTest, MomentsAndEventsInOrder) {
  AddTool("T");
  Chart->SetAxisBehind(GetParam().AxisBehind);
  Chart->SetAxisVisible(GetParam().AxisVisible);
  // Makes a handler that appends Name to Log.
  const auto Event = [this](const char* Name) {
    return [this, Name](TCustomKivPanel*) { Log.push_back(Name); };
  };
  Chart->OnBeforeDrawChart = Event("BeforeDrawChart");
  Chart->OnBeforeDrawAxes = Event("BeforeDrawAxes");
  Chart->OnBeforeDrawSeries = Event("BeforeDrawSeries");
  Chart->OnAfterDraw = Event("AfterDraw");
  Chart->KivCreateBitmap();
  EXPECT_EQ(Log, GetParam().Expected);
}

// With axes behind, they come before the series, and in front they come after. When they are
// hidden, the tool is still told BeforeAxes but OnBeforeDrawAxes does not fire.
INSTANTIATE_TEST_SUITE_P(
    Chart, DrawingPassTest,
    ::testing::Values(
        TPassCase{true,
                  true,
                  {"T:AfterBackground", "BeforeDrawChart", "T:BeforeAxes", "BeforeDrawAxes", "T:BeforeSeries",
                   "BeforeDrawSeries", "T:AfterSeries", "T:AfterDraw", "AfterDraw"}},
        TPassCase{false,
                  true,
                  {"T:AfterBackground", "BeforeDrawChart", "T:BeforeSeries", "BeforeDrawSeries",
                   "T:AfterSeries", "T:BeforeAxes", "BeforeDrawAxes", "T:AfterDraw", "AfterDraw"}},
        TPassCase{true,
                  false,
                  {"T:AfterBackground", "BeforeDrawChart", "T:BeforeAxes", "T:BeforeSeries",
                   "BeforeDrawSeries", "T:AfterSeries", "T:AfterDraw", "AfterDraw"}}));

// The exception thrown at AfterDraw leaves the pass, yet repaint must be back on afterwards.
TEST_F(ChartFixture, AFailingToolLeavesTheChartAbleToRepaint) {
  AddTool("T")->OnEvent = [](TToolChartEvent Event) {
    if (Event == tceAfterDraw) throw std::runtime_error("tool failed");
  };
  EXPECT_THROW(Chart->KivCreateBitmap(), std::runtime_error);
  EXPECT_TRUE(Chart->AutoRepaint());
}

// ARGB colours.
constexpr TAlphaColor Background = 0xFF00C000;
constexpr TAlphaColor Picture = 0xFF0000FF;
constexpr TAlphaColor ToolColor = 0xFFFF0000;

// Everything of the panel's own background, as a chart and a plain panel share it.
template <class TPanel>
void DressUp(TPanel& Panel) {
  Panel.SetBounds(0, 0, 200, 100);
  Panel.SetView3D(false);
  Panel.SetColor(Background);
  Panel.Border().SetVisible(true);
  Panel.Border().SetColor(0xFF000000);
  Panel.SetBevelInner(bvLowered);
  QImage Bitmap(4, 4, QImage::Format_ARGB32_Premultiplied);
  Bitmap.fill(QColor::fromRgba(Picture));
  TBackImage& Back = Panel.BackImage();
  Back.SetImage(Bitmap);
  Back.SetMode(pbmCustom);
  Back.SetLeft(20);
  Back.SetTop(20);
  Back.SetRight(40);
  Back.SetBottom(30);
}

// Fills (100, 40)-(140, 60) at the end of the chart's pass.
class TBoxTool : public TKivCustomTool {
 public:
  TBoxTool() : TKivCustomTool(nullptr) {}
  // The tool acts only at tceAfterDraw, so its box lands on top of everything else in the pass.
  void HandleChartEvent(TToolChartEvent Event) override {
    if (Event != tceAfterDraw) return;
    TCanvas3D& C = ParentChart()->Canvas();
    C.Brush().SetStyle(TBrushKind::Solid);
    C.Brush().SetColor(ToolColor);
    C.Pen().SetStyle(psClear);
    // With the pen cleared, the box is filled with no outline, and pixel (120, 50) reads
    // ToolColor.
    C.Rectangle(100, 40, 140, 60);
  }
};

// A chart with axes, walls, title and legend hidden must match a plain panel dressed the same way,
// except where the tool drew.
TEST_F(ChartFixture, WithEverythingHiddenOnlyThePanelAndTheToolsAreDrawn) {
  DressUp(*Chart);
  Chart->Axes().Hide();
  Chart->Walls().Hide();
  Chart->Title().SetVisible(false);
  Chart->Legend().Hide();
  Chart->Tools().Add(new TBoxTool);
  const QImage Drawn = Chart->KivCreateBitmap();

  // The reference: the same background drawn by a panel that has no chart parts.
  TCustomKivPanelExtended Plain(nullptr);
  DressUp(Plain);
  const QImage Expected = Plain.KivCreateBitmap();
  ASSERT_EQ(Drawn.size(), Expected.size());
  // The tool on top of the background, the picture where it was put.
  EXPECT_EQ(Drawn.pixel(120, 50), ToolColor);
  EXPECT_EQ(Drawn.pixel(40, 40), Picture);
  EXPECT_EQ(Drawn.pixel(160, 80), Background);
  // Everything else as the plain panel draws it: frame, bevels, colour, picture.
  int Different = 0;
  // Every pixel outside the tool's box, x in [100, 140) and y in [40, 60), must equal the
  // reference.
  for (int Y = 0; Y < Drawn.height(); ++Y)
    for (int X = 0; X < Drawn.width(); ++X)
      if ((X < 100 || X >= 140 || Y < 40 || Y >= 60) && Drawn.pixel(X, Y) != Expected.pixel(X, Y))
        ++Different;
  EXPECT_EQ(Different, 0);
}

// Each part starts visible. Hiding it repaints once, and hiding it again while hidden asks for no
// further repaint.
TEST_F(ChartFixture, HidingPartsRepaints) {
  const struct {
    const char* Part;
    std::function<void()> Hide;
    std::function<bool()> Visible;
  } Parts[] = {
      {"Axes", [this] { Chart->Axes().Hide(); }, [this] { return Chart->AxisVisible(); }},
      {"Walls", [this] { Chart->Walls().Hide(); }, [this] { return Chart->View3DWalls(); }},
      {"Title", [this] { Chart->Title().Hide(); }, [this] { return Chart->Title().Visible(); }},
      {"Legend", [this] { Chart->Legend().Hide(); }, [this] { return Chart->Legend().Visible(); }},
  };
  for (const auto& Part : Parts) {
    EXPECT_TRUE(Part.Visible()) << Part.Part;
    // Repaint requests seen before this part is hidden.
    const int Before = Chart->Invalidations;
    Part.Hide();
    EXPECT_FALSE(Part.Visible()) << Part.Part;
    EXPECT_EQ(Chart->Invalidations, Before + 1) << Part.Part;
    // A second Hide on a part that is already hidden must leave the count at Before + 1.
    Part.Hide();
    EXPECT_EQ(Chart->Invalidations, Before + 1) << Part.Part;
  }
}

}  // namespace
}  // namespace kiv::test
