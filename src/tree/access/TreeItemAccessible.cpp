// A shape as an accessible item: its text, place on screen and states, and
// its place in the tree of shapes in view.
#include "tree/access/TreeItemAccessible.h"

#include <QWidget>
#include <QWindow>

#include "kiv/tree/Tree.h"
#include "kiv/tree/node/TreeNodeShape.h"
#include "tree/access/TreeAccessibility.h"
#include "tree/access/TreeWidgetAccessible.h"

namespace kiv {

// Every walk through the tree starts from this index. A value of -1 means the shape is not among
// the shapes in view, so it has no children and is reported offscreen.
int TTreeItemAccessible::IndexInView() const { return FOwner.InView().IndexOf(&FShape); }

QWindow* TTreeItemAccessible::window() const {
  const QWidget* Widget = FOwner.Tree().Widget();
  return Widget ? Widget->window()->windowHandle() : nullptr;
}

QAccessibleInterface* TTreeItemAccessible::parent() const {
  const int Index = IndexInView();
  // A shape with no ancestor in view, or one that is not in view itself, hangs directly under the
  // tree widget's interface. A reader climbing upward therefore ends at the widget while the
  // widget exists.
  const int Parent = Index >= 0 ? FOwner.InView().ParentOf(Index) : TShapesInView::Top;
  if (Parent != TShapesInView::Top) return FOwner.Item(FOwner.InView().Shape(Parent));
  QWidget* Widget = FOwner.Tree().Widget();
  return Widget ? QAccessible::queryAccessibleInterface(Widget) : nullptr;
}

QAccessibleInterface* TTreeItemAccessible::child(int Index) const {
  const int Self = IndexInView();
  return Self >= 0 ? ChildInView(FOwner, Self, Index) : nullptr;
}

int TTreeItemAccessible::childCount() const {
  const int Self = IndexInView();
  return Self >= 0 ? int(FOwner.InView().ChildrenOf(Self).size()) : 0;
}

int TTreeItemAccessible::indexOfChild(const QAccessibleInterface* Child) const {
  const int Self = IndexInView();
  return Self >= 0 ? PlaceInView(FOwner, Self, Child) : -1;
}

QAccessibleInterface* TTreeItemAccessible::childAt(int X, int Y) const {
  // ItemAt finds the top-most shape at the point anywhere in the tree, and the climb stops at the
  // ancestor whose parent is this item. Example: with grandchild G under child C, G's parent C is
  // not this item, so the climb moves to C, whose parent is this item, and C is returned. A hit on
  // this shape itself, or no hit, gives none.
  QAccessibleInterface* Item = ItemAt(FOwner, X, Y);
  while (Item && Item != this && Item->parent() != this) Item = Item->parent();
  return Item != this ? Item : nullptr;
}

// Only the name has text; every other kind is empty, and setText ignores edits.
QString TTreeItemAccessible::text(QAccessible::Text Kind) const {
  return Kind == QAccessible::Name ? FShape.SimpleText() : QString();
}

QRect TTreeItemAccessible::rect() const { return FOwner.ScreenRect(FShape); }

QAccessible::State TTreeItemAccessible::state() const {
  QAccessible::State State;
  State.selectable = true;
  State.focusable = true;
  State.selected = FShape.Selected();
  State.focused = FOwner.FocusedShape() == &FShape;
  State.expandable = FShape.HasChildren();
  // Expanded and collapsed are set only for shapes with children, so a leaf reports neither,
  // although all shapes report selectable and focusable.
  State.expanded = FShape.HasChildren() && FShape.Expanded();
  State.collapsed = FShape.HasChildren() && !FShape.Expanded();
  State.invisible = !FShape.Visible();
  State.offscreen = IndexInView() < 0;
  return State;
}

}  // namespace kiv
