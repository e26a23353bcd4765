// The tree's Qt face: each event reaches any number of Qt slots, after the
// event's On… slot and in the order they were connected, with Qt's types;
// a tree nobody asked for its face has none.
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <functional>

#include "InputFixture.h"
#include "kiv/canvas/contract/View3DOptions.h"
#include "kiv/tree/base/TreeSignals.h"

namespace kiv::test {
namespace {

using TSlot = std::function<void()>;

// Connects Slot, taking none of the signal's arguments, to Signal.
template <class Signal>
std::function<void(TTreeSignals&, TSlot)> To(Signal S) {
  // Qt accepts a slot that takes fewer arguments than the signal. Signals is passed as the context
  // object, so the connection ends with it.
  return [S](TTreeSignals& Signals, TSlot Slot) { QObject::connect(&Signals, S, &Signals, Slot); };
}

using TAct = std::function<void(TCustomTree&, TTreeNodeShape& A, TMouseSender& Mouse)>;

// A left click at a point of the view.
TAct ClickAt(QPoint At) {
  // Ignores the tree and the shape, and clicks at the point.
  return [At](TCustomTree&, TTreeNodeShape&, TMouseSender& Mouse) { Mouse.Click(At); };
}

struct TSignalCase {
  const char* Name;
  // Sets the event's On… slot to call Slot.
  std::function<void(TCustomTree&, TSlot)> SetOnSlot;
  // Attaches one slot to the case's signal, usually built with To.
  std::function<void(TTreeSignals&, TSlot)> Connect;
  // What the user or the program does, given the shape A at (20, 20, 80, 60).
  TAct Act;
};

class TreeSignalsTest : public InputTest, public ::testing::WithParamInterface<TSignalCase> {};

// A is given a child so that Toggle in the ExpandedCollapsed case has something to expand. The On…
// slot logs "On" and the three connected slots log their names, so Log shows which ran and in what
// order.
TEST_P(TreeSignalsTest, SlotsHearTheEventAfterItsOnSlotInTheOrderConnected) {
  const TSignalCase& C = GetParam();
  TTreeNodeShape* A = AddBox(20, 20, 80, 60);
  A->AddChild("child");
  Paint();
  C.SetOnSlot(*Tree, [this] { Log.push_back("On"); });
  for (const char* Receiver : {"first", "second", "third"})
    C.Connect(Tree->Signals(), [this, Receiver] { Log.push_back(Receiver); });
  C.Act(*Tree, *A, Mouse);
  EXPECT_EQ(Log, (std::vector<std::string>{"On", "first", "second", "third"}));
}

INSTANTIATE_TEST_SUITE_P(
    Events, TreeSignalsTest,
    ::testing::Values(
        TSignalCase{"ShapeClicked",
                    [](TCustomTree& T, TSlot S) {
                      // Each case's On… handler drops its arguments and just calls the slot.
                      T.OnClickShape = [S](TTreeNodeShape*, TMouseButton, TShiftState, int, int) { S(); };
                    },
                    To(&TTreeSignals::shapeClicked), ClickAt({50, 40})},
        TSignalCase{"ShapeSelected",
                    [](TCustomTree& T, TSlot S) { T.OnSelectShape = [S](TTreeNodeShape*) { S(); }; },
                    To(&TTreeSignals::shapeSelected), ClickAt({50, 40})},
        TSignalCase{"BackgroundClicked",
                    [](TCustomTree& T, TSlot S) {
                      T.OnClickBackground = [S](TCustomTree*, TMouseButton, TShiftState, int, int) { S(); };
                    },
                    To(&TTreeSignals::backgroundClicked), ClickAt({300, 250})},
        TSignalCase{"ExpandedCollapsed",
                    [](TCustomTree& T, TSlot S) { T.OnExpandedCollapsed = [S](TTreeNodeShape*) { S(); }; },
                    To(&TTreeSignals::expandedCollapsed),
                    [](TCustomTree&, TTreeNodeShape& A, TMouseSender&) { A.Toggle(); }},
        TSignalCase{
            "ShapeAdded",
            [](TCustomTree& T, TSlot S) { T.OnNewShape = [S](TCustomTree*, TTreeNodeShape*) { S(); }; },
            To(&TTreeSignals::shapeAdded),
            [](TCustomTree& T, TTreeNodeShape&, TMouseSender&) { T.AddRoot("new"); }},
        TSignalCase{
            "AfterDraw", [](TCustomTree& T, TSlot S) { T.OnAfterDraw = [S](TCustomTree*) { S(); }; },
            To(&TTreeSignals::afterDraw),
            [](TCustomTree& T, TTreeNodeShape&, TMouseSender&) { PaintPanel(T, ViewWidth, ViewHeight); }},
        TSignalCase{
            "Scrolled", [](TCustomTree& T, TSlot S) { T.OnScroll = [S](TCustomKivPanel*) { S(); }; },
            To(&TTreeSignals::scrolled),
            [](TCustomTree& T, TTreeNodeShape&, TMouseSender&) { T.View3DOptions().SetHorizOffset(-30); }},
        TSignalCase{"Zoomed", [](TCustomTree& T, TSlot S) { T.OnZoom = [S](TCustomKivPanel*) { S(); }; },
                    To(&TTreeSignals::zoomed),
                    [](TCustomTree& T, TTreeNodeShape&, TMouseSender&) {
                      // The zoom is centred before it changes to 150, and the change alone must
                      // raise both the On… slot and zoomed.
                      T.SetZoomCentered(true);
                      T.View3DOptions().SetZoom(150);
                    }}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// shapeClicked passes Qt::MouseButton, Qt::KeyboardModifiers and a QPoint, where OnClickShape
// passes TMouseButton, TShiftState and two ints. The point must equal the clicked pixel (45, 35).
TEST_F(InputTest, MouseSignalsCarryQtButtonsModifiersAndTheControlsPixel) {
  TTreeNodeShape* A = AddBox(20, 20, 80, 60);
  Paint();
  TTreeNodeShape* Clicked = nullptr;
  Qt::MouseButton Button = Qt::NoButton;
  Qt::KeyboardModifiers Modifiers;
  QPoint At;
  QObject::connect(&Tree->Signals(), &TTreeSignals::shapeClicked,
                   [&](TTreeNodeShape* S, Qt::MouseButton B, Qt::KeyboardModifiers M, QPoint P) {
                     Clicked = S;
                     Button = B;
                     Modifiers = M;
                     At = P;
                   });
  Mouse.Click({45, 35}, Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier);
  EXPECT_EQ(Clicked, A);
  EXPECT_EQ(Button, Qt::RightButton);
  EXPECT_EQ(Modifiers, Qt::ShiftModifier | Qt::ControlModifier);
  EXPECT_EQ(At, QPoint(45, 35));
}

// The decision of OnMovingShape and OnResizingShape is made first; the
// signals tell what was done.
TEST_F(InputTest, MovedAndResizedSignalsCarryTheDeltasTheHandlersLeft) {
  TTreeNodeShape* A = AddBox(20, 20, 80, 60);
  // The moving handler zeroes DeltaX, and the resizing handler doubles DeltaY.
  Tree->OnMovingShape = [](TTreeNodeShape*, int& DeltaX, int&) { DeltaX = 0; };
  Tree->OnResizingShape = [](TTreeNodeShape*, TTreeShapeHandle, int&, int& DeltaY) { DeltaY *= 2; };
  std::vector<std::pair<std::string, QPoint>> Heard;
  QObject::connect(&Tree->Signals(), &TTreeSignals::shapeMoved,
                   [&](TTreeNodeShape*, QPoint Delta) { Heard.emplace_back("moved", Delta); });
  QObject::connect(&Tree->Signals(), &TTreeSignals::shapeResized,
                   [&](TTreeNodeShape*, TTreeShapeHandle Corner, QPoint Delta) {
                     EXPECT_EQ(Corner, rcRightBottom);
                     Heard.emplace_back("resized", Delta);
                   });
  // Moving by (7, 5) becomes (0, 5), so Y0 goes from 20 to 25. Resizing by (3, 4) becomes (3, 8),
  // so Y1 goes from 60 + 5 to 73.
  A->MoveByDelta(7, 5, true);
  A->Resize(rcRightBottom, 3, 4);
  A->MoveByDelta(9, 0, true);  // refused whole: nothing moved, nothing said
  EXPECT_EQ(Heard, (std::vector<std::pair<std::string, QPoint>>{{"moved", {0, 5}}, {"resized", {3, 8}}}));
  EXPECT_EQ(A->Y0(), 25);
  EXPECT_EQ(A->Y1(), 73);
}

// A failed paste is reported to a connected slot alone, as to OnError,
// instead of going to the application's exception handler.
TEST_F(InputTest, AConnectedErrorSignalHearsAFailedPaste) {
  auto* Broken = new QMimeData;  // the clipboard takes it
  // The data names a class TNoSuchThing. The checks below require the paste to fail without
  // throwing, to report a message and to add no shape.
  Broken->setData("application/x-kivtree-shapes", "object X: TNoSuchThing\nend\n");
  QGuiApplication::clipboard()->setMimeData(Broken);
  QString Message;
  QObject::connect(&Tree->Signals(), &TTreeSignals::errorOccurred,
                   [&](const QString& Text) { Message = Text; });
  EXPECT_NO_THROW(Tree->PasteFromClipboard());
  EXPECT_FALSE(Message.isEmpty());
  EXPECT_EQ(Tree->Shapes().Count(), 0);
}

// Clicking and moving a shape must not create the signals object. The first Signals() call creates
// it, and every later call returns that same object.
TEST_F(InputTest, ATreeHasNoQtFaceUntilAProgramAsksForIt) {
  TTreeNodeShape* A = AddBox(20, 20, 80, 60);
  Paint();
  Mouse.Click({50, 40});
  A->MoveByDelta(5, 5, true);
  EXPECT_EQ(Tree->SignalsIfAny(), nullptr);
  TTreeSignals& Signals = Tree->Signals();
  EXPECT_EQ(Tree->SignalsIfAny(), &Signals);
  EXPECT_EQ(&Tree->Signals(), &Signals);
}

}  // namespace
}  // namespace kiv::test
