// Single edits on a real tree widget with an undo stack: what becomes one
// command, the standard keys that undo and redo it, and what a program's own
// code does to the stack.
#include <QDir>
#include <QTest>
#include <QUndoStack>

#include "InputFixture.h"
#include "kiv/tree/files/TreeFile.h"
#include "kiv/tree/node/TreeSelection.h"

namespace kiv::test {
namespace {

class UndoEditsTest : public InputTest {
 protected:
  UndoEditsTest() {
    A = AddBox(20, 20, 80, 60);
    B = AddBox(200, 100, 260, 140, A);
    A->SetSimpleText("a");
    B->SetSimpleText("b");
    A->AddConnection(B);
    Tree->FullExpandCollapse(true);
    Tree->SetDesigning(true);
    Paint();
    Stack = &Tree->CreateUndoStack();
    Tree->Widget()->setFocus();
  }

  void Key(Qt::Key K, Qt::KeyboardModifiers Modifiers = {}) { QTest::keyClick(Tree->Widget(), K, Modifiers); }

  TTreeNodeShape* A;
  TTreeNodeShape* B;
  QUndoStack* Stack = nullptr;
};

TEST_F(UndoEditsTest, AWholeDragIsOneCommandAndUndoPutsTheShapesBack) {
  const std::string Before = WriteTreeToString(*Tree);
  Mouse.Press({50, 40});
  for (int X = 60; X <= 120; X += 10) Mouse.Move({double(X), 40});
  Mouse.Release({120, 40});
  const std::string Moved = WriteTreeToString(*Tree);
  ASSERT_EQ(Box(A), (TRectF{90, 20, 150, 60}));
  ASSERT_EQ(Stack->count(), 1);
  EXPECT_EQ(Stack->text(0), "Move");
  Stack->undo();
  EXPECT_EQ(Box(B), (TRectF{200, 100, 260, 140})) << "the child moved along and back";
  EXPECT_EQ(WriteTreeToString(*Tree), Before);
  Stack->redo();
  EXPECT_EQ(WriteTreeToString(*Tree), Moved);
}

struct TKeysCase {
  const char* Name;
  QKeyCombination Undo;
  QKeyCombination Redo;
};

class UndoKeys : public UndoEditsTest, public ::testing::WithParamInterface<TKeysCase> {};

TEST_P(UndoKeys, TheStandardKeysUndoAndRedoOnTheFocusedTree) {
  const std::string Before = WriteTreeToString(*Tree);
  Mouse.Click({230, 120});
  Key(Qt::Key_Delete);
  const std::string Deleted = WriteTreeToString(*Tree);
  ASSERT_EQ(Tree->Shapes().Count(), 1);
  Key(GetParam().Undo.key(), GetParam().Undo.keyboardModifiers());
  EXPECT_EQ(WriteTreeToString(*Tree), Before);
  Key(GetParam().Redo.key(), GetParam().Redo.keyboardModifiers());
  EXPECT_EQ(WriteTreeToString(*Tree), Deleted);
}

INSTANTIATE_TEST_SUITE_P(Bindings, UndoKeys,
                         ::testing::Values(TKeysCase{"CtrlZAndCtrlShiftZ", Qt::ControlModifier | Qt::Key_Z,
                                                     Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Z},
                                           TKeysCase{"CtrlZAndCtrlY", Qt::ControlModifier | Qt::Key_Z,
                                                     Qt::ControlModifier | Qt::Key_Y}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(UndoEditsTest, WithoutAStackNothingIsRecordedAndTheUndoKeyDoesNothing) {
  Tree->SetUndoStack(nullptr);
  Mouse.Click({230, 120});
  Key(Qt::Key_Delete);
  const std::string Deleted = WriteTreeToString(*Tree);
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(WriteTreeToString(*Tree), Deleted);
  EXPECT_EQ(Stack->count(), 0);
}

TEST_F(UndoEditsTest, AProgramsOwnChangesAreRecordedOnlyWhenItAsks) {
  Tree->Add(300, 20, "by code", nullptr);
  EXPECT_EQ(Stack->count(), 0) << "a change in code is not recorded";
  const std::string Before = WriteTreeToString(*Tree);
  Tree->RecordEdit("Rename", [this] { A->SetSimpleText("renamed"); });
  ASSERT_EQ(Stack->count(), 1);
  EXPECT_EQ(Stack->text(0), "Rename");
  Stack->undo();
  EXPECT_EQ(WriteTreeToString(*Tree), Before);
}

TEST_F(UndoEditsTest, AShapeDeletedByCodeEmptiesTheStack) {
  Mouse.Drag({50, 40}, {60, 40});
  ASSERT_EQ(Stack->count(), 1);
  delete B;
  EXPECT_EQ(Stack->count(), 0) << "the recorded history no longer fits the diagram";
}

TEST_F(UndoEditsTest, SavingMarksTheStackClean) {
  Mouse.Drag({50, 40}, {60, 40});
  ASSERT_FALSE(Stack->isClean());
  SaveTreeToFile(*Tree, QDir::temp().filePath("kiv-undo-clean.txt"));
  EXPECT_TRUE(Stack->isClean());
  Stack->undo();
  EXPECT_FALSE(Stack->isClean());
}

}  // namespace
}  // namespace kiv::test
