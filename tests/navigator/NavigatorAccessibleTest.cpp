// The navigator as screen readers see it: an accessible chart whose value
// says which part of the diagram the tree shows, raised as a value change
// when the frame moves while accessibility is active.
#include <QAccessible>
#include <vector>

#include "NavigatorFixture.h"
#include "tree/access/TreeAccessibility.h"

namespace kiv {
namespace {

using NavigatorAccessible = NavigatorFixture;

TEST_F(NavigatorAccessible, ItsValueSaysWhichPartTheTreeShows) {
  QAccessibleInterface* Map = QAccessible::queryAccessibleInterface(Navigator->Widget());
  ASSERT_NE(Map, nullptr);
  EXPECT_EQ(Map->role(), QAccessible::Chart);
  EXPECT_EQ(Map->text(QAccessible::Name), "Diagram map");
  EXPECT_EQ(Map->text(QAccessible::Value), "no diagram");
  Bind();
  // 400 x 300 of 1600 x 2000.
  EXPECT_EQ(Map->text(QAccessible::Value), "shows 0\u201325 % across, 0\u201315 % down");
  View().SetHorizOffsetFloat(-400);
  View().SetVertOffsetFloat(-1700);
  EXPECT_EQ(Map->text(QAccessible::Value), "shows 25\u201350 % across, 85\u2013100 % down");
  Navigator->Widget()->setAccessibleName("Overview");
  EXPECT_EQ(Map->text(QAccessible::Name), "Overview");
}

TEST_F(NavigatorAccessible, AMovedFrameRaisesAValueChangeOnlyWhileActive) {
  Bind();
  // Events of the navigator go through its tree's accessibility.
  std::vector<QString> Values;
  Tree->Accessibility().SetEventSink([&](QAccessibleEvent& Event) {
    if (Event.type() == QAccessible::ValueChanged && Event.object() == Navigator->Widget())
      Values.push_back(static_cast<QAccessibleValueChangeEvent&>(Event).value().toString());
  });
  View().SetHorizOffsetFloat(-400);
  Navigator->Reposition();
  QAccessible::setActive(true);
  View().SetHorizOffsetFloat(-800);
  Navigator->Reposition();
  QAccessible::setActive(false);
  EXPECT_EQ(Values, std::vector<QString>{"shows 50\u201375 % across, 0\u201315 % down"});
}

}  // namespace
}  // namespace kiv
