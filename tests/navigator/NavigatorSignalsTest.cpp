// The navigator's Qt face: its events and the chart's reach any number of
// Qt slots, after the On… slot and in the order they were connected.
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "NavigatorFixture.h"
#include "kiv/navigator/NavigatorSignals.h"

namespace kiv {
namespace {

using TSlot = std::function<void()>;

struct TNavigatorSignalCase {
  const char* Name;
  std::function<void(TTreeNavigator&, TSlot)> SetOnSlot;
  void (TNavigatorSignals::*Signal)();
  // Binding the tree comes before; this does what fires the event again.
  std::function<void(TTreeNavigator&)> Act;
};

class NavigatorSignalsTest : public NavigatorFixture,
                             public ::testing::WithParamInterface<TNavigatorSignalCase> {};

TEST_P(NavigatorSignalsTest, SlotsHearTheEventAfterItsOnSlotInTheOrderConnected) {
  const TNavigatorSignalCase& C = GetParam();
  Bind();
  std::vector<std::string> Log;
  C.SetOnSlot(*Navigator, [&Log] { Log.push_back("On"); });
  for (const char* Receiver : {"first", "second"})
    QObject::connect(&Navigator->Signals(), C.Signal, [&Log, Receiver] { Log.push_back(Receiver); });
  C.Act(*Navigator);
  EXPECT_EQ(Log, (std::vector<std::string>{"On", "first", "second"}));
}

INSTANTIATE_TEST_SUITE_P(
    Events, NavigatorSignalsTest,
    ::testing::Values(
        TNavigatorSignalCase{
            "MapRendered",
            [](TTreeNavigator& N, TSlot S) { N.OnMapRendered = [S](TTreeNavigator*) { S(); }; },
            &TNavigatorSignals::mapRendered, [](TTreeNavigator& N) { N.RefreshTreeMap(); }},
        TNavigatorSignalCase{
            "FrameMoved",
            [](TTreeNavigator& N, TSlot S) { N.OnSelectionMoved = [S](TTreeNavigator*) { S(); }; },
            &TNavigatorSignals::frameMoved,
            [](TTreeNavigator& N) { QTest::mouseClick(N.Widget(), Qt::LeftButton, {}, QPoint(150, 120)); }},
        TNavigatorSignalCase{
            "ChartAfterDraw",
            [](TTreeNavigator& N, TSlot S) { N.OnAfterDraw = [S](TCustomKivPanel*) { S(); }; },
            &TChartSignals::afterDraw, [](TTreeNavigator& N) { N.Widget()->grab(); }}),
    [](const auto& Info) { return std::string(Info.param.Name); });

}  // namespace
}  // namespace kiv
