/*
 * Checks the exception reporter's once-a-second throttling and the application exception handler.
 * The fixture installs a handler that collects each what() into Reports and removes it in
 * TearDown. Reporter reads time from a clock function that returns Now, so ReportAt sets the time
 * before each report.
 */
#include <gtest/gtest.h>

#include "kiv/platform/KivExceptionHandler.h"
#include "kiv/platform/KivExceptions.h"

using namespace kiv;
using namespace std::chrono_literals;
using Strings = std::vector<std::string>;

namespace {

class ExceptionReporting : public ::testing::Test {
 protected:
  void SetUp() override {
    SetApplicationExceptionHandler([this](const std::exception& E) { Reports.push_back(E.what()); });
  }
  void TearDown() override { SetApplicationExceptionHandler({}); }

  // At is measured from the clock's epoch, so 1000ms stands for one second after it.
  void ReportAt(std::chrono::milliseconds At, const char* Message) {
    Now = TExceptionReporter::TClock::time_point(At);
    Reporter.Report(EKivError(Message));
  }

  Strings Reports;
  TExceptionReporter::TClock::time_point Now;
  TExceptionReporter Reporter{[this] { return Now; }};
};

// The report at 1000 goes out. The reports at 1200 and 1999 fall within the second and are only
// counted, giving 2. The report at 2000 is a full second later, so it goes out with " (2 more
// times)". The one at 3500 goes out plain, because nothing was held back after 2000.
TEST_F(ExceptionReporting, TheSameMessageAtMostOnceASecondWithTheCountLeftOut) {
  ReportAt(1000ms, "boom");
  ReportAt(1200ms, "boom");
  ReportAt(1999ms, "boom");
  EXPECT_EQ(Reports, Strings{"boom"});
  ReportAt(2000ms, "boom");
  ReportAt(3500ms, "boom");
  EXPECT_EQ(Reports, (Strings{"boom", "boom (2 more times)", "boom"}));
}

// Each message keeps its own window, so "first" at 1200 is held back even though "second" came
// between.
TEST_F(ExceptionReporting, DifferentMessagesAreCountedApart) {
  ReportAt(1000ms, "first");
  ReportAt(1100ms, "second");
  ReportAt(1200ms, "first");
  EXPECT_EQ(Reports, (Strings{"first", "second"}));
}

// HandleApplicationException swallows an exception thrown by the handler itself.
TEST_F(ExceptionReporting, AThrowingHandlerDoesNotEscape) {
  SetApplicationExceptionHandler([](const std::exception&) { throw EKivError("handler broke"); });
  EXPECT_NO_THROW(HandleApplicationException(EKivError("original")));
}

// With an empty handler the message is written to standard error.
TEST_F(ExceptionReporting, WithoutAHandlerTheMessageGoesToStandardError) {
  SetApplicationExceptionHandler({});
  testing::internal::CaptureStderr();
  HandleApplicationException(EKivError("visible failure"));
  EXPECT_NE(testing::internal::GetCapturedStderr().find("visible failure"), std::string::npos);
}

}  // namespace
