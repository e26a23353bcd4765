#pragma once
// Runs the registered benchmarks and prints one "ratio NAME = VALUE" line per
// comparison: our real time per iteration divided by the peer's (below 1 means
// we are faster), or the ratio of a named counter such as memory per shape.
// scripts/run-bench collects these lines into its summary.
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
  // A user counter compared instead of the real time, when named.
  std::string Counter = {};
  // The peer's figure is taken this many times (a cost against N times a
  // smaller case).
  double PeerTimes = 1;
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
      const std::string Key = Name.substr(0, Name.find('/'));
      RealTimes[Key] = R.GetAdjustedRealTime();
      for (const auto& [CounterName, Value] : R.counters) Counters[Key + "." + CounterName] = Value;
    }
    ConsoleReporter::ReportRuns(Runs);
  }
  std::map<std::string, double> RealTimes;
  std::map<std::string, double> Counters;
};

// Call from main after the benchmarks are registered (and Qt is set up).
inline int RunAndPrintRatios(int& argc, char** argv, const std::vector<TRatio>& Ratios) {
  benchmark::Initialize(&argc, argv);
  TCollectingReporter Reporter;
  benchmark::RunSpecifiedBenchmarks(&Reporter);
  for (const TRatio& R : Ratios) {
    const std::map<std::string, double>& Values = R.Counter.empty() ? Reporter.RealTimes : Reporter.Counters;
    const std::string Suffix = R.Counter.empty() ? "" : "." + R.Counter;
    const auto Ours = Values.find(R.Ours + Suffix);
    const auto Peer = Values.find(R.Peer + Suffix);
    if (Ours == Values.end() || Peer == Values.end() || Peer->second <= 0) continue;
    // Two decimals, or two significant digits for a ratio that would print
    // as 0.00.
    const double Ratio = Ours->second / (Peer->second * R.PeerTimes);
    std::cout << "ratio " << R.Name << " = " << (Ratio < 0.005 ? std::defaultfloat : std::fixed)
              << std::setprecision(2) << Ratio << '\n';
  }
  benchmark::Shutdown();
  return 0;
}

}  // namespace kiv::bench
