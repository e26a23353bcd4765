// Single edits on a real tree widget with an undo stack: what becomes one
// command, the standard keys that undo and redo it, and what a program's own
// code does to the stack.
#include <QDir>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <QUndoStack>
#include <functional>

#include "InputFixture.h"
#include "kiv/tree/connection/TreeConnection.h"
#include "kiv/tree/files/TreeFile.h"
#include "kiv/tree/format/TreeDragDrop.h"
#include "kiv/tree/node/TreeSelection.h"
#include "platform/ControlDragData.h"
#include "platform/KivControlWidget.h"

namespace kiv::test {
namespace {

// A with child B, linked by a line, and C apart.
class UndoEditsTest : public InputTest {
 protected:
  UndoEditsTest() {
    A = AddBox(20, 20, 80, 60);
    B = AddBox(200, 100, 260, 140, A);
    C = AddBox(300, 20, 360, 60);
    A->SetSimpleText("a");
    B->SetSimpleText("b");
    C->SetSimpleText("c");
    A->AddConnection(B)->SetStyle(csLine);
    // Expanding all keeps B visible, so clicks and drags can reach it.
    Tree->FullExpandCollapse(true);
    Tree->DragAndDrop().SetAutomatic(true);
    // Designing on makes mouse drags move shapes; a parameterised case below switches it off to
    // drag a shape out instead.
    Tree->SetDesigning(true);
    Paint();
    // The stack is created last, so setup edits are not on it and each test counts only its own
    // commands.
    Stack = &Tree->CreateUndoStack();
    // Focus lets the tree act on the keys that Key() sends to its widget.
    Tree->Widget()->setFocus();
  }

  void Key(Qt::Key K, Qt::KeyboardModifiers Modifiers = {}) { QTest::keyClick(Tree->Widget(), K, Modifiers); }

  TTreeNodeShape* A;
  TTreeNodeShape* B;
  TTreeNodeShape* C;
  QUndoStack* Stack = nullptr;
};

TEST_F(UndoEditsTest, AWholeDragIsOneCommandAndUndoPutsTheShapesBack) {
  const std::string Before = WriteTreeToString(*Tree);
  // The press at (50, 40) is inside A. Seven moves of 10 pixels end 70 to the right, so A goes
  // from 20..80 to 90..150, and all the moves merge into one Move command.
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
  // Redo must give back exactly the moved state, the child included.
  EXPECT_EQ(WriteTreeToString(*Tree), Moved);
}

// Declared ahead because TEditCase's std::function names UndoOneEdit before its definition.
class UndoOneEdit;

// One edit made as a user would make it, and the command it becomes.
struct TEditCase {
  const char* Name;
  const char* Command;
  // Receives the running test, through which it reaches the tree, the mouse and the key helper.
  std::function<void(UndoOneEdit&)> Edit;
  // Shapes are moved with the mouse while designing, dragged out otherwise.
  bool Designing = true;
};

// The using declarations make the fixture's protected members public. The edit lambdas sit outside
// the class and reach these members through its reference.
class UndoOneEdit : public UndoEditsTest, public ::testing::WithParamInterface<TEditCase> {
 public:
  using UndoEditsTest::A;
  using UndoEditsTest::C;
  using UndoEditsTest::Key;
  using UndoEditsTest::Mouse;
  using UndoEditsTest::Paint;
  using UndoEditsTest::Tree;
};

// Before and after are compared as saved text, so undo and redo must restore the tree exactly. The
// ASSERT_NE makes sure the edit changed something.
TEST_P(UndoOneEdit, IsOneCommandThatUndoesAndRedoesByteForByte) {
  Tree->SetDesigning(GetParam().Designing);
  const std::string Before = WriteTreeToString(*Tree);
  GetParam().Edit(*this);
  const std::string After = WriteTreeToString(*Tree);
  ASSERT_NE(After, Before);
  ASSERT_EQ(Stack->count(), 1);
  EXPECT_EQ(Stack->text(0), GetParam().Command);
  Stack->undo();
  EXPECT_EQ(WriteTreeToString(*Tree), Before);
  Stack->redo();
  EXPECT_EQ(WriteTreeToString(*Tree), After);
}

INSTANTIATE_TEST_SUITE_P(Edits, UndoOneEdit,
                         ::testing::Values(TEditCase{"Connect", "Connect",
                                                     [](UndoOneEdit& T) {
                                                       // The clicks are put on timers before
                                                       // StartConnecting is called, so they arrive while
                                                       // that call runs: at 5 ms on A at (50, 40), then at
                                                       // 10 ms on C at (330, 40).
                                                       QTimer::singleShot(5, T.Tree->Widget(), [&T] {
                                                         T.Mouse.Click({50, 40});
                                                       });
                                                       QTimer::singleShot(10, T.Tree->Widget(), [&T] {
                                                         T.Mouse.Click({330, 40});
                                                       });
                                                       ASSERT_NE(T.Tree->StartConnecting(), nullptr);
                                                     }},
                                           TEditCase{"ConnectionPoint", "Move connection point",
                                                     [](UndoOneEdit& T) {
                                                       // The A-B line is selected and painted before the
                                                       // drag. A's centre is (50, 40) and B's is (230,
                                                       // 120), so the drag starts at their midpoint (140,
                                                       // 80) and pulls 120 down.
                                                       T.Tree->SelectConnection(T.Tree->Connections()[0]);
                                                       T.Paint();
                                                       // Half-way along the line from A's centre to B's.
                                                       T.Mouse.Drag({140, 80}, {140, 200});
                                                     }},
                                           TEditCase{"Drop", "Drop",
                                                     [](UndoOneEdit& T) {
                                                       // With designing off, the press on C starts a drag
                                                       // out. The drag data comes from the tree's own
                                                       // widget and is dropped on A at (50, 40); DragEnd
                                                       // and the release then finish the drag.
                                                       T.Mouse.Press({330, 40});
                                                       TControlDragData Data(
                                                           static_cast<TKivControlWidget*>(T.Tree->Widget()));
                                                       ASSERT_TRUE(DeliverDrop(*T.Tree, Data, {50, 40}));
                                                       T.Tree->DragEnd();
                                                       T.Mouse.Release({330, 40});
                                                     },
                                                     false},
                                           TEditCase{"EditText", "Edit text",
                                                     [](UndoOneEdit& T) {
                                                       // Clicking selects C and F2 opens the in-place
                                                       // editor. The typed text goes into its memo, and F2
                                                       // there closes the edit.
                                                       T.Mouse.Click({330, 40});
                                                       T.Key(Qt::Key_F2);
                                                       ASSERT_TRUE(T.Tree->Editing());
                                                       QTest::keyClicks(T.Tree->InternalMemo(), "<b>new</b>");
                                                       QTest::keyClick(T.Tree->InternalMemo(), Qt::Key_F2);
                                                     }},
                                           TEditCase{"Collapse", "Expand or collapse",
                                                     [](UndoOneEdit& T) {
                                                       // Double-clicking A, which has the child B, toggles
                                                       // its expanded state.
                                                       T.Mouse.DoubleClick({50, 40});
                                                     }},
                                           TEditCase{"ResizeByKey", "Resize",
                                                     [](UndoOneEdit& T) {
                                                       T.Mouse.Click({330, 40});
                                                       // Shift+Right on the selected C changes its size
                                                       // from the keyboard.
                                                       T.Key(Qt::Key_Right, Qt::ShiftModifier);
                                                     }}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

struct TKeysCase {
  const char* Name;
  QKeyCombination Undo;
  QKeyCombination Redo;
};

class UndoKeys : public UndoEditsTest, public ::testing::WithParamInterface<TKeysCase> {};

TEST_P(UndoKeys, TheStandardKeysUndoAndRedoOnTheFocusedTree) {
  const std::string Before = WriteTreeToString(*Tree);
  // (230, 120) is inside B, so the click selects it and Delete removes it, leaving A and C.
  Mouse.Click({230, 120});
  Key(Qt::Key_Delete);
  const std::string Deleted = WriteTreeToString(*Tree);
  ASSERT_EQ(Tree->Shapes().Count(), 2);
  // The key combination is split into key and modifiers for QTest.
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
  // Once the stack is detached, the delete below is not recorded on it, and Ctrl+Z has nothing to
  // undo.
  Tree->SetUndoStack(nullptr);
  Mouse.Click({230, 120});
  Key(Qt::Key_Delete);
  const std::string Deleted = WriteTreeToString(*Tree);
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(WriteTreeToString(*Tree), Deleted);
  EXPECT_EQ(Stack->count(), 0);
}

TEST_F(UndoEditsTest, AProgramsOwnChangesAreRecordedOnlyWhenItAsks) {
  // Adding a shape by code leaves the stack alone. RecordEdit then runs its lambda as one command
  // under the given name.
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
  // Deleting B by code, outside any recorded edit, clears the stack and drops the Move recorded
  // before.
  delete B;
  EXPECT_EQ(Stack->count(), 0) << "the recorded history no longer fits the diagram";
}

TEST_F(UndoEditsTest, SavingMarksTheStackClean) {
  Mouse.Drag({50, 40}, {60, 40});
  ASSERT_FALSE(Stack->isClean());
  // Saving marks the stack's current state clean; undoing the drag afterwards moves it off that
  // state.
  SaveTreeToFile(*Tree, QDir::temp().filePath("kiv-undo-clean.txt"));
  EXPECT_TRUE(Stack->isClean());
  Stack->undo();
  EXPECT_FALSE(Stack->isClean());
}

}  // namespace
}  // namespace kiv::test
