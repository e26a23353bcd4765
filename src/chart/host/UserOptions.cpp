// Reading the per-user options of the charts through QSettings.
#include "chart/host/UserOptions.h"

#include <QSettings>

namespace kiv {

int ReadUserOption(const QString& Name, int Default) {
  const QSettings Store(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("KivTree"),
                        QStringLiteral("KivTree"));
  bool Valid = false;
  const int Value = Store.value(Name).toInt(&Valid);
  return Valid ? Value : Default;
}

}  // namespace kiv
