#pragma once
// Progress of kivtree's long steps on standard error: once a run has taken
// longer than a second, one line, rewritten in place, names the step under
// way and the time so far. Only for a terminal; a pipe or file gets nothing.
#include <QString>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>

namespace kivtree {

class TProgress {
 public:
  // Shows nothing unless Shown; Delay is how long a run stays quiet.
  TProgress(std::FILE* Out, bool Shown, std::chrono::milliseconds Delay = std::chrono::seconds(1));
  // Whether standard error is a terminal.
  static bool ForTerminal();
  // Ends the line it wrote, if any.
  ~TProgress();
  TProgress(const TProgress&) = delete;
  TProgress& operator=(const TProgress&) = delete;

  // The step now under way ("loading tree.txt", "rendering").
  void Step(const QString& What);

 private:
  void Run(std::stop_token Stop);

  std::FILE* FOut;
  const std::chrono::milliseconds FDelay;
  const std::chrono::steady_clock::time_point FStart = std::chrono::steady_clock::now();
  std::mutex FLock;
  std::condition_variable_any FWake;
  QString FStep;
  bool FWritten = false;
  // Last member: started once everything it reads exists.
  std::jthread FTicker;
};

}  // namespace kivtree
