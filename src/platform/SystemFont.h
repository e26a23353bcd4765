#pragma once
// The default font family and size of new fonts, read once from the system font service.
#include <QString>

namespace kiv {

// Qt's default family, or "Tahoma" when no GUI application is running.
QString DefaultFontFamily();
// Qt's default point size rounded to an integer, or 11 without a GUI application.
int DefaultFontSize();

}  // namespace kiv
