// The progress line of kivtree, written by a ticker thread while the main
// thread works.
#include "KivTreeProgress.h"

#include <unistd.h>

namespace kivtree {

namespace {

constexpr std::chrono::milliseconds Tick(250);

}  // namespace

TProgress::TProgress(std::FILE* Out, bool Shown, std::chrono::milliseconds Delay) : FOut(Out), FDelay(Delay) {
  if (Shown) FTicker = std::jthread([this](std::stop_token Stop) { Run(Stop); });
}

bool TProgress::ForTerminal() { return isatty(fileno(stderr)) != 0; }

TProgress::~TProgress() {
  if (FTicker.joinable()) {
    FTicker.request_stop();
    FWake.notify_all();
    FTicker.join();
  }
  if (FWritten) {
    std::fputs("\n", FOut);
    std::fflush(FOut);
  }
}

void TProgress::Step(const QString& What) {
  const std::lock_guard Guard(FLock);
  FStep = What;
}

void TProgress::Run(std::stop_token Stop) {
  std::unique_lock Guard(FLock);
  while (!Stop.stop_requested()) {
    const auto Elapsed = std::chrono::steady_clock::now() - FStart;
    if (Elapsed >= FDelay && !FStep.isEmpty()) {
      const double Seconds = std::chrono::duration<double>(Elapsed).count();
      // Padding wipes what a longer earlier step left on the line.
      std::fprintf(FOut, "\rkivtree: %-40s %6.1f s", qPrintable(FStep), Seconds);
      std::fflush(FOut);
      FWritten = true;
    }
    FWake.wait_for(Guard, Stop, Tick, [] { return false; });
  }
}

}  // namespace kivtree
