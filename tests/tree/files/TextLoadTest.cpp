// Trees from indented text: nesting, roots, the first line, empty input,
// repaint switches, events and naming of the created nodes.
#include <gtest/gtest.h>

#include <memory>

#include "ShapeOutline.h"
#include "kiv/platform/KivExceptions.h"
#include "kiv/tree/Tree.h"
#include "kiv/tree/connection/TreeConnection.h"
#include "kiv/tree/node/TreeNodeShape.h"

namespace kiv::test {
namespace {

// Gives each test a fresh tree. Outline renders it as "Text(parent text)" in Shapes order for a
// single list compare.
class TextLoadTest : public ::testing::Test {
 protected:
  QStringList Outline() const { return ShapeOutline(*Tree); }

  std::unique_ptr<TTree> Tree = std::make_unique<TTree>(nullptr);
};

// Each blank at a line start is a level. In the jump case B's two blanks place it only one level
// below A, so C, with the same two blanks, counts as deeper than B and hangs under it. The first
// line is always a root and keeps its blanks in its text, while later lines lose theirs.
TEST_F(TextLoadTest, IndentationGivesTheNesting) {
  struct Case {
    const char* Name;
    QStringList Lines;
    QStringList Expected;
  };
  const Case Cases[] = {
      {"one blank per level", {"A", " B", " C", "  D", " E"}, {"A(-)", "B(A)", "C(A)", "D(C)", "E(A)"}},
      {"a deeper jump is one level", {"A", "  B", "  C"}, {"A(-)", "B(A)", "C(B)"}},
      {"back several levels",
       {"A", " B", "  C", "   D", " E", "F"},
       {"A(-)", "B(A)", "C(B)", "D(C)", "E(A)", "F(-)"}},
      {"tabs are text", {"A", "\tB"}, {"A(-)", "\tB(-)"}},
      {"the first line keeps its blanks", {"  A", " B"}, {"  A(-)", "B(  A)"}},
  };
  for (const Case& C : Cases) {
    // The cases share one tree, so it is cleared before each one.
    Tree->Clear();
    Tree->LoadFromStrings(C.Lines);
    EXPECT_EQ(Outline(), C.Expected) << C.Name;
  }
}

TEST_F(TextLoadTest, ReturnsTheFirstShapeAndKeepsWhatWasThere) {
  TTreeNodeShape* Old = Tree->AddRoot("old");
  // Loading adds to the tree: the old root stays first, "A" and "C" become further roots and "B" a
  // child, giving four shapes and three roots.
  TTreeNodeShape* First = Tree->LoadFromStrings({"A", " B", "C"});
  ASSERT_NE(First, nullptr);
  EXPECT_EQ(First->SimpleText(), "A");
  EXPECT_EQ(Tree->Shapes().Count(), 4);
  EXPECT_EQ(Tree->Roots().Count(), 3);
  EXPECT_EQ(Tree->Roots()[0], Old);
  EXPECT_EQ(Tree->Roots()[2]->SimpleText(), "C");
}

TEST_F(TextLoadTest, AnEmptyListAddsNothingAndSwitchesRepaintingOn) {
  Tree->AddRoot("old");
  Tree->SetAutoRepaint(false);
  // An empty list returns nullptr and adds nothing. AutoRepaint is on afterwards even though it
  // was off before the call.
  EXPECT_EQ(Tree->LoadFromStrings({}), nullptr);
  EXPECT_EQ(Tree->Shapes().Count(), 1);
  EXPECT_TRUE(Tree->AutoRepaint());
}

// With AssignParent on, OnNewShape colours only shapes without a parent. B keeping a different
// colour shows that loading does not copy the parent's format, and the setting reads true again
// once loading ends.
TEST_F(TextLoadTest, NewNodesDoNotCopyTheirParentsFormat) {
  Tree->SetAssignParent(true);
  Tree->OnNewShape = [](TCustomTree*, TTreeNodeShape* Shape) {
    if (!Shape->Parent()) Shape->SetColor(0xFF123456);
  };
  Tree->LoadFromStrings({"A", " B"});
  EXPECT_NE(Tree->GetShape(1)->Color(), 0xFF123456u);
  EXPECT_TRUE(Tree->AssignParent());
  // Outside loading a child does copy it.
  EXPECT_EQ(Tree->GetShape(0)->AddChild("C")->Color(), 0xFF123456u);
}

TEST_F(TextLoadTest, EveryNodeIsAnOrdinaryNewShape) {
  std::vector<QString> Announced;
  // OnNewShape fires once per line, in line order.
  Tree->OnNewShape = [&](TCustomTree*, TTreeNodeShape* Shape) { Announced.push_back(Shape->SimpleText()); };
  Tree->LoadFromStrings({"A", " B", " C"});
  EXPECT_EQ(Announced, (std::vector<QString>{"A", "B", "C"}));
  // Children are connected to their parent and hidden under a collapsed one.
  EXPECT_EQ(Tree->Connections().Count(), 2);
  // Loaded parents are collapsed, so the child B is not visible.
  EXPECT_FALSE(Tree->GetShape(0)->Expanded());
  EXPECT_FALSE(Tree->GetShape(1)->Visible());
  // Without an owner nothing is named.
  EXPECT_TRUE(Tree->GetShape(1)->Name().empty());
}

TEST_F(TextLoadTest, AnOwnedTreeNamesItsNewShapes) {
  TComponent Form(nullptr);
  auto* Owned = new TTree(&Form);
  // SetNoOwnerShapes(false) lets the owned tree give its shapes names, numbered from 1 in creation
  // order.
  Owned->SetNoOwnerShapes(false);
  Owned->LoadFromStrings({"A", " B"});
  EXPECT_EQ(Owned->GetShape(0)->Name(), "TreeNodeShape1");
  EXPECT_EQ(Owned->GetShape(1)->Name(), "TreeNodeShape2");
}

TEST_F(TextLoadTest, AFailingStepStillSwitchesRepaintingOnAndRestoresAssignParent) {
  Tree->SetAssignParent(true);
  Tree->SetAutoRepaint(false);
  int Created = 0;
  Tree->OnNewShape = [&](TCustomTree*, TTreeNodeShape*) {
    // The second new shape throws, so loading stops after creating it.
    if (++Created == 2) throw EKivError("refused");
  };
  EXPECT_THROW(Tree->LoadFromStrings({"A", " B", " C"}), EKivError);
  // AutoRepaint was off before the call and is on after it even when the load throws. AssignParent
  // keeps the true it had before.
  EXPECT_TRUE(Tree->AutoRepaint());
  EXPECT_TRUE(Tree->AssignParent());
}

}  // namespace
}  // namespace kiv::test
