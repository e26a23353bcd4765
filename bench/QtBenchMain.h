#pragma once
// The main program of a benchmark that needs Qt: an application on the
// offscreen platform (unless another is chosen), then the registered
// benchmarks and their ratio lines.
#include <QApplication>
#include <vector>

#include "BenchRatio.h"

namespace kiv::bench {

template <class TRegister>
int RunQtBenchmarks(int argc, char** argv, TRegister RegisterAll) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication App(argc, argv);
  const std::vector<TRatio> Ratios = RegisterAll();
  return RunAndPrintRatios(argc, argv, Ratios);
}

}  // namespace kiv::bench
