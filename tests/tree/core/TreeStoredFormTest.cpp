// A tree in a stored form: its own properties with their defaults, legacy
// entries, and the shapes and connections it carries for its owner.
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "kiv/component/ClassRegistry.h"
#include "kiv/component/StoredForm.h"
#include "kiv/tree/connection/TreeConnection.h"
#include "kiv/tree/format/TreeGrid.h"
#include "kiv/tree/format/TreePage.h"
#include "kiv/tree/node/PolygonShape.h"

namespace kiv::test {
namespace {

// Naming the tree gives its stored form a named top object to write and read.
class TreeStoredFormTest : public CoreTest {
 protected:
  TreeStoredFormTest() { Tree->SetName("Tree1"); }

  // Reads a stored form and returns its top component as a TTree; the EXPECT_NE records a failure
  // when it is of another class.
  static std::unique_ptr<TTree> Read(const std::string& Text) {
    std::unique_ptr<TComponent> Read = ReadComponentFromString(Text);
    auto* Result = dynamic_cast<TTree*>(Read.get());
    EXPECT_NE(Result, nullptr);
    Read.release();
    return std::unique_ptr<TTree>(Result);
  }
};

// Entries indented by two spaces are the top object's own, so none of these defaults may appear,
// and no "object " line there means no child objects.
TEST_F(TreeStoredFormTest, ANewTreeStoresNoneOfItsDefaults) {
  const std::string Text = WriteComponentToString(*Tree);
  for (const char* Name :
       {"AllowDelete", "ReadOnly", "SingleSelection", "ShowHintShapes", "ShowRootCross", "SnapToGrid",
        "WheelNavigation", "Designing", "Color", "BevelInner", "BevelOuter", "Zoom.Pen", "object "})
    EXPECT_EQ(Text.find(std::string("  ") + Name), std::string::npos) << Name << " in\n" << Text;
}

// Changes made to the tree and to its sub-objects (drag and drop, text editor, grid) must all
// survive a write and read.
TEST_F(TreeStoredFormTest, ChangedOptionsReadBack) {
  Tree->SetAllowDelete(false);
  Tree->SetReadOnly(true);
  Tree->SetSingleSelection(false);
  Tree->SetWheelNavigation(wnScrollHoriz);
  Tree->SetColor(0xFF336699);
  Tree->Grid().SetStep(16);
  Tree->DragAndDrop().SetRemoveNodes(false);
  Tree->TextEditor().SetShortCut(114);
  Tree->TextEditor().SetUseNodeFont(true);
  std::unique_ptr<TTree> Copy = Read(WriteComponentToString(*Tree));
  EXPECT_FALSE(Copy->DragAndDrop().RemoveNodes());
  EXPECT_EQ(Copy->TextEditor().ShortCut(), 114);
  EXPECT_TRUE(Copy->TextEditor().UseNodeFont());
  EXPECT_FALSE(Copy->AllowDelete());
  EXPECT_TRUE(Copy->ReadOnly());
  EXPECT_FALSE(Copy->SingleSelection());
  EXPECT_EQ(Copy->WheelNavigation(), wnScrollHoriz);
  EXPECT_EQ(Copy->Color(), 0xFF336699u);
  EXPECT_EQ(Copy->GridStep(), 16);
}

// The shift state is written in set notation and read back as the same set.
TEST_F(TreeStoredFormTest, TheSelectionShiftStateIsStored) {
  Tree->Selected().SetShiftState(TShiftState{ssCtrl});
  const std::string Text = WriteComponentToString(*Tree);
  EXPECT_NE(Text.find("Selected.ShiftState = [ssCtrl]"), std::string::npos) << Text;
  EXPECT_EQ(Read(Text)->Selected().ShiftState(), TShiftState{ssCtrl});
}

// A new tree's form holds no "Color" entry at all, so none of its pens writes its own default
// colour.
TEST_F(TreeStoredFormTest, TreePensKeepTheirOwnDefaultColoursOutOfTheForm) {
  // Connection, selection, cross box, page border and grid pens.
  const std::string Text = WriteComponentToString(*Tree);
  EXPECT_EQ(Text.find("Color"), std::string::npos) << Text;
  // Black differs from their defaults, so it is written and read back.
  Tree->Page().Border().SetColor(0xFF000000);
  Tree->Grid().Pen().SetColor(0xFF000000);
  std::unique_ptr<TTree> Copy = Read(WriteComponentToString(*Tree));
  EXPECT_EQ(Copy->Page().Border().Color(), 0xFF000000u);
  EXPECT_EQ(Copy->Grid().Pen().Color(), 0xFF000000u);
}

// The legacy GridStep entry sets both grid steps, while GridColor is read and discarded, whether
// it holds a number or an identifier.
TEST_F(TreeStoredFormTest, LegacyGridEntriesAreReadButNotWritten) {
  std::unique_ptr<TTree> Copy = Read("object Old: TTree\n  GridStep = 24\n  GridColor = 255\nend\n");
  EXPECT_EQ(Copy->Grid().HorizStep(), 24);
  EXPECT_EQ(Copy->Grid().VertStep(), 24);
  EXPECT_EQ(Copy->GridColor(), 0xFF808080u) << "the stored colour is not used";
  Copy = Read("object Old: TTree\n  GridColor = clRed\nend\n");
  EXPECT_EQ(Copy->GridColor(), 0xFF808080u);
  // Writing the tree again uses the current grid entries, so neither legacy name comes back.
  const std::string Text = WriteComponentToString(*Copy);
  EXPECT_EQ(Text.find("GridStep"), std::string::npos);
  EXPECT_EQ(Text.find("GridColor"), std::string::npos);
}

// With NoOwnerShapes off, the shapes and connections are owned and so written as child objects of
// the tree.
TEST_F(TreeStoredFormTest, AWholeDiagramReadsBackTheSame) {
  Tree->SetNoOwnerShapes(false);
  TTreeNodeShape* Root = Tree->AddRoot("root");
  Root->SetColor(0xFFAA0000);
  TTreeNodeShape* A = Root->AddChild("a");
  A->AddChild("hidden");
  Root->AddChild("b")->SetStyle(tssCircle);
  Root->SetExpanded(true);
  TTreeNodeShape* Free = Tree->Add(300, 40, "free", nullptr);
  // The extra connection from the free shape gives a a second parent next to root, which the copy
  // must keep.
  TTreeConnection* Link = Free->AddConnection(A);
  Link->SetStyle(csLine);
  Link->Border().SetColor(0xFF00AA00);
  const std::string Text = WriteComponentToString(*Tree);

  std::unique_ptr<TTree> Copy = Read(Text);
  EXPECT_EQ(Texts(Copy->Shapes()), Texts(Tree->Shapes()));
  EXPECT_EQ(Texts(Copy->Roots()), (std::vector<QString>{"root", "free"}));
  TTreeNodeShape* CopyRoot = Copy->Roots()[0];
  EXPECT_EQ(CopyRoot->Color(), 0xFFAA0000u);
  EXPECT_TRUE(CopyRoot->Expanded());
  EXPECT_EQ(Texts(CopyRoot->Children()), (std::vector<QString>{"a", "b"}));
  EXPECT_EQ(CopyRoot->Children()[1]->Style(), tssCircle);
  // "hidden" sits under a, which was never expanded, so it stays invisible in the copy.
  EXPECT_FALSE(CopyRoot->Children()[0]->Children()[0]->Visible());
  EXPECT_EQ(Copy->Roots()[1]->X0(), 300);
  ASSERT_EQ(Copy->Connections().Count(), Tree->Connections().Count());
  const TTreeConnection* CopyLink = Copy->Roots()[1]->Connections()[0];
  EXPECT_EQ(CopyLink->ToShape(), CopyRoot->Children()[0]);
  EXPECT_EQ(CopyLink->Style(), csLine);
  EXPECT_EQ(const_cast<TTreeConnection*>(CopyLink)->Border().Color(), 0xFF00AA00u);
  EXPECT_EQ(CopyRoot->Children()[0]->Parents().Count(), 2);
  // Written again, the copy gives the same form.
  EXPECT_EQ(WriteComponentToString(*Copy), Text);
}

// Each element class is created from its name in the form, and the connection resolves its ends by
// the names of the shapes.
TEST_F(TreeStoredFormTest, EveryElementClassCanBeReadIntoATree) {
  std::unique_ptr<TTree> Copy = Read(
      "object T: TTree\n"
      "  object P: TPolygonShape\n  end\n"
      "  object N: TTreeNodeShape\n  end\n"
      "  object C: TTreeConnection\n    FromShape = N\n    ToShape = P\n  end\n"
      "end\n");
  // Shapes are listed in the order they are read, so P comes first and is the connection's target.
  ASSERT_EQ(Copy->Shapes().Count(), 2);
  EXPECT_NE(dynamic_cast<TPolygonShape*>(Copy->Shapes()[0]), nullptr);
  ASSERT_EQ(Copy->Connections().Count(), 1);
  EXPECT_EQ(Copy->Connections()[0]->ToShape(), Copy->Shapes()[0]);
}

// No tree is made before the form is read (each test runs in its own
// process under ctest).
TEST(TreeClassesTest, AreKnownBeforeAnyTreeIsMade) {
  // Each class must already be registered, since reading resolves "TTree" by name with no tree
  // made in this process.
  for (const char* Name : {"TTree", "TTreeNodeShape", "TPolygonShape", "TTreeConnection"})
    EXPECT_NE(FindClass(Name), nullptr) << Name;
  std::unique_ptr<TComponent> Read = ReadComponentFromString("object T: TTree\nend\n");
  EXPECT_NE(dynamic_cast<TTree*>(Read.get()), nullptr);
}

// By default shapes have no owner, so the only "object " line is the tree's own header at position
// 0.
TEST_F(TreeStoredFormTest, OwnerlessShapesStayOutOfTheForm) {
  Tree->AddRoot("runtime")->AddChild("child");
  const std::string Text = WriteComponentToString(*Tree);
  EXPECT_EQ(Text.find("object "), 0u);
  EXPECT_EQ(Text.find("object ", 1), std::string::npos) << Text;
}

}  // namespace
}  // namespace kiv::test
