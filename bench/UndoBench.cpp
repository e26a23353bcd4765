// Undo and redo of one move in a diagram of 400 000 shapes, beside the move
// itself: a drag of one selected shape with real mouse events through the
// tree's widget. The undo and redo put back what the move changed and no
// more, so they cost what the move costs whatever the size of the diagram.
// Ends with "ratio NAME = VALUE" lines (undo or redo / the move).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QUndoStack>
#include <QWidget>
#include <memory>
#include <string>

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
// How far one drag moves the shape, back and forth.
constexpr int Step = 10;

/// A designing tree of shapes in rows, the first one selected, with an undo stack.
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
    QImage Image(ViewWidth, ViewHeight, QImage::Format_ARGB32_Premultiplied);
    QPainter Painter(&Image);
    Tree->Draw(&Painter, TRectF{0, 0, ViewWidth, ViewHeight});
    Moved = Tree->Shapes()[0];
    Moved->SetSelected(true);
    Stack = &Tree->CreateUndoStack();
  }

  // Presses on the shape, moves Step pixels right (or back left) and releases.
  void Drag() {
    const QPointF From(Moved->X0() + Side / 2, Moved->Y0() + Side / 2);
    const QPointF To = From + QPointF(Moved->X0() == 0 ? Step : -Step, 0);
    Send(QEvent::MouseButtonPress, From, Qt::LeftButton);
    Send(QEvent::MouseMove, To, Qt::LeftButton);
    Send(QEvent::MouseButtonRelease, To, Qt::NoButton);
  }

  std::unique_ptr<TTree> Tree = std::make_unique<TTree>(nullptr);
  TTreeNodeShape* Moved = nullptr;
  QUndoStack* Stack = nullptr;

 private:
  void Send(QEvent::Type Type, QPointF At, Qt::MouseButtons Held) {
    QMouseEvent Event(Type, At, Tree->Widget()->mapToGlobal(At), Qt::LeftButton, Held, {});
    QApplication::sendEvent(Tree->Widget(), &Event);
  }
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

void UndoMove(benchmark::State& State) {
  TUndoDiagram& D = Diagram();
  for (auto _ : State) {
    State.PauseTiming();
    D.Drag();
    State.ResumeTiming();
    D.Stack->undo();
  }
}

void RedoMove(benchmark::State& State) {
  TUndoDiagram& D = Diagram();
  for (auto _ : State) {
    State.PauseTiming();
    D.Drag();
    D.Stack->undo();
    State.ResumeTiming();
    D.Stack->redo();
  }
}

std::vector<TRatio> RegisterAll() {
  const std::string N = std::to_string(ShapeCount);
  const std::string Move = "tree_move_one_" + N;
  benchmark::RegisterBenchmark(Move.c_str(), MoveOne)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark(("tree_undo_move_" + N).c_str(), UndoMove)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark(("tree_redo_move_" + N).c_str(), RedoMove)->Unit(benchmark::kMicrosecond);
  return {{"tree_undo_move_" + N + "_vs_move", "tree_undo_move_" + N, Move},
          {"tree_redo_move_" + N + "_vs_move", "tree_redo_move_" + N, Move}};
}

}  // namespace
}  // namespace kiv::bench

int main(int argc, char** argv) {
  return kiv::bench::RunQtBenchmarks(argc, argv, kiv::bench::RegisterAll,
                                     [] { kiv::bench::Current.reset(); });
}
