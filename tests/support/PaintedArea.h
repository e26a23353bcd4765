#pragma once
// Records the area the paint events of a widget cover.
#include <QEvent>
#include <QObject>
#include <QPaintEvent>
#include <QRegion>
#include <QWidget>

namespace kiv::test {

class TPaintedArea : public QObject {
 public:
  explicit TPaintedArea(QWidget* Widget) { Widget->installEventFilter(this); }
  QRegion Painted;

 protected:
  bool eventFilter(QObject*, QEvent* Event) override {
    if (Event->type() == QEvent::Paint) Painted += static_cast<QPaintEvent*>(Event)->region();
    return false;
  }
};

}  // namespace kiv::test
