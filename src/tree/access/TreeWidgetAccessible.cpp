// The accessible tree of a tree control's widget, the walk over the shapes
// in view that it and its items share, and the factory that gives Qt's
// accessibility the interface of a tree's widget.
#include "tree/access/TreeWidgetAccessible.h"

#include "kiv/tree/Tree.h"
#include "platform/KivControlWidget.h"
#include "tree/access/TreeAccessibility.h"
#include "tree/access/TreeItemAccessible.h"

namespace kiv {

namespace {

// The factory returns an interface only when the object is the widget of a TCustomTree. For any
// other object it returns null, so Qt serves that object in its usual way.
QAccessibleInterface* TreeWidgetFactory(const QString& /*ClassName*/, QObject* Object) {
  auto* Tree = dynamic_cast<TCustomTree*>(TKivControlWidget::ControlOf(Object));
  return Tree ? new TTreeWidgetAccessible(qobject_cast<QWidget*>(Object)) : nullptr;
}

}  // namespace

// Index counts only Parent's children in view. A negative or too-large index gives none, so the
// child list is never read out of range.
QAccessibleInterface* ChildInView(TTreeAccessibility& Part, int Parent, int Index) {
  const TShapesInView& InView = Part.InView();
  const std::vector<int>& Children = InView.ChildrenOf(Parent);
  if (Index < 0 || std::size_t(Index) >= Children.size()) return nullptr;
  return Part.Item(InView.Shape(Children[std::size_t(Index)]));
}

// Only items made as TTreeItemAccessible can be found. A foreign interface, a shape not in view,
// or a shape whose nearest ancestor in view is not Parent gives -1; otherwise the result is its
// place among Parent's children.
int PlaceInView(TTreeAccessibility& Part, int Parent, const QAccessibleInterface* Child) {
  const auto* Item = dynamic_cast<const TTreeItemAccessible*>(Child);
  if (!Item) return -1;
  const TShapesInView& InView = Part.InView();
  const int Index = InView.IndexOf(&Item->Shape());
  return Index >= 0 && InView.ParentOf(Index) == Parent ? InView.PlaceOf(Index) : -1;
}

QAccessibleInterface* ItemAt(TTreeAccessibility& Part, int X, int Y) {
  TTreeNodeShape* Shape = Part.ShapeAt(QPoint(X, Y));
  return Shape ? Part.Item(Shape) : nullptr;
}

// A function-local static is initialised only once, so repeated calls install the factory a single
// time.
void InstallTreeAccessibleFactory() {
  static const bool Installed = (QAccessible::installFactory(TreeWidgetFactory), true);
  (void)Installed;
}

// The part is looked up again on each call rather than kept. If the widget's control is no longer
// a tree, the result is none and every method below answers empty.
TTreeAccessibility* TTreeWidgetAccessible::Part() const {
  auto* Tree = dynamic_cast<TCustomTree*>(TKivControlWidget::ControlOf(object()));
  return Tree ? &Tree->Accessibility() : nullptr;
}

QAccessibleInterface* TTreeWidgetAccessible::child(int Index) const {
  TTreeAccessibility* Access = Part();
  return Access ? ChildInView(*Access, TShapesInView::Top, Index) : nullptr;
}

int TTreeWidgetAccessible::childCount() const {
  TTreeAccessibility* Access = Part();
  return Access ? int(Access->InView().ChildrenOf(TShapesInView::Top).size()) : 0;
}

int TTreeWidgetAccessible::indexOfChild(const QAccessibleInterface* Child) const {
  TTreeAccessibility* Access = Part();
  return Access ? PlaceInView(*Access, TShapesInView::Top, Child) : -1;
}

QAccessibleInterface* TTreeWidgetAccessible::childAt(int X, int Y) const {
  TTreeAccessibility* Access = Part();
  // With no part, or no shape at the point, Item is null and the method returns none.
  QAccessibleInterface* Item = Access ? ItemAt(*Access, X, Y) : nullptr;
  // The child of the tree that holds the shape.
  while (Item && Item->parent() != this) Item = Item->parent();
  // The climb stops at the top-level item in view, whose parent is this tree.
  return Item;
}

// No shape is focused while the tree lacks the focus or has nothing selected, and then no focus
// child is reported.
QAccessibleInterface* TTreeWidgetAccessible::focusChild() const {
  TTreeAccessibility* Access = Part();
  TTreeNodeShape* Focused = Access ? Access->FocusedShape() : nullptr;
  return Focused ? Access->Item(Focused) : nullptr;
}

}  // namespace kiv
