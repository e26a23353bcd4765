#pragma once
// A shown 400 x 300 chart with a rectangle tool at (10, 10)-(60, 60) whose
// events, and the chart's clicks, are written down; mouse input through QTest.
#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "kiv/chart/host/Chart.h"
#include "kiv/tools/rectangle/RectangleTool.h"

namespace kiv::test {

inline bool operator==(const TRectF& R, const QRect& Q) {
  return R ==
         TRectF{float(Q.left()), float(Q.top()), float(Q.left() + Q.width()), float(Q.top() + Q.height())};
}

class ChartToolFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Chart = std::make_unique<TChart>();
    Chart->SetBounds(0, 0, 400, 300);
    Chart->OnClick = [this](TKivControl*) { Log.push_back("Click"); };
    Tool = new TRectangleTool(Chart.get());
    Chart->Tools().Add(Tool);
    Tool->OnDragging = [this](TKivCustomTool*) { Log.push_back("Dragging"); };
    Tool->OnDragged = [this](TKivCustomTool*) { Log.push_back("Dragged"); };
    Tool->OnResizing = [this](TKivCustomTool*) { Log.push_back("Resizing"); };
    Tool->OnResized = [this](TKivCustomTool*) { Log.push_back("Resized"); };
    W = Chart->Widget();
    W->resize(400, 300);
    W->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(W));
    // One paint gives the chart its drawing area.
    Grab();
    // Qt drops a move to where the mouse already is: start away from every
    // point the tests use.
    Move(395, 295);
  }

  QImage Grab() { return W->grab().toImage(); }
  void Press(int X, int Y) { QTest::mousePress(W, Qt::LeftButton, {}, QPoint(X, Y)); }
  void Move(int X, int Y) { QTest::mouseMove(W, QPoint(X, Y)); }
  void Release(int X, int Y) { QTest::mouseRelease(W, Qt::LeftButton, {}, QPoint(X, Y)); }

  std::unique_ptr<TChart> Chart;
  TRectangleTool* Tool = nullptr;
  QWidget* W = nullptr;
  std::vector<std::string> Log;
};

}  // namespace kiv::test
