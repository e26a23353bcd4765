#pragma once
// A recording control shown as a 200 x 100 window on the offscreen
// platform, and an exception handler that keeps what reaches it.
#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <memory>

#include "RecordingControl.h"
#include "kiv/platform/KivExceptionHandler.h"

namespace kiv::test {

class ControlFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    SetApplicationExceptionHandler([this](const std::exception& E) { Reports.push_back(E.what()); });
    Control = std::make_unique<TRecordingControl>();
    W = Control->Widget();
    W->resize(200, 100);
    W->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(W));
    Control->Calls.clear();
  }
  void TearDown() override {
    Control.reset();
    SetApplicationExceptionHandler({});
  }

  std::unique_ptr<TRecordingControl> Control;
  QWidget* W = nullptr;
  std::vector<std::string> Reports;
};

}  // namespace kiv::test
