// The navigator's accessible face: its name, the shown part of the diagram
// as its value, and the factory and event that bring it to screen readers.
#include "navigator/NavigatorAccessible.h"

#include <algorithm>
#include <cmath>

#include "kiv/navigator/TreeNavigator.h"
#include "kiv/tree/Tree.h"
#include "platform/KivControlWidget.h"
#include "tree/access/TreeAccessibility.h"

namespace kiv {

namespace {

// Answers only for objects whose control is a TTreeNavigator; for any other object it returns
// null, and Qt asks its other factories.
QAccessibleInterface* NavigatorWidgetFactory(const QString& /*ClassName*/, QObject* Object) {
  auto* Navigator = dynamic_cast<TTreeNavigator*>(TKivControlWidget::ControlOf(Object));
  return Navigator ? new TNavigatorAccessible(qobject_cast<QWidget*>(Object)) : nullptr;
}

// "A–B %" of a span of fractions, in whole percent within 0..100.
QString PercentSpan(double From, double To) {
  // Clamps to 0..1 before scaling, then rounds to nearest: -0.1 gives 0 and 0.254 gives 25.
  const auto Percent = [](double At) { return int(std::nearbyint(std::clamp(At, 0.0, 1.0) * 100)); };
  return QStringLiteral("%1\u2013%2 %").arg(Percent(From)).arg(Percent(To));
}

}  // namespace

QString ShownPartText(const TTreeNavigator& Navigator) {
  const QRectF Part = Navigator.ShownPart();
  // ShownPart is empty without a tree or with a diagram of no size.
  if (Part.isEmpty()) return QStringLiteral("no diagram");
  return QStringLiteral("shows %1 across, %2 down")
      .arg(PercentSpan(Part.left(), Part.right()), PercentSpan(Part.top(), Part.bottom()));
}

QString TNavigatorAccessible::text(QAccessible::Text Kind) const {
  // Null when the widget's control is not a navigator; the value is then an empty string.
  const auto* Navigator = dynamic_cast<const TTreeNavigator*>(TKivControlWidget::ControlOf(object()));
  switch (Kind) {
    case QAccessible::Name:
      return widget()->accessibleName().isEmpty() ? QStringLiteral("Diagram map")
                                                  : widget()->accessibleName();
    case QAccessible::Value:
      return Navigator ? ShownPartText(*Navigator) : QString();
    case QAccessible::Description:
      return widget()->accessibleDescription().isEmpty()
                 ? QStringLiteral("The whole diagram; drag the frame or click the map to show another part")
                 : widget()->accessibleDescription();
    default:
      return QAccessibleWidget::text(Kind);
  }
}

void InstallNavigatorAccessibleFactory() {
  // A function-local static, so the factory is installed once however often this is called.
  static const bool Installed = (QAccessible::installFactory(NavigatorWidgetFactory), true);
  (void)Installed;
}

void NavigatorValueChanged(const TTreeNavigator& Navigator) {
  TCustomTree* Tree = Navigator.Tree();
  // No event is built unless there is a tree, its accessibility is active and the navigator has a
  // widget.
  if (!Tree || !Tree->Accessibility().Active() || !Navigator.Widget()) return;
  QAccessibleValueChangeEvent Event(Navigator.Widget(), ShownPartText(Navigator));
  Tree->Accessibility().Raise(Event);
}

}  // namespace kiv
