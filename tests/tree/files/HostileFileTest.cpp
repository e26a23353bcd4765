// Hostile diagram files: numbers beyond what a control can take, and shapes
// made their own ancestors, are refused with a line number and leave the
// tree as it was; sane values still read.
#include <gtest/gtest.h>

#include <string>

#include "kiv/canvas/attributes/KivFont.h"
#include "kiv/canvas/contract/View3DOptions.h"
#include "kiv/platform/KivExceptions.h"
#include "kiv/tree/Tree.h"
#include "kiv/tree/files/TreeFile.h"
#include "kiv/tree/node/TreeNodeShape.h"

namespace kiv::test {
namespace {

std::string Diagram(const std::string& TreeLine, const std::string& ShapeLine) {
  return "object Tree1: TTree\n" + TreeLine + "\n  object Shape1: TTreeNodeShape\n" + ShapeLine +
         "\n  end\nend\n";
}

// One hostile property line goes on the tree or on the shape, the other stays empty. Line is the
// number the error message must name.
struct THostileCase {
  const char* TreeLine;
  const char* ShapeLine;
  int Line;
};

class HostileNumbersTest : public ::testing::TestWithParam<THostileCase> {};

// The tree holds a single root "kept" before the read, so the checks after the try show that a
// refused file neither clears nor partly fills it. A read that returns is reported but still
// reaches those checks. An exception other than EReadError escapes and fails the test.
TEST_P(HostileNumbersTest, AreRefusedWithTheirLine) {
  TTree Tree(nullptr);
  Tree.AddRoot("kept");
  const THostileCase& Case = GetParam();
  try {
    ReadTreeFromString(Tree, Diagram(Case.TreeLine, Case.ShapeLine));
    ADD_FAILURE() << "accepted: " << Case.TreeLine << Case.ShapeLine;
  } catch (const EReadError& E) {
    // The message is only searched for "line N" anywhere in it, not at a fixed place.
    EXPECT_NE(std::string(E.what()).find("line " + std::to_string(Case.Line)), std::string::npos) << E.what();
  }
  ASSERT_EQ(Tree.Shapes().Count(), 1);
  EXPECT_EQ(Tree.Shapes()[0]->SimpleText(), "kept");
}

INSTANTIATE_TEST_SUITE_P(
    Values, HostileNumbersTest,
    ::testing::Values(THostileCase{"  Width = 3e9", "", 2}, THostileCase{"  Height = -2147483648.0", "", 2},
                      THostileCase{"  Left = 1e999", "", 2}, THostileCase{"  Border.Width = 3e9", "", 2},
                      THostileCase{"  View3DOptions.Zoom = 0", "", 2},
                      THostileCase{"  View3DOptions.HorizOffset = 2147483647", "", 2},
                      THostileCase{"", "    Y0 = -2147483640", 4}, THostileCase{"", "    X1 = 300000000", 4},
                      THostileCase{"", "    Font.Size = 1e30", 4},
                      THostileCase{"", "    Text.VertOffset = -999999999", 4}));

// Values inside the ranges come back exactly, including a negative X0 and a Y0 of 268435456. With
// no root added beforehand, Shapes()[0] is the file's only shape.
TEST(SaneNumbersTest, ReadUnchanged) {
  TTree Tree(nullptr);
  ReadTreeFromString(Tree, Diagram("  Width = 1200\n  View3DOptions.Zoom = 250",
                                   "    X0 = -5000\n    Y0 = 268435456\n    Font.Size = 72"));
  EXPECT_EQ(Tree.Width(), 1200);
  EXPECT_EQ(Tree.View3DOptions().Zoom(), 250);
  TTreeNodeShape* Shape = Tree.Shapes()[0];
  EXPECT_EQ(Shape->X0(), -5000);
  EXPECT_EQ(Shape->Y0(), 268435456);
  EXPECT_EQ(Shape->Font().Size(), 72);
}

// A's parent is C, C's is B and B's is A, so following Parent from any of them comes back to it. A
// names C before C is declared, so the ring only shows once all references are resolved.
TEST(ParentRingTest, ShapesThatAreTheirOwnAncestorsAreRefused) {
  TTree Tree(nullptr);
  Tree.AddRoot("kept");
  const std::string Ring =
      "object Tree1: TTree\n"
      "  object A: TTreeNodeShape\n    Parent = C\n  end\n"
      "  object B: TTreeNodeShape\n    Parent = A\n  end\n"
      "  object C: TTreeNodeShape\n    Parent = B\n  end\n"
      "end\n";
  try {
    ReadTreeFromString(Tree, Ring);
    ADD_FAILURE() << "a ring of parents was read";
  } catch (const EReadError& E) {
    // Only the wording is checked here, not a line number.
    EXPECT_NE(std::string(E.what()).find("is its own ancestor"), std::string::npos) << E.what();
  }
  ASSERT_EQ(Tree.Shapes().Count(), 1);
  EXPECT_EQ(Tree.Shapes()[0]->SimpleText(), "kept");
}

}  // namespace
}  // namespace kiv::test
