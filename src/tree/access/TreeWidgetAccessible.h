#pragma once
// A tree's widget as a screen reader sees it: a tree whose items are the
// shapes in view, each below its nearest ancestor in view.
#include <QAccessibleWidget>

namespace kiv {

class TShapesInView;
class TTreeAccessibility;

/// The accessible tree of a tree control's widget.
class TTreeWidgetAccessible : public QAccessibleWidget {
 public:
  explicit TTreeWidgetAccessible(QWidget* Widget) : QAccessibleWidget(Widget, QAccessible::Tree) {}

  QAccessibleInterface* child(int Index) const override;
  int childCount() const override;
  int indexOfChild(const QAccessibleInterface* Child) const override;
  QAccessibleInterface* childAt(int X, int Y) const override;
  QAccessibleInterface* focusChild() const override;

 private:
  // The accessibility part of the tree the widget hosts; none once the tree
  // has let go of it.
  TTreeAccessibility* Part() const;
};

// The accessible child Index (of the view for TShapesInView::Top, else of the
// shape at that index in view), or none.
QAccessibleInterface* ChildInView(TTreeAccessibility& Part, int Parent, int Index);
// Which child of Parent Child is, or -1.
int PlaceInView(TTreeAccessibility& Part, int Parent, const QAccessibleInterface* Child);
// The item of the top-most shape at a point on screen, or none.
QAccessibleInterface* ItemAt(TTreeAccessibility& Part, int X, int Y);

// Makes Qt's accessibility ask this module for the interface of a tree's
// widget (once in a program).
void InstallTreeAccessibleFactory();

}  // namespace kiv
