#pragma once
// A shape of a tree as a screen reader sees it: an item of the tree with the
// shape's text as its name, its place on screen and its states.
#include <QAccessibleInterface>

namespace kiv {

class TTreeAccessibility;
class TTreeNodeShape;

/// The accessible item of one shape; its tree's accessibility part owns it.
class TTreeItemAccessible : public QAccessibleInterface {
 public:
  TTreeItemAccessible(TTreeAccessibility& Owner, TTreeNodeShape& Shape) : FOwner(Owner), FShape(Shape) {}

  TTreeNodeShape& Shape() const { return FShape; }

  bool isValid() const override { return true; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int Index) const override;
  int childCount() const override;
  int indexOfChild(const QAccessibleInterface* Child) const override;
  QAccessibleInterface* childAt(int X, int Y) const override;
  QString text(QAccessible::Text Kind) const override;
  void setText(QAccessible::Text /*Kind*/, const QString& /*Text*/) override {}
  QRect rect() const override;
  QAccessible::Role role() const override { return QAccessible::TreeItem; }
  QAccessible::State state() const override;

 private:
  // The shape's index among the shapes in view, or -1.
  int IndexInView() const;

  TTreeAccessibility& FOwner;
  TTreeNodeShape& FShape;
};

}  // namespace kiv
