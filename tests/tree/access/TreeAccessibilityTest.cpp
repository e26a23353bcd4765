// The tree as screen readers see it: an accessible tree whose items are the
// shapes in view, with their texts, places on screen and states; focus,
// selection and expansion events while accessibility is active; items that stay the same
// while their shape lives and go with it.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QWidget>
#include <memory>
#include <vector>

#include "kiv/canvas/contract/View3DOptions.h"
#include "kiv/tree/Tree.h"
#include "kiv/tree/node/TreeNodeShape.h"
#include "tree/access/TreeAccessibility.h"

namespace kiv::test {
namespace {

// What an event was: its type and the item's text.
struct TCaught {
  QAccessible::Event Type;
  QString Name;
  friend bool operator==(const TCaught&, const TCaught&) = default;
};

class TreeAccessibilityTest : public ::testing::Test {
 protected:
  // A at the top, B and C below it, D below C; Far out of view, below A.
  void SetUp() override {
    Tree->SetBevelInner(bvNone);
    Tree->SetBevelOuter(bvNone);
    Tree->Widget()->resize(400, 300);
    A = Tree->Add(10, 10, "A", nullptr);
    B = Tree->Add(40, 60, "B", A);
    C = Tree->Add(40, 110, "C", A);
    D = Tree->Add(70, 160, "D", C);
    Far = Tree->Add(40, 900, "Far", A);
    Tree->FullExpandCollapse(true);
    Tree->Widget()->show();
  }

  QAccessibleInterface* Root() const { return QAccessible::queryAccessibleInterface(Tree->Widget()); }

  // The names of an interface's children, in order.
  static QStringList Names(const QAccessibleInterface* Parent) {
    QStringList Result;
    for (int I = 0; I < Parent->childCount(); ++I) Result << Parent->child(I)->text(QAccessible::Name);
    return Result;
  }

  std::unique_ptr<TTree> Tree = std::make_unique<TTree>(nullptr);
  TTreeNodeShape *A = nullptr, *B = nullptr, *C = nullptr, *D = nullptr, *Far = nullptr;
};

TEST_F(TreeAccessibilityTest, TheShapesInViewAreATreeOfItems) {
  QAccessibleInterface* View = Root();
  ASSERT_NE(View, nullptr);
  EXPECT_EQ(View->role(), QAccessible::Tree);
  ASSERT_EQ(Names(View), QStringList{"A"});
  QAccessibleInterface* ItemA = View->child(0);
  EXPECT_EQ(ItemA->role(), QAccessible::TreeItem);
  EXPECT_EQ(ItemA->parent(), View);
  EXPECT_EQ(View->indexOfChild(ItemA), 0);
  // Far is below the view.
  EXPECT_EQ(Names(ItemA), (QStringList{"B", "C"}));
  QAccessibleInterface* ItemC = ItemA->child(1);
  EXPECT_EQ(ItemA->indexOfChild(ItemC), 1);
  EXPECT_EQ(Names(ItemC), QStringList{"D"});
  EXPECT_EQ(ItemC->child(0)->parent(), ItemC);
  // Scrolled down, A is out of view: what was below it hangs from the view.
  Tree->View3DOptions().SetVertOffset(-850);
  EXPECT_EQ(Names(View), QStringList{"Far"});
  EXPECT_TRUE(ItemA->state().offscreen);
  EXPECT_EQ(View->child(0)->parent(), View);
}

TEST_F(TreeAccessibilityTest, AnItemCoversItsShapeOnScreen) {
  const QPoint Origin = Tree->Widget()->mapToGlobal(QPoint(0, 0));
  QAccessibleInterface* ItemB = Root()->child(0)->child(0);
  const TRectF R = B->Bounds();
  const QRect Expected(Origin + QPoint(int(R.Left), int(R.Top)), QSize(int(R.Width()), int(R.Height())));
  EXPECT_EQ(ItemB->rect(), Expected);
  EXPECT_EQ(Root()->childAt(Expected.center().x(), Expected.center().y()), Root()->child(0));
  EXPECT_EQ(Root()->child(0)->childAt(Expected.center().x(), Expected.center().y()), ItemB);
  Tree->View3DOptions().SetHorizOffset(-30);
  EXPECT_EQ(ItemB->rect(), Expected.translated(-30, 0));
  Tree->View3DOptions().SetHorizOffset(0);
  Tree->View3DOptions().SetZoomFloat(200);
  EXPECT_EQ(ItemB->rect().size(), Expected.size() * 2);
}

TEST_F(TreeAccessibilityTest, ItemsCarrySelectionFocusAndExpansion) {
  QAccessibleInterface* ItemA = Root()->child(0);
  QAccessibleInterface* ItemB = ItemA->child(0);
  EXPECT_TRUE(ItemA->state().expandable);
  EXPECT_TRUE(ItemA->state().expanded);
  EXPECT_FALSE(ItemA->state().collapsed);
  EXPECT_FALSE(ItemB->state().expandable);
  EXPECT_FALSE(ItemB->state().expanded || ItemB->state().collapsed);
  EXPECT_FALSE(ItemB->state().selected);
  B->SetSelected(true);
  EXPECT_TRUE(ItemB->state().selected);
  // Focused only while the tree has the keyboard focus.
  EXPECT_FALSE(ItemB->state().focused);
  Tree->Widget()->activateWindow();
  Tree->SetFocus();
  QApplication::processEvents();
  ASSERT_TRUE(Tree->IsFocused());
  EXPECT_TRUE(ItemB->state().focused);
  EXPECT_EQ(Root()->focusChild(), ItemB);
  C->SetExpanded(false);
  EXPECT_TRUE(Root()->child(0)->child(1)->state().collapsed);
  EXPECT_EQ(Root()->child(0)->child(1)->childCount(), 0);
}

TEST_F(TreeAccessibilityTest, SelectionFocusAndExpansionRaiseEventsOnlyWhileActive) {
  Tree->Widget()->activateWindow();
  Tree->SetFocus();
  QApplication::processEvents();
  std::vector<TCaught> Caught;
  Tree->Accessibility().SetEventSink([&Caught](QAccessibleEvent& Event) {
    Caught.push_back({Event.type(), Event.accessibleInterface()->text(QAccessible::Name)});
  });
  B->SetSelected(true);
  EXPECT_TRUE(Caught.empty());
  QAccessible::setActive(true);
  Tree->SelectWithPermission(C);  // C alone, as a click selects it
  B->SetSelected(true);           // beside C, which keeps the focus
  C->SetSelected(false);
  C->SetExpanded(false);
  QAccessible::setActive(false);
  const std::vector<TCaught> Expected{{QAccessible::SelectionRemove, "B"}, {QAccessible::SelectionAdd, "C"},
                                      {QAccessible::Focus, "C"},           {QAccessible::SelectionAdd, "B"},
                                      {QAccessible::SelectionRemove, "C"}, {QAccessible::Focus, "B"},
                                      {QAccessible::StateChanged, "C"}};
  EXPECT_EQ(Caught, Expected);
}

TEST_F(TreeAccessibilityTest, AnItemStaysWhileItsShapeLivesAndGoesWithIt) {
  QAccessibleInterface* ItemD = Root()->child(0)->child(1)->child(0);
  const QAccessible::Id Id = QAccessible::uniqueId(ItemD);
  Tree->View3DOptions().SetVertOffset(-850);
  Tree->View3DOptions().SetVertOffset(0);
  EXPECT_EQ(Root()->child(0)->child(1)->child(0), ItemD);
  EXPECT_EQ(ItemD->text(QAccessible::Name), "D");
  D->SetSimpleText("renamed");
  EXPECT_EQ(ItemD->text(QAccessible::Name), "renamed");
  Tree->DeleteShape(C);
  EXPECT_EQ(QAccessible::accessibleInterface(Id), nullptr);
  EXPECT_EQ(Names(Root()->child(0)), QStringList{"B"});
  Tree->Clear();
  EXPECT_EQ(Root()->childCount(), 0);
}

}  // namespace
}  // namespace kiv::test
