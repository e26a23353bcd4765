// Undo and redo of one move in a diagram of 400 000 shapes, and copying the
// moved shape to the clipboard, beside the move itself: a drag of one
// selected shape with real mouse events through the tree's widget. The undo
// and redo put back what the move changed and no more, and a copy writes
// only what it copies, so they cost about what the move costs whatever the
// size of the diagram.
// Ends with "ratio NAME = VALUE" lines (undo, redo or copy / the move).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QUndoStack>
#include <QWidget>
#include <memory>
#include <string>
#include <utility>

#include "QtBenchMain.h"
#include "kiv/tree/Tree.h"
#include "kiv/tree/node/TreeNodeShape.h"

namespace kiv::bench {
namespace {

constexpr int ShapeCount = 400000;
constexpr int ShapesPerRow = 1000;
constexpr int Pitch = 30;
constexpr int Side = 20;
constexpr int ViewWidth = 400;
constexpr int ViewHeight = 300;
// The shape dragged: in the middle of the view, away from the edges that
// scroll the view while a drag passes them.
constexpr int MovedShape = 3 * ShapesPerRow + 5;
// How far one drag moves the shape, back and forth.
constexpr int Step = 10;
// Milliseconds from one drag's press to the next, and between its events.
constexpr int PressInterval = 1000;
constexpr int StepInterval = 10;
// Drags (or undos, or redos) timed.
constexpr int Steps = 2000;

/// A designing tree of shapes in rows, one of them selected, with an undo
/// stack.
class TUndoDiagram {
 public:
  TUndoDiagram() {
    Tree->SetBounds(0, 0, ViewWidth, ViewHeight);
    Tree->SetBufferedDisplay(false);
    Tree->SetBevelInner(bvNone);
    Tree->SetBevelOuter(bvNone);
    Tree->SetDesigning(true);
    Tree->Selected().SetScrollToView(false);
    Tree->BeginUpdate();
    for (int I = 0; I < ShapeCount; ++I) {
      const int X = I % ShapesPerRow * Pitch, Y = I / ShapesPerRow * Pitch + Pitch;
      TTreeNodeShape* Shape = Tree->Add(X, Y, QString(), nullptr);
      Shape->SetX1(X + Side);
      Shape->SetY1(Y + Side);
    }
    Tree->EndUpdate();
    Paint();
    Moved = Tree->Shapes()[MovedShape];
    MovedX0 = Moved->X0();
    Moved->SetSelected(true);
    Stack = &Tree->CreateUndoStack();
  }

  // The view drawn once: presses hit the shapes where they are laid out.
  void Paint() {
    QPainter Painter(&Image);
    Tree->Draw(&Painter, TRectF{0, 0, ViewWidth, ViewHeight});
  }

  // Presses on the shape, moves Step pixels right (or back left) and releases.
  void Drag() {
    const QPointF From(Moved->X0() + Side / 2, Moved->Y0() + Side / 2);
    const QPointF To = From + QPointF(Moved->X0() == MovedX0 ? Step : -Step, 0);
    // A second apart, as a user's: two presses are never one double click.
    Send(QEvent::MouseButtonPress, From, Qt::LeftButton, PressInterval);
    Send(QEvent::MouseMove, To, Qt::LeftButton, StepInterval);
    Send(QEvent::MouseButtonRelease, To, Qt::NoButton, StepInterval);
  }

  std::unique_ptr<TTree> Tree = std::make_unique<TTree>(nullptr);
  QImage Image{ViewWidth, ViewHeight, QImage::Format_ARGB32_Premultiplied};
  TTreeNodeShape* Moved = nullptr;
  int MovedX0 = 0;
  QUndoStack* Stack = nullptr;

 private:
  void Send(QEvent::Type Type, QPointF At, Qt::MouseButtons Held, int Later) {
    FTime += Later;
    QMouseEvent Event(Type, At, Tree->Widget()->mapToGlobal(At), Qt::LeftButton, Held, {});
    Event.setTimestamp(FTime);
    QApplication::sendEvent(Tree->Widget(), &Event);
  }

  quint64 FTime = 0;
};

std::unique_ptr<TUndoDiagram> Current;

TUndoDiagram& Diagram() {
  if (!Current) Current = std::make_unique<TUndoDiagram>();
  return *Current;
}

void MoveOne(benchmark::State& State) {
  TUndoDiagram& D = Diagram();
  for (auto _ : State) D.Drag();
}

// A drag, and with Undo its undo too, untimed; false when the drag was not
// recorded as a command.
bool Prepare(TUndoDiagram& D, bool Undo) {
  const int Index = D.Stack->index();
  D.Drag();
  if (D.Stack->index() != Index + 1) return false;
  if (Undo) D.Stack->undo();
  return true;
}

void UndoMove(benchmark::State& State) {
  TUndoDiagram& D = Diagram();
  for (auto _ : State) {
    State.PauseTiming();
    if (!Prepare(D, false)) return State.SkipWithError("a drag was not recorded");
    State.ResumeTiming();
    D.Stack->undo();
  }
}

void RedoMove(benchmark::State& State) {
  TUndoDiagram& D = Diagram();
  for (auto _ : State) {
    State.PauseTiming();
    if (!Prepare(D, true)) return State.SkipWithError("a drag was not recorded");
    State.ResumeTiming();
    D.Stack->redo();
  }
}

void CopyOne(benchmark::State& State) {
  TUndoDiagram& D = Diagram();
  for (auto _ : State) D.Tree->CopyToClipboard();
}

std::vector<TRatio> RegisterAll() {
  const std::string N = std::to_string(ShapeCount);
  const std::string Move = "tree_move_one_" + N;
  // A fixed count: the untimed drags around an undo or a redo cost more than
  // it does.
  for (const auto& [Name, Run] : {std::pair{Move, &MoveOne}, std::pair{"tree_undo_move_" + N, &UndoMove},
                                  std::pair{"tree_redo_move_" + N, &RedoMove}})
    benchmark::RegisterBenchmark(Name.c_str(), Run)->Unit(benchmark::kMicrosecond)->Iterations(Steps);
  benchmark::RegisterBenchmark(("tree_copy_one_" + N).c_str(), &CopyOne)->Unit(benchmark::kMicrosecond);
  return {{"tree_undo_move_" + N + "_vs_move", "tree_undo_move_" + N, Move},
          {"tree_redo_move_" + N + "_vs_move", "tree_redo_move_" + N, Move},
          {"tree_copy_one_" + N + "_vs_move", "tree_copy_one_" + N, Move}};
}

}  // namespace
}  // namespace kiv::bench

int main(int argc, char** argv) {
  return kiv::bench::RunQtBenchmarks(argc, argv, kiv::bench::RegisterAll,
                                     [] { kiv::bench::Current.reset(); });
}
