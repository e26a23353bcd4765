#pragma once
// The per-user option store of the charts, kept by QSettings in the
// user's settings (organisation and application "KivTree", ini format).
#include <QString>

namespace kiv {

// The integer option Name, or Default when the store does not hold one.
int ReadUserOption(const QString& Name, int Default);

}  // namespace kiv
