#pragma once
// The navigator as a screen reader sees it: a control whose value says which
// part of the diagram the tree shows, in percent of the diagram each way.
#include <QAccessibleWidget>
#include <QString>

namespace kiv {

class TTreeNavigator;

/// The accessible face of a navigator's widget.
class TNavigatorAccessible : public QAccessibleWidget {
 public:
  explicit TNavigatorAccessible(QWidget* Widget) : QAccessibleWidget(Widget, QAccessible::Chart) {}
  // Name: the widget's accessible name, else "Diagram map"; value: the
  // shown part (ShownPartText); description: how the map is used, unless
  // the widget has a description of its own.
  QString text(QAccessible::Text Kind) const override;
};

// "shows 0–25 % across, 10–40 % down": the part of the diagram the bound
// tree's view shows, in whole percent of the diagram's width and height
// (what the map covers), clipped to the diagram; "no diagram" without a tree
// or with an empty one.
QString ShownPartText(const TTreeNavigator& Navigator);

// Makes Qt's accessibility ask this module for the interface of a
// navigator's widget (once in a program).
void InstallNavigatorAccessibleFactory();

// Tells a screen reader that the shown part changed, through the bound
// tree's accessibility while it is active.
void NavigatorValueChanged(const TTreeNavigator& Navigator);

}  // namespace kiv
