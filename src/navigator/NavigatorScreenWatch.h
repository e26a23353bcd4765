#pragma once
// Watches the navigator's widget for a move to another screen, or a change
// of its screen's device pixel ratio: the map is then drawn again at the
// ratio it is shown at.
#include <QObject>
#include <functional>

class QWidget;

namespace kiv {

class TNavigatorScreenWatch : public QObject {
 public:
  // OnChange runs after Widget moved to another screen or its ratio changed,
  // inside Qt's event delivery: it must not throw.
  TNavigatorScreenWatch(QWidget& Widget, std::function<void()> OnChange);

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  std::function<void()> FOnChange;
};

}  // namespace kiv
