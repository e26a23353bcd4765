#pragma once
// The demo's command line: --count N (shapes in the random diagram), --open
// FILE (a diagram file or text tree instead of the random diagram) and
// --screenshot FILE (render the window off-screen into a picture and quit).
#include <QString>
#include <QStringList>
#include <optional>

namespace kiv {

struct TDemoOptions {
  int ShapeCount = 4000;
  std::optional<QString> OpenFile;
  std::optional<QString> ScreenshotFile;
};

// Throws std::invalid_argument with a one-line message for a bad command line.
TDemoOptions ParseDemoOptions(const QStringList& Arguments);

}  // namespace kiv
