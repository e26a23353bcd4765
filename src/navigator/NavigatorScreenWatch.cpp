// The navigator's watch on the screen its widget is shown on.
#include "navigator/NavigatorScreenWatch.h"

#include <QEvent>
#include <QWidget>
#include <utility>

namespace kiv {

TNavigatorScreenWatch::TNavigatorScreenWatch(QWidget& Widget, std::function<void()> OnChange)
    : FOnChange(std::move(OnChange)) {
  Widget.installEventFilter(this);
}

bool TNavigatorScreenWatch::eventFilter(QObject* Watched, QEvent* Event) {
  switch (Event->type()) {
    case QEvent::ScreenChangeInternal:
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    case QEvent::DevicePixelRatioChange:
#endif
      FOnChange();
      break;
    default:
      break;
  }
  return QObject::eventFilter(Watched, Event);
}

}  // namespace kiv
