/*
 * Reads the default font family and size once, from Qt's application font when a GUI application
 * exists. Tahoma at 11 points stays when there is no GUI application or no family is reported.
 */
#include "platform/SystemFont.h"

#include <QFont>
#include <QGuiApplication>

#include "kiv/platform/KivMath.h"

namespace kiv {
namespace {

struct TSystemFont {
  QString Family = QStringLiteral("Tahoma");
  int Size = 11;
};

TSystemFont ReadSystemFont() {
  TSystemFont Result;
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    const QFont Font = QGuiApplication::font();
    if (!Font.family().isEmpty()) Result.Family = Font.family();
    const double Points = Font.pointSizeF();
    // pointSizeF is -1 for a font sized in pixels, so 11 stays; 10.5 points round to 10, half to
    // even.
    if (Points > 0) Result.Size = Round(Points);
  }
  return Result;
}

// Read once, on first use after the application exists.
const TSystemFont& SystemFont() {
  static const TSystemFont Font = ReadSystemFont();
  return Font;
}

}  // namespace

QString DefaultFontFamily() { return SystemFont().Family; }
int DefaultFontSize() { return SystemFont().Size; }

}  // namespace kiv
