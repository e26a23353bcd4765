// Reads the demo's command line.
#include "DemoOptions.h"

#include <stdexcept>

namespace kiv {

namespace {

// The largest --count accepted, the same as the benchmarks' large diagram.
constexpr int MostShapes = 4'000'000;

// Returns the argument after Index and advances Index onto it, so the caller's loop skips the
// value; throws when the option is the last argument.
QString ValueAfter(const QStringList& Arguments, int& Index) {
  if (Index + 1 >= Arguments.size())
    throw std::invalid_argument(Arguments[Index].toStdString() + " needs a value");
  return Arguments[++Index];
}

}  // namespace

// Starts at 1 because Arguments[0] is the program itself; a later repeat of an option overwrites
// the earlier one.
TDemoOptions ParseDemoOptions(const QStringList& Arguments) {
  TDemoOptions Options;
  for (int i = 1; i < Arguments.size(); ++i) {
    const QString& Argument = Arguments[i];
    if (Argument == QLatin1String("--count")) {
      bool Ok = false;
      const QString Value = ValueAfter(Arguments, i);
      Options.ShapeCount = Value.toInt(&Ok);
      // Fails on text, overflow or out of range: "--count 5000000" or "--count -1" both throw.
      if (!Ok || Options.ShapeCount < 0 || Options.ShapeCount > MostShapes)
        throw std::invalid_argument("--count takes a whole number from 0 to " + std::to_string(MostShapes) +
                                    ", not '" + Value.toStdString() + "'");
    } else if (Argument == QLatin1String("--open")) {
      Options.OpenFile = ValueAfter(Arguments, i);
    } else if (Argument == QLatin1String("--screenshot")) {
      Options.ScreenshotFile = ValueAfter(Arguments, i);
    } else {
      throw std::invalid_argument("unknown argument '" + Argument.toStdString() +
                                  "' (use --count N or --open FILE, --screenshot FILE)");
    }
  }
  // Checked after the loop, so the two options clash in either order.
  if (Options.OpenFile && Arguments.contains(QLatin1String("--count")))
    throw std::invalid_argument("--count and --open exclude each other");
  return Options;
}

}  // namespace kiv
