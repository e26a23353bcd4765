#pragma once
// Runs the registered benchmarks and prints one "ratio NAME = VALUE" line per
// comparison: our real time per iteration divided by the peer's (below 1 means
// we are faster). scripts/run-bench collects these lines into its summary.
#include <benchmark/benchmark.h>

#include <iomanip>
#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace kiv::bench {

struct TRatio {
  std::string Name;  // printed after "ratio "
  std::string Ours;  // benchmark names as registered
  std::string Peer;
};

// Prints as usual and keeps each run's real time per iteration, by the name the
// benchmark was registered with (without its "/min_time:…" suffix).
class TCollectingReporter : public benchmark::ConsoleReporter {
 public:
  // Without colour codes, which would otherwise prefix the ratio lines.
  TCollectingReporter() : ConsoleReporter(OO_None) {}
  void ReportRuns(const std::vector<Run>& Runs) override {
    for (const Run& R : Runs) {
      const std::string Name = R.benchmark_name();
      RealTimes[Name.substr(0, Name.find('/'))] = R.GetAdjustedRealTime();
    }
    ConsoleReporter::ReportRuns(Runs);
  }
  std::map<std::string, double> RealTimes;
};

// Call from main after the benchmarks are registered (and Qt is set up).
inline int RunAndPrintRatios(int& argc, char** argv, const std::vector<TRatio>& Ratios) {
  benchmark::Initialize(&argc, argv);
  TCollectingReporter Reporter;
  benchmark::RunSpecifiedBenchmarks(&Reporter);
  for (const TRatio& R : Ratios) {
    const auto Ours = Reporter.RealTimes.find(R.Ours);
    const auto Peer = Reporter.RealTimes.find(R.Peer);
    if (Ours == Reporter.RealTimes.end() || Peer == Reporter.RealTimes.end() || Peer->second <= 0)
      continue;
    std::cout << "ratio " << R.Name << " = " << std::fixed << std::setprecision(2)
              << Ours->second / Peer->second << '\n';
  }
  benchmark::Shutdown();
  return 0;
}

}  // namespace kiv::bench
