/*
 * Routes application exceptions to one process-wide handler set with
 * SetApplicationExceptionHandler, writing to standard error when none is set or when the handler
 * itself throws, so reporting never throws. TExceptionReporter sits in front and limits repeats by
 * message text: within Interval of its last report a message is only counted, and its next report
 * afterwards says how many were held back.
 */
#include "kiv/platform/KivExceptionHandler.h"

#include <cstdio>
#include <utility>

namespace kiv {

namespace {

void WriteToStandardError(const std::exception& E) noexcept {
  std::fprintf(stderr, "Exception: %s\n", E.what());
  std::fflush(stderr);
}

TApplicationExceptionHandler& CurrentHandler() {
  // Empty until a handler is set.
  static TApplicationExceptionHandler Handler;
  return Handler;
}

}  // namespace

void SetApplicationExceptionHandler(TApplicationExceptionHandler Handler) {
  CurrentHandler() = std::move(Handler);
}

void HandleApplicationException(const std::exception& E) noexcept {
  const TApplicationExceptionHandler& Handler = CurrentHandler();
  if (!Handler) {
    WriteToStandardError(E);
    return;
  }
  try {
    Handler(E);
  } catch (const std::exception& Failure) {
    WriteToStandardError(Failure);
  } catch (...) {
    WriteToStandardError(EKivError("Unknown exception in the exception handler"));
  }
}

TExceptionReporter::TExceptionReporter(TNow Now, TClock::duration Interval)
    : FNow(std::move(Now)), FInterval(Interval) {}

void TExceptionReporter::Report(const std::exception& E) noexcept {
  try {
    const TClock::time_point Now = FNow();
    ForgetQuietMessages(Now);
    // Messages are told apart by their text alone, whatever the exception's type.
    auto [It, IsNew] = FEntries.try_emplace(E.what());
    TEntry& Entry = It->second;
    if (!IsNew && Now - Entry.LastReport < FInterval) {
      ++Entry.Suppressed;
      return;
    }
    Entry.LastReport = Now;
    if (Entry.Suppressed == 0) {
      HandleApplicationException(E);
      return;
    }
    // With a one-second interval: "x" at 0 s is reported, at 0.3 s and 0.6 s only counted, and at
    // 1.2 s reported as "x (2 more times)" with the count reset.
    const std::size_t Suppressed = std::exchange(Entry.Suppressed, 0);
    HandleApplicationException(
        EKivError(std::string(E.what()) + " (" + std::to_string(Suppressed) + " more times)"));
  } catch (...) {
    // Bookkeeping failed (out of memory): still say what went wrong.
    HandleApplicationException(E);
  }
}

void TExceptionReporter::ForgetQuietMessages(TClock::time_point Now) {
  // Entries with held-back counts are kept, so their count still gets reported; the rest go once
  // their interval has passed.
  std::erase_if(FEntries, [&](const auto& Item) {
    return Item.second.Suppressed == 0 && Now - Item.second.LastReport >= FInterval;
  });
}

}  // namespace kiv
