// Every number a chart's stored form can hold, for the chart and each of
// its tools: read, laid out and painted at the ends of its range, refused
// with its line beyond them.
#include <gtest/gtest.h>

#include <string>

#include "PaintPanel.h"
#include "StoredNumberProbe.h"
#include "kiv/chart/host/Chart.h"
#include "kiv/tools/rectangle/RectangleTool.h"

namespace kiv::test {
namespace {

// A chart the size of the painted area with a note and a frame in it.
const char* const ChartScene = R"(object Chart1: TChart
  Width = 160.0
  Height = 120.0
  object Note: TAnnotationTool
    Text = 'note'
  end
  object Frame: TRectangleTool
    Shape.Left = 30
    Shape.Top = 40
    Width = 100
    Height = 50
  end
end
)";

void ReadAndPaintChart(const std::string& Form) {
  const std::unique_ptr<TComponent> Read = ReadComponentFromString(Form);
  PaintPanel(dynamic_cast<TChart&>(*Read), 160, 120);
}

// Reading the scene once registers every class a chart's form can name.
std::vector<std::string> ChartClasses() {
  ReadAndPaintChart(ChartScene);
  return CreatableClassNames();
}

class ToolStoredNumberBoundsTest : public ::testing::TestWithParam<std::string> {};

TEST_P(ToolStoredNumberBoundsTest, EveryNumberIsReadAndPaintedInItsRangeAndRefusedWithItsLineBeyond) {
  for (const std::string& Fault : NumberBoundFaults({ChartScene, ReadAndPaintChart}, GetParam()))
    ADD_FAILURE() << Fault;
}

INSTANTIATE_TEST_SUITE_P(ChartClasses, ToolStoredNumberBoundsTest, ::testing::ValuesIn(ChartClasses()),
                         [](const auto& Info) { return Info.param; });

}  // namespace
}  // namespace kiv::test
