// Editing a shape's text in place with the keyboard: starting with the
// shortcut, committing, cancelling, the editor's place and size, and the
// edit's end when the focus, the view or the shape changes.
#include <QLineEdit>
#include <QPlainTextEdit>

#include "KeysFixture.h"
#include "kiv/canvas/attributes/KivFont.h"
#include "kiv/canvas/contract/Canvas3D.h"
#include "kiv/canvas/contract/View3DOptions.h"
#include "kiv/tree/element/TreeStrings.h"
#include "tree/editor/KeyShortCut.h"
#include "tree/mouse/TreeMouseState.h"

namespace kiv::test {
namespace {

class KeyEditTest : public KeysTest {
 protected:
  // Every test starts with one hand-placed box "old" over (40, 30)-(140, 70), selected, and a stop
  // hook that records the text the shape holds at the moment the edit ends.
  KeyEditTest() {
    Shape = AddBox("old", 40, 30, 140, 70);
    // The recorded text shows both whether the hook ran and whether the edit wrote its text first.
    // With two lines only the first is recorded, as the Return test's {"first"} shows.
    Tree.OnStopEditing = [this](TTreeNodeShape* S) { Stopped.push_back(S->SimpleText().toStdString()); };
    Select({"old"});
  }

  // The tree outlives this fixture's members.
  ~KeyEditTest() override { Tree.OnStopEditing = nullptr; }

  QPlainTextEdit* Memo() { return Tree.InternalMemo(); }
  // All three checks must hold: a memo that exists but is hidden, or that sits under another
  // parent, counts as not shown.
  bool MemoShown() { return Memo() && Memo()->isVisible() && Memo()->parentWidget() == Widget(); }
  QRect MemoRect() { return Memo()->geometry(); }

  // The tree owns the shape; after DestroyingTheShapeCancelsTheEditQuietly deletes it, this
  // pointer dangles.
  TTreeNodeShape* Shape;
  // One entry per OnStopEditing call, in call order.
  std::vector<std::string> Stopped;
};

// Escape throws away the typed "new", but the hook still fires once, with the unchanged "old".
TEST_F(KeyEditTest, EscapeLeavesTheTextAndStillEndsTheEdit) {
  Press(Qt::Key_F2);
  ASSERT_TRUE(Tree.Editing());
  ASSERT_TRUE(MemoShown());
  EXPECT_EQ(Memo()->toPlainText(), "old");
  // keyClicks on the memo goes straight to the editor widget, not through the tree's key handling.
  QTest::keyClicks(Memo(), "new");
  QTest::keyClick(Memo(), Qt::Key_Escape);
  EXPECT_FALSE(Tree.Editing());
  EXPECT_FALSE(MemoShown());
  EXPECT_EQ(Shape->SimpleText(), "old");
  EXPECT_EQ(Stopped, std::vector<std::string>{"old"});
}

TEST_F(KeyEditTest, ReturnAddsALineAndTheShortcutCommits) {
  Press(Qt::Key_F2);
  // Typing replaces the text, which starts selected.
  QTest::keyClicks(Memo(), "first");
  // Inside the memo Return inserts a line break, so the edit stays open and "second" goes on a new
  // line.
  QTest::keyClick(Memo(), Qt::Key_Return);
  QTest::keyClicks(Memo(), "second");
  EXPECT_TRUE(Tree.Editing());
  // The edit shortcut pressed inside the memo commits instead of being typed.
  QTest::keyClick(Memo(), Qt::Key_F2);
  EXPECT_FALSE(Tree.Editing());
  EXPECT_FALSE(MemoShown());
  EXPECT_EQ(Shape->Text().Lines(), (QStringList{"first", "second"}));
  EXPECT_EQ(Stopped, std::vector<std::string>{"first"});
}

// Once the shortcut is Ctrl+E, F2 no longer starts an edit. Plain E and Ctrl+Shift+E fail as well,
// so the modifiers must match exactly.
TEST_F(KeyEditTest, TheShortcutIsAKeyWithItsModifiers) {
  Tree.TextEditor().SetShortCut(ShortCutOf('E', {ssCtrl}));
  Press(Qt::Key_F2);
  Press(Qt::Key_E);
  EXPECT_FALSE(Tree.Editing());
  Press(Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_FALSE(Tree.Editing());
  Press(Qt::Key_E, Qt::ControlModifier);
  EXPECT_TRUE(Tree.Editing());
  // Inside the editor the same shortcut commits; plain E is typed.
  QTest::keyClick(Memo(), Qt::Key_E);
  QTest::keyClick(Memo(), Qt::Key_E, Qt::ControlModifier);
  EXPECT_FALSE(Tree.Editing());
  // The plain E typed into the memo replaced the selected "old" with a lowercase "e".
  EXPECT_EQ(Shape->SimpleText(), "e");
}

// One row per condition; Edits is whether F2 should start an edit.
struct TRefusalCase {
  const char* Name;
  bool ReadOnly;
  bool Enabled;
  TTreeTextEditorMode Mode;
  bool Selected;
  bool Edits;
};

class EditStarts : public KeyEditTest, public ::testing::WithParamInterface<TRefusalCase> {};

// Each row changes one condition from a baseline that allows the edit: not read-only, editor
// enabled, a keyboard mode (tteKey or tteBoth), and a selection.
TEST_P(EditStarts, OnlyWhenEverythingAllows) {
  const TRefusalCase& C = GetParam();
  Tree.SetReadOnly(C.ReadOnly);
  Tree.TextEditor().SetEnabled(C.Enabled);
  Tree.TextEditor().SetMode(C.Mode);
  if (!C.Selected) Tree.Selected().Clear();
  Press(Qt::Key_F2);
  EXPECT_EQ(Tree.Editing(), C.Edits);
  EXPECT_EQ(MemoShown(), C.Edits);
}

INSTANTIATE_TEST_SUITE_P(Cases, EditStarts,
                         ::testing::Values(TRefusalCase{"Key", false, true, tteKey, true, true},
                                           TRefusalCase{"Both", false, true, tteBoth, true, true},
                                           TRefusalCase{"MouseOnly", false, true, tteMouse, true, false},
                                           TRefusalCase{"ReadOnly", true, true, tteKey, true, false},
                                           TRefusalCase{"Disabled", false, false, tteKey, true, false},
                                           TRefusalCase{"NothingSelected", false, true, tteKey, false,
                                                        false}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// Setting Allow to false stops the edit before any editor appears, so the stop hook never runs.
TEST_F(KeyEditTest, OnStartEditingCanRefuse) {
  Tree.OnStartEditing = [](TTreeNodeShape*, bool& Allow) { Allow = false; };
  Press(Qt::Key_F2);
  EXPECT_FALSE(Tree.Editing());
  EXPECT_FALSE(MemoShown());
  EXPECT_TRUE(Stopped.empty());
}

// Multi-selection keeps both shapes selected. The edit goes to the first in selection order,
// "other", even though "old" was added earlier.
TEST_F(KeyEditTest, TwoSelectedShapesEditTheFirst) {
  Tree.SetSingleSelection(false);
  AddBox("other", 200, 30, 260, 70)->SetSelected(true);
  Select({"other", "old"});
  Press(Qt::Key_F2);
  EXPECT_EQ(Tree.EditShape(), Find("other"));
  EXPECT_EQ(Memo()->toPlainText(), "other");
}

// Width and Height are the shape's size in diagram units and Zoom is in percent; Editor is the
// expected widget size.
struct TSizeCase {
  const char* Name;
  int Zoom;
  int Width, Height;
  QSize Editor;
};

class EditorSize : public KeyEditTest, public ::testing::WithParamInterface<TSizeCase> {};

// At 100 % a 100 x 40 shape gives 100 x 40, and at 200 % 200 x 80. At 50 %, 100 x 41 gives 50 x
// 20, while 12 x 30 would give 6 x 15 and is raised to 10 x 18.
TEST_P(EditorSize, TheShapesSizeOnScreenWithAFloor) {
  const TSizeCase& C = GetParam();
  // Sizes are set from the fixed corner (40, 30), so only X1 and Y1 move.
  Shape->SetX1(Shape->X0() + C.Width);
  Shape->SetY1(Shape->Y0() + C.Height);
  Tree.View3DOptions().SetZoom(C.Zoom);
  Press(Qt::Key_F2);
  EXPECT_EQ(MemoRect().size(), C.Editor);
}

INSTANTIATE_TEST_SUITE_P(Zooms, EditorSize,
                         ::testing::Values(TSizeCase{"Half", 50, 12, 30, QSize(10, 18)},
                                           TSizeCase{"HalfLarge", 50, 100, 41, QSize(50, 20)},
                                           TSizeCase{"Whole", 100, 100, 40, QSize(100, 40)},
                                           TSizeCase{"Double", 200, 100, 40, QSize(200, 80)}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// The first edit sizes the editor to the 100 x 40 box. With node size off, the second edit keeps
// that size although the shape is now 60 wide.
TEST_F(KeyEditTest, WithoutTheNodeSizeTheEditorKeepsItsOwn) {
  Press(Qt::Key_F2);
  Tree.CancelEditing();
  Shape->SetX1(Shape->X0() + 60);
  Tree.TextEditor().SetUseNodeSize(false);
  Press(Qt::Key_F2);
  EXPECT_EQ(MemoRect().size(), QSize(100, 40));
}

TEST_F(KeyEditTest, TheEditorFollowsTheShapeWhenTheViewScrollsAndZooms) {
  Press(Qt::Key_F2);
  const QPoint Start = MemoRect().topLeft();
  Tree.View3DOptions().SetHorizOffset(-25);
  Tree.View3DOptions().SetVertOffset(10);
  // At 100 % the editor moves by exactly the offset pixels.
  EXPECT_EQ(MemoRect().topLeft(), Start + QPoint(-25, 10));
  // Zooming keeps the diagram origin in place: the shape's corner moves
  // away from it by the zoom.
  Tree.View3DOptions().SetHorizOffset(0);
  Tree.View3DOptions().SetVertOffset(0);
  // At 100 % the corner (40, 30) lies that far from where diagram point (0, 0) is drawn. At 200 %
  // it lies (80, 60) from there, and the box is 200 x 80.
  const QPoint Origin = Start - QPoint(40, 30);
  Tree.View3DOptions().SetZoom(200);
  EXPECT_EQ(MemoRect(), QRect(Origin + QPoint(80, 60), QSize(200, 80)));
  // Scrolling and zooming move the editor without ending the edit.
  EXPECT_TRUE(Tree.Editing());
}

// At 150 % the corner (41, 31) lies 238.5 and 178.5 pixels from the view's
// centre (200, 150): the canvas rounds those distances before it adds the
// centre and the offsets, so rounding the whole point would be a pixel off.
TEST_F(KeyEditTest, TheEditorSitsOnThePixelWhereTheCornerIsDrawnAtAZoom) {
  AddBox("odd", 41, 31, 101, 61);
  Select({"odd"});
  Tree.View3DOptions().SetZoom(150);
  Tree.View3DOptions().SetHorizOffset(1);
  Tree.View3DOptions().SetVertOffset(1);
  Widget()->grab();  // a pass sets the chart bounds the view is centred in
  Press(Qt::Key_F2);
  ASSERT_TRUE(Tree.Editing());
  const TRectF& Bounds = Tree.ChartBounds();
  // These asserts fix the 400 x 300 bounds whose centre (200, 150) the numbers above use.
  ASSERT_EQ(Bounds.Left, 0);
  ASSERT_EQ(Bounds.Width(), 400);
  ASSERT_EQ(Bounds.Height(), 300);
  Tree.Canvas().Projection(100, Bounds, Bounds);
  const TPointF Drawn = Tree.Canvas().Calculate3DPosition(41, 31, 0);
  // With the distances rounded to 238 and 178: 200 − 238 + 1 = −37 and 150 − 178 + 1 = −27.
  EXPECT_EQ(Drawn, (TPointF{-37, -27}));
  EXPECT_EQ(MemoRect().topLeft(), QPoint(-37, -27));
}

TEST_F(KeyEditTest, LosingTheFocusCommits) {
  // The window must be active for the memo to hold focus, as the assertion after F2 requires.
  QApplication::setActiveWindow(Widget());
  Press(Qt::Key_F2);
  ASSERT_TRUE(Memo()->hasFocus());
  QTest::keyClicks(Memo(), "typed");
  // A child of the tree widget on the stack; it is destroyed when the test ends, before the
  // fixture.
  QLineEdit Elsewhere(Widget());
  Elsewhere.show();
  Elsewhere.setFocus(Qt::MouseFocusReason);
  EXPECT_FALSE(Tree.Editing());
  EXPECT_EQ(Shape->SimpleText(), "typed");
  EXPECT_EQ(Stopped, std::vector<std::string>{"typed"});
  EXPECT_TRUE(Elsewhere.hasFocus()) << "the click's target keeps the focus";
}

// Deleting the edited shape ends the edit without writing text and without calling the hook, and
// EditShape no longer points at the freed shape.
TEST_F(KeyEditTest, DestroyingTheShapeCancelsTheEditQuietly) {
  Press(Qt::Key_F2);
  QTest::keyClicks(Memo(), "lost");
  delete Shape;
  EXPECT_FALSE(Tree.Editing());
  EXPECT_EQ(Tree.EditShape(), nullptr);
  EXPECT_FALSE(MemoShown());
  EXPECT_TRUE(Stopped.empty());
  // Keys that still reach the editor find no edit.
  QTest::keyClick(Memo(), Qt::Key_F2);
  QTest::keyClick(Memo(), Qt::Key_Escape);
  EXPECT_TRUE(Stopped.empty());
}

TEST_F(KeyEditTest, DeletingTheSelectionWhileEditingCancelsTheEdit) {
  Press(Qt::Key_F2);
  // The edited shape is the only one, so deleting the selection empties the tree.
  Tree.Selected().Delete();
  EXPECT_EQ(Tree.Shapes().Count(), 0);
  EXPECT_FALSE(Tree.Editing());
  EXPECT_FALSE(MemoShown());
}

// Unlike deleting the shape alone, clearing the tree calls the hook, with "old": the typed "lost"
// is never written.
TEST_F(KeyEditTest, ClearingTheTreeCancelsTheEdit) {
  Press(Qt::Key_F2);
  QTest::keyClicks(Memo(), "lost");
  Tree.Clear();
  EXPECT_FALSE(Tree.Editing());
  EXPECT_FALSE(MemoShown());
  EXPECT_EQ(Stopped, std::vector<std::string>{"old"});
}

// With both flags on, the memo's background follows the shape's colour, its frame follows the
// border's visibility, and its font follows the shape's font.
TEST_F(KeyEditTest, TheEditorTakesTheNodesFormatAndFont) {
  Tree.TextEditor().SetUseNodeFormat(true);
  Tree.TextEditor().SetUseNodeFont(true);
  Shape->SetColor(0xFF00FF00);
  Shape->Border().SetVisible(false);
  Shape->Font().SetFamily("DejaVu Serif");
  Shape->Font().SetStyle({fsBold});
  Press(Qt::Key_F2);
  EXPECT_EQ(Memo()->palette().color(QPalette::Base), QColor(0, 255, 0));
  EXPECT_EQ(Memo()->frameShape(), QFrame::NoFrame);
  EXPECT_EQ(Memo()->font().family(), "DejaVu Serif");
  EXPECT_TRUE(Memo()->font().bold());
}

struct TKeyCase {
  const char* Name;
  Qt::Key Key;
  bool Expanded;
  bool Checked;
  std::vector<std::string> Selected;
};

// A shape with a child and a check box, selected.
class PlainKeys : public KeysTest, public ::testing::WithParamInterface<TKeyCase> {};

// The shape starts collapsed with one child, its image set to checked. Return expands it, Space
// unchecks it, and Escape clears the selection.
TEST_P(PlainKeys, ActOnTheSelection) {
  const TKeyCase& C = GetParam();
  TTreeNodeShape* Shape = Tree.AddRoot("S");
  Shape->AddChild("child");
  Shape->SetImageIndex(tiChecked);
  Select({"S"});
  Press(C.Key);
  EXPECT_EQ(Shape->Expanded(), C.Expanded);
  EXPECT_EQ(Shape->Checked(), C.Checked);
  EXPECT_EQ(SelectedTexts(), C.Selected);
}

INSTANTIATE_TEST_SUITE_P(Keys, PlainKeys,
                         ::testing::Values(TKeyCase{"ReturnToggles", Qt::Key_Return, true, true, {"S"}},
                                           TKeyCase{"SpaceChecks", Qt::Key_Space, false, false, {"S"}},
                                           TKeyCase{"EscapeDeselects", Qt::Key_Escape, false, true, {}}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// A tree in the middle of connecting or of drawing a polygon, as the mouse
// leaves it.
class TDrawingTree : public TTree {
 public:
  using TTree::TTree;
  // Raises the mouse state's Connecting flag as if a connection were under way, with no mouse
  // input.
  void BeginConnecting() { MouseState().Connecting = true; }
};

// The first Escape only ends the connecting and keeps the one selected shape; the second Escape
// deselects it.
TEST(EscapeKeyTest, EndsConnectingBeforeTouchingTheSelection) {
  TDrawingTree Tree(nullptr);
  Tree.AddRoot("S")->SetSelected(true);
  Tree.BeginConnecting();
  QTest::keyClick(Tree.Widget(), Qt::Key_Escape);
  EXPECT_FALSE(Tree.Connecting());
  EXPECT_EQ(Tree.Selected().Count(), 1);
  QTest::keyClick(Tree.Widget(), Qt::Key_Escape);
  EXPECT_EQ(Tree.Selected().Count(), 0);
}

}  // namespace
}  // namespace kiv::test
