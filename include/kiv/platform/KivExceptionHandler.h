#pragma once
// The application's exception handler: where an exception that reaches a
// control's event boundary ends up, instead of unwinding through Qt.
#include <chrono>
#include <cstddef>
#include <exception>
#include <functional>
#include <map>
#include <string>

#include "kiv/platform/KivExceptions.h"

namespace kiv {

using TApplicationExceptionHandler = std::function<void(const std::exception&)>;

// Replaces the handler; an empty function restores the default, which
// writes the message to standard error.
void SetApplicationExceptionHandler(TApplicationExceptionHandler Handler);

// Hands an exception to the current handler. A handler that throws itself is
// reported on standard error, so this never throws.
void HandleApplicationException(const std::exception& E) noexcept;

// Passes exceptions on to the application's handler, but the same message at
// most once per interval: an operation that fails at every repaint must not
// flood the handler. The next report after a quiet spell carries the number
// of reports left out meanwhile.
class TExceptionReporter {
 public:
  using TClock = std::chrono::steady_clock;
  using TNow = std::function<TClock::time_point()>;

  explicit TExceptionReporter(TNow Now = &TClock::now, TClock::duration Interval = std::chrono::seconds(1));

  void Report(const std::exception& E) noexcept;

 private:
  struct TEntry {
    TClock::time_point LastReport;
    std::size_t Suppressed = 0;
  };

  void ForgetQuietMessages(TClock::time_point Now);

  TNow FNow;
  TClock::duration FInterval;
  std::map<std::string, TEntry> FEntries;
};

// Calls Operation; any exception it throws goes to Reporter instead of
// propagating.
template <class F>
void CallReporting(TExceptionReporter& Reporter, F&& Operation) noexcept {
  try {
    Operation();
  } catch (const std::exception& E) {
    Reporter.Report(E);
  } catch (...) {
    Reporter.Report(EKivError("Unknown exception"));
  }
}

}  // namespace kiv
