#pragma once
// Whether a screen reader (or a test standing in for one) listens: Qt's
// accessibility tells each watch when it is switched on or off, so that a
// control raises accessibility events only then.
#include <QAccessible>

namespace kiv {

/// Follows whether accessibility is active.
class TAccessibilityWatch : public QAccessible::ActivationObserver {
 public:
  TAccessibilityWatch() : FActive(QAccessible::isActive()) { QAccessible::installActivationObserver(this); }
  ~TAccessibilityWatch() override { QAccessible::removeActivationObserver(this); }
  TAccessibilityWatch(const TAccessibilityWatch&) = delete;
  TAccessibilityWatch& operator=(const TAccessibilityWatch&) = delete;

  bool Active() const { return FActive; }
  void accessibilityActiveChanged(bool Active) override { FActive = Active; }

 private:
  bool FActive;
};

}  // namespace kiv
