// A fixed-seed random mix of real mouse and key events edits a diagram with
// sub-trees, connections, polygons and marked-up multi-line texts, at two
// zooms, with an undo stack: undoing every command gives the stored form
// from before the first edit byte for byte, redoing them all the one after
// the last.
#include <QPlainTextEdit>
#include <QTest>
#include <QUndoStack>
#include <set>

#include "InputFixture.h"
#include "RandomInput.h"
#include "kiv/canvas/contract/View3DOptions.h"
#include "kiv/panel/zoom/KivZoom.h"
#include "kiv/tree/connection/TreeConnection.h"
#include "kiv/tree/element/TreeStrings.h"
#include "kiv/tree/files/TreeFile.h"
#include "kiv/tree/format/TreeDragDrop.h"
#include "kiv/tree/node/PolygonShape.h"

namespace kiv::test {
namespace {

constexpr int ShapeCount = 60;
constexpr int EventCount = 3000;

class UndoRandomInputTest : public InputTest, public ::testing::WithParamInterface<int> {
 protected:
  UndoRandomInputTest() {
    Tree->SetSingleSelection(false);
    Tree->SetDesigning(true);
    // The view stays where it is: only the diagram is edited.
    Tree->Zoom().SetAllow(false);
    Tree->SetAllowPanning(pmNone);
    Tree->DragAndDrop().SetAutoScroll(false);
    Tree->Selected().SetScrollToView(false);
    Tree->View3DOptions().SetZoom(GetParam());
    std::vector<TTreeNodeShape*> Made;
    for (int I = 0; I < ShapeCount; ++I) {
      TTreeNodeShape* Parent = I > 0 && Random() % 3 != 0 ? Made[Random() % Made.size()] : nullptr;
      // Some beyond the view: the scroll bars show from the start.
      const int X = int(Random() % 440), Y = int(Random() % 320);
      TTreeNodeShape* Shape = AddBox(X, Y, X + 16 + int(Random() % 40), Y + 12 + int(Random() % 30), Parent);
      if (I % 4 == 0)
        Shape->Text().SetLines({QString("<b>%1</b>").arg(I), "<i>line</i> \"two\""});
      else
        Shape->SetSimpleText(QString::number(I));
      Made.push_back(Shape);
    }
    for (int I = 0; I < ShapeCount / 3; ++I) {
      TTreeConnection* Link = Made[Random() % Made.size()]->AddConnection(Made[Random() % Made.size()]);
      if (Link && I % 2 == 0) Link->SetStyle(csLine);
      Links.push_back(Link);
    }
    for (int I = 0; I < 3; ++I) {
      auto* Polygon = static_cast<TPolygonShape*>(
          Tree->AddShapeClass(0, 0, QString(), nullptr, TPolygonShape::StaticClassInfo()));
      const int X = 40 + 100 * I, Y = 150;
      Polygon->Add(X, Y);
      Polygon->Add(X + 50, Y + 10);
      Polygon->Add(X + 20, Y + 60);
    }
    Tree->FullExpandCollapse(true);
    Paint();
    Stack = &Tree->CreateUndoStack();
  }

  unsigned Random() { return Input(); }
  QPoint AnyPoint() { return Input.AnyPoint(); }
  Qt::KeyboardModifiers AnyKeys() { return Input.AnyKeys(); }

  void TypeIntoEditor() {
    QPlainTextEdit* Memo = Tree->InternalMemo();
    QTest::keyClicks(Memo, "<u>x</u>");
    if (Random() % 3 == 0) QTest::keyClick(Memo, Qt::Key_Return);
    QTest::keyClick(Memo, Random() % 4 == 0 ? Qt::Key_Escape : Qt::Key_F2);
  }

  void OneEvent() {
    static const Qt::Key Keys[] = {Qt::Key_Left,   Qt::Key_Right, Qt::Key_Up,     Qt::Key_Down,
                                   Qt::Key_Delete, Qt::Key_F2,    Qt::Key_Escape, Qt::Key_Return,
                                   Qt::Key_Space,  Qt::Key_Home};
    static const Qt::MouseButton Buttons[] = {Qt::LeftButton, Qt::LeftButton, Qt::RightButton};
    if (Tree->Editing()) return TypeIntoEditor();
    switch (Random() % 12) {
      case 0:
      case 1:
        return Mouse.Press(AnyPoint(), Buttons[Random() % 3], AnyKeys());
      case 2:
      case 3:
      case 4:
        return Mouse.Move(AnyPoint(), AnyKeys());
      case 5:
        return Mouse.Release(AnyPoint(), Buttons[Random() % 3], AnyKeys());
      case 6:
        return Mouse.DoubleClick(AnyPoint());
      case 7:
      case 8:
        return QTest::keyClick(Tree->Widget(), Keys[Random() % std::size(Keys)], AnyKeys());
      case 9:
        // A program's own switches, which record nothing themselves.
        if (Random() % 8 == 0) Tree->IPolygonMode = &TPolygonShape::StaticClassInfo();
        if (Random() % 4 == 0 && Tree->Connections().Count() > 0)
          Tree->SelectConnection(Tree->Connections()[int(Random() % unsigned(Tree->Connections().Count()))]);
        return;
      default:
        Paint();
    }
  }

  // Whatever is under way ends: a held button, a polygon being drawn.
  void EndGestures() {
    Mouse.Release({0, 0});
    if (Tree->Editing()) QTest::keyClick(Tree->InternalMemo(), Qt::Key_F2);
    QTest::keyClick(Tree->Widget(), Qt::Key_Escape);
  }

  // As the user sees the diagram: painted, so that the scroll bars follow it.
  std::string StoredForm() {
    Paint();
    return WriteTreeToString(*Tree);
  }

  std::set<QString> CommandNames() const {
    std::set<QString> Names;
    for (int I = 0; I < Stack->count(); ++I) Names.insert(Stack->text(I));
    return Names;
  }

  TRandomInput Input{20261214};
  std::vector<TTreeConnection*> Links;
  QUndoStack* Stack = nullptr;
};

TEST_P(UndoRandomInputTest, UndoAllAndRedoAllGiveTheStoredFormsByteForByte) {
  const std::string Before = StoredForm();
  for (int I = 0; I < EventCount; ++I) OneEvent();
  EndGestures();
  const std::string After = StoredForm();
  ASSERT_NE(After, Before);
  for (const char* Kind : {"Move", "Resize", "Delete", "Edit text", "Expand or collapse", "Draw polygon"})
    EXPECT_TRUE(CommandNames().contains(Kind)) << "no " << Kind << " among " << Stack->count() << " commands";

  while (Stack->canUndo()) Stack->undo();
  EXPECT_EQ(StoredForm(), Before);
  while (Stack->canRedo()) Stack->redo();
  EXPECT_EQ(StoredForm(), After);
}

INSTANTIATE_TEST_SUITE_P(Zooms, UndoRandomInputTest, ::testing::Values(100, 170));

}  // namespace
}  // namespace kiv::test
