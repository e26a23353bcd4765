// Copy, cut and paste of shapes through the platform's clipboard: what the
// clipboard holds, where pasted shapes land in this or another tree, one
// undo command each, and clipboard contents that are not shapes.
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QImage>
#include <QMimeData>
#include <QTest>
#include <QUndoStack>

#include "InputFixture.h"
#include "kiv/tree/connection/TreeConnection.h"
#include "kiv/tree/element/TreeStrings.h"
#include "kiv/tree/files/TreeFile.h"
#include "kiv/tree/node/TreeSelection.h"

namespace kiv::test {
namespace {

// The format under which the tree stores shapes on the clipboard. Tests read it back and write
// their own forms with it.
constexpr char MimeType[] = "application/x-kivtree-shapes";

// A with child B, and C apart; connections A-B, A-C and B-C.
class ClipboardTest : public InputTest {
 protected:
  ClipboardTest() {
    A = AddBox(20, 20, 80, 60);
    B = AddBox(40, 100, 100, 140, A);
    C = AddBox(200, 20, 260, 60);
    A->SetSimpleText("a");
    // B has two text lines, which the outline text joins with a space.
    B->Text().SetLines({"b", "second"});
    C->SetSimpleText("c");
    A->AddConnection(B);
    A->AddConnection(C);
    B->AddConnection(C);
    Paint();
    // The stack is created after the diagram is built and painted, so it starts empty and counts
    // only what each test does.
    Stack = &Tree->CreateUndoStack();
    // The mouse is away from every tree unless a test puts it there.
    QCursor::setPos(Tree->Widget()->mapToGlobal(QPoint(-500, -500)));
  }

  static const QMimeData* Clipboard() { return QGuiApplication::clipboard()->mimeData(); }
  static void SetClipboard(const QByteArray& Form) {
    auto* Data = new QMimeData;
    Data->setData(MimeType, Form);
    // QClipboard takes ownership of the QMimeData passed to setMimeData, so the allocation is not
    // freed here.
    QGuiApplication::clipboard()->setMimeData(Data);
  }
  // The texts of a tree's shapes, in Shapes order.
  static std::vector<QString> Texts(const TCustomTree& T) {
    std::vector<QString> Result;
    for (int I = 0; I < T.Shapes().Count(); ++I) Result.push_back(T.Shapes()[I]->SimpleText());
    return Result;
  }

  TTreeNodeShape* A;
  TTreeNodeShape* B;
  TTreeNodeShape* C;
  QUndoStack* Stack = nullptr;
};

TEST_F(ClipboardTest, CopyHoldsTheSubTreeItsInnerConnectionsAPictureAndAnOutline) {
  // Selecting A copies its child B with it.
  A->SetSelected(true);
  Tree->CopyToClipboard();
  ASSERT_TRUE(Clipboard()->hasFormat(MimeType));
  TTree Copied(nullptr);
  const QByteArray Form = Clipboard()->data(MimeType);
  // The stored form is read into a separate tree to see exactly what was copied.
  ReadTreeFromString(Copied, std::string_view(Form.constData(), std::size_t(Form.size())));
  EXPECT_EQ(Texts(Copied), (std::vector<QString>{"a", "b"}));
  ASSERT_EQ(Copied.Connections().Count(), 1) << "only the connection with both ends copied";
  // Of A-B, A-C and B-C, only A-B has both ends among the copied shapes, and its far end is b.
  EXPECT_EQ(Copied.Connections()[0]->ToShape()->SimpleText(), "b");
  // The plain-text outline indents a child by one space and ends each shape with a newline.
  EXPECT_EQ(Clipboard()->text(), "a\n b second\n");
  const QImage Picture = QImage::fromData(Clipboard()->data("image/png"), "PNG");
  EXPECT_GE(Picture.width(), 80) << "A and B side by side: 20..100 wide";
  // A and B together span y 20..140, which is 120 high.
  EXPECT_GE(Picture.height(), 120);
  EXPECT_EQ(Stack->count(), 0) << "copying changes nothing";
}

TEST_F(ClipboardTest, ACopiedChildWithoutItsParentIsARootWithoutOutsideConnections) {
  // B is copied without A, so it becomes a root. Its connections to A and C drop out because their
  // other ends were not copied.
  B->SetSelected(true);
  Tree->CopyToClipboard();
  TTree Copied(nullptr);
  const QByteArray Form = Clipboard()->data(MimeType);
  ReadTreeFromString(Copied, std::string_view(Form.constData(), std::size_t(Form.size())));
  ASSERT_EQ(Texts(Copied), (std::vector<QString>{"b"}));
  EXPECT_EQ(Copied.Roots().Count(), 1);
  EXPECT_EQ(Copied.Shapes()[0]->Parent(), nullptr);
  EXPECT_EQ(Copied.Connections().Count(), 0);
  EXPECT_EQ(B->Parent(), A) << "the original keeps its parent";
}

TEST_F(ClipboardTest, PasteIntoAnotherTreeOffsetsSelectsAndIsOneCommand) {
  B->SetSelected(true);
  Tree->CopyToClipboard();
  TComponent Form(nullptr);
  TDropTree Other(&Form);
  Prepare(Other);
  // The other tree lives on its own form component; with NoOwnerShapes off, pasted shapes are
  // expected to be found on that form by name.
  Other.SetNoOwnerShapes(false);
  // A shape of the other tree takes the name the copied shape has in the
  // clipboard's stored form.
  TTree Held(nullptr);
  const QByteArray HeldForm = Clipboard()->data(MimeType);
  ReadTreeFromString(Held, std::string_view(HeldForm.constData(), std::size_t(HeldForm.size())));
  const std::string HeldName = Held.Shapes()[0]->Name();
  ASSERT_FALSE(HeldName.empty());
  // A shape named like the held copy forces the paste to pick a new name.
  Other.Add(0, 0, "x", nullptr)->SetName(HeldName);
  QUndoStack& OtherStack = Other.CreateUndoStack();
  const std::string Before = WriteTreeToString(Other);
  Other.PasteFromClipboard();
  ASSERT_EQ(Other.Shapes().Count(), 2);
  TTreeNodeShape* Pasted = Other.Shapes()[1];
  EXPECT_EQ(Pasted->SimpleText(), "b");
  EXPECT_EQ(Box(Pasted), (TRectF{60, 120, 120, 160})) << "20 right of and below the original";
  EXPECT_NE(Pasted->Name(), HeldName) << "names are made unique";
  EXPECT_EQ(Form.FindComponent(Pasted->Name()), Pasted);
  EXPECT_EQ(Other.Selected().Count(), 1);
  EXPECT_TRUE(Pasted->Selected());
  ASSERT_EQ(OtherStack.count(), 1);
  EXPECT_EQ(OtherStack.text(0), "Paste");
  // Undoing the single Paste command returns the other tree to its stored form byte for byte.
  OtherStack.undo();
  EXPECT_EQ(WriteTreeToString(Other), Before);
}

TEST_F(ClipboardTest, PasteLandsAtTheMouseWhenItIsOverTheTree) {
  C->SetSelected(true);
  Tree->CopyToClipboard();
  // The mouse is moved to (300, 200) over this tree's widget. The pasted copy of C, 60 by 40, is
  // placed with its top-left corner there and becomes the fourth shape.
  QCursor::setPos(Tree->Widget()->mapToGlobal(QPoint(300, 200)));
  Tree->PasteFromClipboard();
  ASSERT_EQ(Tree->Shapes().Count(), 4);
  EXPECT_EQ(Box(Tree->Shapes()[3]), (TRectF{300, 200, 360, 240}));
}

TEST_F(ClipboardTest, CutIsCopyThenDeleteInOneCommand) {
  const std::string Before = WriteTreeToString(*Tree);
  // Cutting C also takes its connections to A and B, so undo must bring all of them back exactly.
  C->SetSelected(true);
  Tree->CutToClipboard();
  EXPECT_EQ(Texts(*Tree), (std::vector<QString>{"a", "b"}));
  EXPECT_TRUE(Clipboard()->hasFormat(MimeType));
  ASSERT_EQ(Stack->count(), 1);
  EXPECT_EQ(Stack->text(0), "Cut");
  Stack->undo();
  EXPECT_EQ(WriteTreeToString(*Tree), Before);
}

struct TBadCase {
  const char* Name;
  const char* Form;
};

class BadClipboard : public ClipboardTest, public ::testing::WithParamInterface<TBadCase> {};

TEST_P(BadClipboard, ChangesNothingAndSaysWhy) {
  QString Said;
  // The handler keeps the message, which each bad form must produce.
  Tree->OnError = [&Said](TCustomTree*, const QString& Message) { Said = Message; };
  SetClipboard(GetParam().Form);
  // Each case must leave the tree's stored form unchanged and push no command.
  const std::string Before = WriteTreeToString(*Tree);
  Tree->PasteFromClipboard();
  EXPECT_FALSE(Said.isEmpty());
  EXPECT_EQ(WriteTreeToString(*Tree), Before);
  EXPECT_EQ(Stack->count(), 0);
}

// HalfGood pairs a valid shape with one whose parent is missing, and the whole paste is refused,
// valid shape included. NoShapes is a well-formed tree with nothing to paste, and it still counts
// as an error.
INSTANTIATE_TEST_SUITE_P(
    Contents, BadClipboard,
    ::testing::Values(TBadCase{"Malformed", "object Tree1: TTree\n  object S: TTreeNodeShape\n    X0 = \n"},
                      TBadCase{"UnknownClass", "object X: TNoSuchThing\nend\n"},
                      TBadCase{"NoShapes", "object Tree1: TTree\nend\n"},
                      TBadCase{"HalfGood",
                               "object Tree1: TTree\n  object S: TTreeNodeShape\n  end\n  object T: "
                               "TTreeNodeShape\n    Parent = Missing\n  end\nend\n"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

struct TKeysCase {
  const char* Name;
  bool ClipboardKeys;
  int ShapesAfter;
};

class ClipboardKeys : public ClipboardTest, public ::testing::WithParamInterface<TKeysCase> {};

TEST_P(ClipboardKeys, CopyAndPasteKeysActOnlyWhenSwitchedOn) {
  Tree->SetClipboardKeys(GetParam().ClipboardKeys);
  // The clipboard is cleared first so that Ctrl+V with the keys off cannot paste something left by
  // an earlier test.
  QGuiApplication::clipboard()->clear();
  Tree->Widget()->setFocus();
  C->SetSelected(true);
  QTest::keyClick(Tree->Widget(), Qt::Key_C, Qt::ControlModifier);
  QTest::keyClick(Tree->Widget(), Qt::Key_V, Qt::ControlModifier);
  // With the keys on, Ctrl+C copies C and Ctrl+V pastes it as a fourth shape. With them off, both
  // keys leave the three shapes.
  EXPECT_EQ(Tree->Shapes().Count(), GetParam().ShapesAfter);
}

INSTANTIATE_TEST_SUITE_P(Switch, ClipboardKeys,
                         ::testing::Values(TKeysCase{"Off", false, 3}, TKeysCase{"On", true, 4}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

}  // namespace
}  // namespace kiv::test
