#pragma once
// What every fuzz target shares: one Qt application on the offscreen
// platform with the tree classes registered, and a way to report a finding.
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "kiv/tree/Tree.h"

namespace kiv::fuzz {

inline void StartApplication(int* Argc, char*** Argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Never destroyed: libFuzzer ends with exit(), whose handlers destroy
  // Qt's global data (the accessibility factories among it) before a static
  // application, whose destructor then runs Qt's clean-up over that data.
  static const QApplication* App = new QApplication(*Argc, *Argv);
  (void)App;
  RegisterTreeClasses();
}

// A finding that is not a crash: libFuzzer saves the input on abort.
[[noreturn]] inline void Finding(const std::string& What) {
  std::fprintf(stderr, "finding: %s\n", What.c_str());
  std::abort();
}

}  // namespace kiv::fuzz
