// Presses on a real tree: the order of events, right presses, the
// background, selection with modifier keys while designing, double clicks
// and cross boxes at every zoom.
#include "InputFixture.h"
#include "kiv/canvas/contract/View3DOptions.h"
#include "kiv/panel/zoom/KivZoom.h"
#include "kiv/tree/format/TreeCrossBox.h"
#include "panel/zoom/KivPanning.h"

namespace kiv::test {
namespace {

// Returns the shape's SimpleText as a std::string, so logs and selections can be compared with
// plain string vectors.
std::string Name(const TTreeNodeShape* S) { return S->SimpleText().toStdString(); }

// Box A spans (20, 20, 80, 60) and box B spans (120, 20, 180, 60). So (150, 40) lands in B, (50,
// 40) lands in A, and (300, 200) lands on the background. Every handler appends to Log, so a test
// can compare the exact order of events.
class PressTest : public InputTest {
 protected:
  PressTest() {
    A = AddBox(20, 20, 80, 60);
    B = AddBox(120, 20, 180, 60);
    A->SetSimpleText("A");
    B->SetSimpleText("B");
    Paint();
    Tree->OnMouseDown = [this](TKivControl*, TMouseButton, TShiftState, float, float) {
      Log.push_back("down");
    };
    Tree->OnClickShape = [this](TTreeNodeShape* S, TMouseButton, TShiftState, int, int) {
      Log.push_back("clickshape " + Name(S));
    };
    Tree->OnChanging = [this](TCustomTree*, TTreeNodeShape* S, bool&) {
      Log.push_back("changing " + Name(S));
    };
    Tree->OnSelectShape = [this](TTreeNodeShape* S) { Log.push_back("select " + Name(S)); };
    Tree->OnUnSelectShape = [this](TTreeNodeShape* S) { Log.push_back("unselect " + Name(S)); };
    Tree->OnClickBackground = [this](TCustomTree*, TMouseButton, TShiftState, int, int) {
      Log.push_back("background");
    };
    // Only B has a handler of its own, so a click on B logs "click B" right after "clickshape B",
    // and a click on A logs nothing of that kind.
    B->OnClick = [this](TTreeNodeShape*, TMouseButton, TShiftState, int, int) { Log.push_back("click B"); };
  }

  // Names are read in the order of the tree's selection list, so an expectation with two names
  // also checks the order in which they were selected.
  std::vector<std::string> Selection() const {
    std::vector<std::string> Result;
    for (int I = 0; I < Tree->Selected().Count(); ++I) Result.push_back(Name(Tree->Selected()[I]));
    return Result;
  }

  TTreeNodeShape* A;
  TTreeNodeShape* B;
};

TEST_F(PressTest, LeftPressOnAShapeFiresItsEventsInOrder) {
  A->SetSelected(true);
  // Cleared after selecting A, so only the events of the click itself are compared.
  Log.clear();
  Mouse.Click({150, 40});
  // The shape's click events come before any selection change. The second "down" is followed by
  // OnChanging for B, then A is unselected before B is selected.
  EXPECT_EQ(Log, (std::vector<std::string>{"down", "clickshape B", "click B", "down", "changing B",
                                           "unselect A", "select B"}));
  EXPECT_EQ(Selection(), std::vector<std::string>{"B"});
}

// A press with the editing button on a shape it selects opens that shape's
// text editor, unless editing is left to the keyboard or the tree is read-only.
TEST_F(PressTest, APressEditsTheTextOfTheShapeItSelectsWhenTheMouseMayEdit) {
  struct TCase {
    TTreeTextEditorMode Mode;
    bool ReadOnly;
    bool Edits;
  };
  // Mouse mode and both mode open the editor. Key mode, and a read-only tree in mouse mode, do
  // not. In every case the click still selects B.
  for (const TCase& Case : {TCase{tteMouse, false, true}, TCase{tteBoth, false, true},
                            TCase{tteKey, false, false}, TCase{tteMouse, true, false}}) {
    // The state is reset before each case, so each click selects an unselected B and is not the
    // press on an already selected shape.
    Tree->CancelEditing();
    Tree->Selected().Clear();
    Tree->TextEditor().SetMode(Case.Mode);
    Tree->SetReadOnly(Case.ReadOnly);
    Mouse.Click({150, 40});
    // The streamed text names the failing case by its mode number and read-only flag.
    EXPECT_EQ(Tree->EditShape(), Case.Edits ? B : nullptr)
        << int(Case.Mode) << " read-only " << Case.ReadOnly;
    EXPECT_EQ(Selection(), std::vector<std::string>{"B"});
  }
}

TEST_F(PressTest, ARefusedChangeKeepsTheSelection) {
  A->SetSelected(true);
  // Refusing the change on a click at B must leave A as the only selected shape.
  Tree->OnChanging = [](TCustomTree*, TTreeNodeShape*, bool& Allow) { Allow = false; };
  Mouse.Click({150, 40});
  EXPECT_EQ(Selection(), std::vector<std::string>{"A"});
}

TEST_F(PressTest, RightPressClicksTheShapeAndTheBackgroundAndDragPans) {
  A->SetSelected(true);
  Log.clear();
  // A right press logs the shape's click events and then the background click, but no changing or
  // select events. That is why A stays selected.
  Mouse.Press({150, 40}, Qt::RightButton);
  EXPECT_EQ(Log, (std::vector<std::string>{"down", "clickshape B", "click B", "background"}));
  EXPECT_EQ(Selection(), std::vector<std::string>{"A"});
  Mouse.Move({170, 55});
  Mouse.Release({170, 55}, Qt::RightButton);
  // The drag from (150, 40) to (170, 55) is 20 right and 15 down, and the offsets come out equal
  // to those distances.
  EXPECT_EQ(Tree->View3DOptions().HorizOffset(), 20);
  EXPECT_EQ(Tree->View3DOptions().VertOffset(), 15);
}

TEST_F(PressTest, LeftPressOnTheBackgroundClearsThenStartsTheZoomRectangle) {
  A->SetSelected(true);
  Log.clear();
  Mouse.Press({300, 200});
  // On the background, A is unselected before the background event fires. The zoom rectangle is
  // active while the button is down, and it ends on release at the same point.
  EXPECT_EQ(Log, (std::vector<std::string>{"down", "unselect A", "background"}));
  EXPECT_TRUE(Tree->Zoom().Active());
  Mouse.Release({300, 200});
  EXPECT_FALSE(Tree->Zoom().Active());
}

// Before lists the names selected ahead of the click, Keys are the modifiers held, At is the click
// point, and After is the expected selection in list order.
struct TDesignCase {
  const char* Name;
  std::vector<std::string> Before;
  Qt::KeyboardModifiers Keys;
  QPoint At;
  std::vector<std::string> After;
};

class DesignSelectTest : public PressTest, public ::testing::WithParamInterface<TDesignCase> {};

TEST_P(DesignSelectTest, ModifiersDecide) {
  const TDesignCase& C = GetParam();
  Tree->SetDesigning(true);
  // A third box below A gives the cases a shape that the click at (150, 40) never hits.
  TTreeNodeShape* Third = AddBox(20, 120, 80, 160);
  Third->SetSimpleText("C");
  Paint();
  // Any name other than "A" or "B" selects the third box.
  for (const std::string& N : C.Before) (N == "A" ? A : N == "B" ? B : Third)->SetSelected(true);
  Mouse.Click(C.At, Qt::LeftButton, C.Keys);
  EXPECT_EQ(Selection(), C.After);
}

// Every case clicks B at (150, 40). A plain click replaces the selection unless B is already in
// it. Shift adds B. Shift with Ctrl on a selected B removes only B. Ctrl on an unselected B
// replaces the selection.
INSTANTIATE_TEST_SUITE_P(
    Cases, DesignSelectTest,
    ::testing::Values(TDesignCase{"Plain", {"A", "C"}, {}, {150, 40}, {"B"}},
                      TDesignCase{"PlainOnSelectedKeepsAll", {"A", "B"}, {}, {150, 40}, {"A", "B"}},
                      TDesignCase{"ShiftAdds", {"A"}, Qt::ShiftModifier, {150, 40}, {"A", "B"}},
                      TDesignCase{"ShiftCtrlOnSelectedDeselects",
                                  {"A", "B", "C"},
                                  Qt::ShiftModifier | Qt::ControlModifier,
                                  {150, 40},
                                  {"A", "C"}},
                      TDesignCase{"CtrlOnUnselectedReplaces", {"A"}, Qt::ControlModifier, {150, 40}, {"B"}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(PressTest, MultiSelectionTogglesWithItsShiftState) {
  Tree->SetSingleSelection(false);
  Mouse.Click({50, 40});
  Mouse.Click({150, 40}, Qt::LeftButton, Qt::ShiftModifier);
  EXPECT_EQ(Selection(), (std::vector<std::string>{"A", "B"}));
  // Outside designing, a plain click on the already selected B narrows the selection to B alone.
  // In designing mode the same click keeps A and B (see PlainOnSelectedKeepsAll).
  Mouse.Click({150, 40});
  EXPECT_EQ(Selection(), std::vector<std::string>{"B"});
}

TEST_F(PressTest, DoubleClickTogglesTheExpansionOnce) {
  // The child gives B something to expand, and the second paint lays the child out.
  B->AddChild("child");
  Paint();
  std::vector<bool> States;
  Tree->OnExpandedCollapsed = [&](TTreeNodeShape* S) { States.push_back(S->Expanded()); };
  int DoubleClicks = 0;
  Tree->OnDblClickShape = [&](TTreeNodeShape*, TMouseButton, TShiftState, int, int) { ++DoubleClicks; };
  Mouse.DoubleClick({150, 40});
  EXPECT_EQ(DoubleClicks, 1);
  // A single entry holding true shows that the double click toggled B once. Toggling twice would
  // log two states and leave B collapsed.
  EXPECT_EQ(States, std::vector<bool>{true});
  EXPECT_TRUE(B->Expanded());
}

// The cross box is hit where it is drawn: a square of the box's half side
// times the zoom around its centre on the screen.
struct TCrossCase {
  // Zoom is a percentage passed to SetZoom. Hit says whether the click should expand the root.
  const char* Name;
  int Zoom;
  float Away;  // screen pixels below the box centre
  bool Hit;
};

class CrossBoxZoomTest : public InputTest, public ::testing::WithParamInterface<TCrossCase> {};

TEST_P(CrossBoxZoomTest, HitWhereDrawn) {
  const TCrossCase& C = GetParam();
  TTreeNodeShape* Root = Tree->AddRoot("root");
  Root->AddChild("child");
  Paint();
  Tree->View3DOptions().SetZoom(C.Zoom);
  // Painting again after the zoom change lays the tree out at that zoom before the cross box is
  // located.
  Paint();
  const TPointF Centre = Root->CalcXYCross(nullptr);
  // The canvas projection is set from the chart bounds, so Calculate3DPosition turns the cross
  // centre from tree coordinates into screen pixels.
  Tree->Canvas().Projection(100, Tree->ChartBounds(), Tree->ChartBounds());
  const TPointF OnScreen = Tree->Canvas().Calculate3DPosition(Centre.X, Centre.Y, 0.0f);
  Mouse.Click({OnScreen.X, OnScreen.Y + C.Away});
  // Expansion is the sign of a hit. At 100 % the half side is 5 px, so a click 4 px below the
  // centre falls inside and one 7 px below falls outside.
  EXPECT_EQ(Root->Expanded(), C.Hit);
}

// The box's half side of 5 is 1.25 px at 25 % and 20 px at 400 %.
INSTANTIATE_TEST_SUITE_P(Zooms, CrossBoxZoomTest,
                         ::testing::Values(TCrossCase{"Zoom25OnePixel", 25, 1, true},
                                           TCrossCase{"Zoom25TwoPixels", 25, 2, false},
                                           TCrossCase{"Zoom100FourPixels", 100, 4, true},
                                           TCrossCase{"Zoom100SevenPixels", 100, 7, false},
                                           TCrossCase{"Zoom400NineteenPixels", 400, 19, true},
                                           TCrossCase{"Zoom400FortyPixels", 400, 40, false}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

}  // namespace
}  // namespace kiv::test
