#pragma once
// The main program of a benchmark that needs Qt: an application on the
// offscreen platform (unless another is chosen), then the registered
// benchmarks and their ratio lines; widgets the benchmarks keep between runs
// are freed by AtEnd, while the application is still there.
#include <QApplication>
#include <functional>
#include <vector>

#include "BenchRatio.h"

namespace kiv::bench {

template <class TRegister>
int RunQtBenchmarks(int argc, char** argv, TRegister RegisterAll, const std::function<void()>& AtEnd = {}) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication App(argc, argv);
  const std::vector<TRatio> Ratios = RegisterAll();
  const int Result = RunAndPrintRatios(argc, argv, Ratios);
  if (AtEnd) AtEnd();
  return Result;
}

}  // namespace kiv::bench
