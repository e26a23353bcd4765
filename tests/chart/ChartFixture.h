#pragma once
// A tool that writes down what its chart tells it and can claim mouse
// actions, a chart that counts its repaint requests, and a fixture holding
// a shown 200 x 100 chart.
#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kiv/chart/host/Chart.h"
#include "kiv/chart/host/ChartTool.h"
#include "kiv/chart/host/CustomAxisPanel.h"

namespace kiv::test {

inline std::string EventName(TToolChartEvent Event) {
  static const char* const Names[] = {"AfterDraw",  "BeforeSeries", "AfterBackground",
                                      "BeforeAxes", "AfterSeries",  "MouseLeave"};
  return Names[Event];
}

inline std::string MouseName(TToolMouseKind Kind) {
  static const char* const Names[] = {"Down", "Move", "Up"};
  return Names[Kind];
}

class TRecordingTool : public TKivCustomTool {
 public:
  explicit TRecordingTool(std::string AName, std::vector<std::string>* ALog = nullptr,
                          TComponent* AOwner = nullptr)
      : TKivCustomTool(AOwner), Label(std::move(AName)), Log(ALog) {}
  ~TRecordingTool() override {
    if (Destroyed) ++*Destroyed;
  }

  void HandleChartEvent(TToolChartEvent Event) override {
    Record(EventName(Event));
    if (OnEvent) OnEvent(Event);
  }
  void HandleMouse(TToolMouseKind Kind, TMouseButton Button, TShiftState, int X, int Y) override {
    Record(MouseName(Kind) + "(" + std::to_string(int(Button)) + ", " + std::to_string(X) + ", " +
           std::to_string(Y) + ")");
    if (Claims && Claims(Kind)) ParentChart()->SetCancelMouse(true);
  }
  void HandleKey(TToolKeyKind Kind, int Key, TShiftState, char16_t) override {
    Record(std::string(Kind == tkkDown ? "KeyDown(" : "KeyUp(") + std::to_string(Key) + ")");
  }
  void HandleDragDrop(bool Dropped, const TDragObject&, TPointF Point, TDragOperation& Operation) override {
    Record(std::string(Dropped ? "Drop(" : "DragOver(") + std::to_string(int(Point.X)) + ", " +
           std::to_string(int(Point.Y)) + ")");
    if (AcceptsDrops) Operation = TDragOperation::Copy;
  }
  void HandleWheel(TToolMouseKind Kind, int WheelDelta, int, int) override {
    Record("Wheel" + MouseName(Kind) + "(" + std::to_string(WheelDelta) + ")");
    if (Claims && Claims(Kind)) ParentChart()->SetCancelMouse(true);
  }

  void Record(const std::string& What) {
    Seen.push_back(What);
    if (Log) Log->push_back(Label + ":" + What);
  }

  std::string Label;
  std::vector<std::string>* Log;
  std::vector<std::string> Seen;
  // Mouse and wheel actions this tool claims (sets CancelMouse for).
  std::function<bool(TToolMouseKind)> Claims;
  std::function<void(TToolChartEvent)> OnEvent;
  // Offers to take what is dragged over the chart.
  bool AcceptsDrops = false;
  // Counted up when the tool is destroyed.
  int* Destroyed = nullptr;
};

// Listed in its chart's Animations.
class TRecordingAnimation : public TRecordingTool {
 public:
  using TRecordingTool::TRecordingTool;
  bool IsAnimation() const override { return true; }
};

class TCountingChart : public TChart {
 public:
  explicit TCountingChart(TComponent* AOwner = nullptr) : TChart(AOwner) { SetBounds(0, 0, 200, 100); }
  void Invalidate() override {
    ++Invalidations;
    TChart::Invalidate();
  }
  int Invalidations = 0;
};

class ChartFixture : public ::testing::Test {
 protected:
  void SetUp() override { Chart = std::make_unique<TCountingChart>(); }

  // Shows the chart's widget on the offscreen platform, exposed.
  QWidget* Show() {
    QWidget* W = Chart->Widget();
    W->resize(int(Chart->Width()), int(Chart->Height()));
    W->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(W));
    return W;
  }

  // A tool on the chart, destroyed with it.
  TRecordingTool* AddTool(const std::string& Name) {
    auto* Tool = new TRecordingTool(Name, &Log);
    Chart->Tools().Add(Tool);
    return Tool;
  }

  std::vector<std::string> Log;
  std::unique_ptr<TCountingChart> Chart;
};

}  // namespace kiv::test
