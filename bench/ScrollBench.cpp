// One scroll step of the tree widget, from the offset change to the finished
// repaint, on the demo's random diagram of 4000 shapes and on diagrams of
// 40 000 and 400 000 shapes, beside a QGraphicsView scrolling a scene of the
// same shapes by the same 20 pixels (a wheel notch). Both are real widgets
// on the same platform, and each step runs the event loop until the widget
// has repainted. Ends with "ratio scroll_step_N = VALUE" lines (ours / peer).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QGraphicsView>
#include <QScrollBar>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BenchRatio.h"
#include "QtBenchMain.h"
#include "RepaintedSteps.h"
#include "TreeBenchPeer.h"
#include "kiv/canvas/contract/View3DOptions.h"
#include "kiv/tree/Tree.h"
#include "kiv/tree/viewport/KivScrollBar.h"
#include "platform/KivRandom.h"
#include "random/RandomTree.h"

namespace kiv::bench {
namespace {

constexpr int ViewWidth = 1280, ViewHeight = 800;
constexpr int Step = 20;
constexpr std::uint64_t Seed = 20240601;
const int ShapeCounts[] = {4000, 40000, 400000};

// The tree and the view, both shown at the centre of the same diagram.
struct TScrollDiagram {
  explicit TScrollDiagram(int ACount);

  int Count;
  TComponent Owner{nullptr};
  TTree* Tree;
  // The scene's items draw from these.
  std::vector<TShapeRecord> Records;
  std::unique_ptr<QGraphicsScene> Scene;
  std::unique_ptr<QGraphicsView> View;
};

TScrollDiagram::TScrollDiagram(int ACount) : Count(ACount), Tree(new TTree(&Owner)) {
  Tree->SetBounds(0, 0, ViewWidth, ViewHeight);
  // The view below shows no scroll bars either.
  for (TKivScrollBar* Bar : {&Tree->HorzScrollBar(), &Tree->VertScrollBar()}) {
    Bar->SetAutomatic(false);
    Bar->SetVisible(false);
  }
  RandSeed(Seed);
  FillRandomTree(*Tree, Count);
  Tree->Widget()->show();
  QApplication::processEvents();
  const TRectF& Total = Tree->TotalBounds();
  const int Left = int(Total.Left + Total.Right - ViewWidth) / 2;
  const int Top = int(Total.Top + Total.Bottom - ViewHeight) / 2;
  Tree->View3DOptions().SetHorizOffset(-Left);
  Tree->View3DOptions().SetVertOffset(-Top);
  QApplication::processEvents();

  Records = ShapeRecords(*Tree);
  Scene = BuildScene(Records);
  Scene->setSceneRect(0, 0, Total.Right, Total.Bottom);
  View = std::make_unique<QGraphicsView>(Scene.get());
  View->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
  View->setFrameShape(QFrame::NoFrame);
  View->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  View->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  View->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  View->resize(ViewWidth, ViewHeight);
  View->show();
  QApplication::processEvents();
  View->horizontalScrollBar()->setValue(Left);
  View->verticalScrollBar()->setValue(Top);
  QApplication::processEvents();
}

// The diagram of the running benchmark; a new size frees the previous one.
// Its widgets must go before the application does.
std::unique_ptr<TScrollDiagram> CurrentDiagram;

TScrollDiagram& DiagramOf(int Count) {
  if (!CurrentDiagram || CurrentDiagram->Count != Count) {
    CurrentDiagram.reset();
    CurrentDiagram = std::make_unique<TScrollDiagram>(Count);
  }
  return *CurrentDiagram;
}

void TreeScrollStep(benchmark::State& State, int Count) {
  TScrollDiagram& D = DiagramOf(Count);
  TView3DOptions& Options = D.Tree->View3DOptions();
  // A larger VertOffset moves the drawing down, the view up the diagram.
  RunRepaintedSteps(State, D.Tree->Widget(),
                    [&](int Direction) { Options.SetVertOffset(Options.VertOffset() - Direction * Step); });
}

void ViewScrollStep(benchmark::State& State, int Count) {
  TScrollDiagram& D = DiagramOf(Count);
  QScrollBar* Bar = D.View->verticalScrollBar();
  RunRepaintedSteps(State, D.View->viewport(),
                    [&](int Direction) { Bar->setValue(Bar->value() + Direction * Step); });
}

void Register(const std::string& Name, std::function<void(benchmark::State&)> Run) {
  benchmark::RegisterBenchmark(Name.c_str(), std::move(Run))->Unit(benchmark::kMillisecond)->MinTime(0.2);
}

std::vector<TRatio> RegisterAll() {
  std::vector<TRatio> Ratios;
  for (const int Count : ShapeCounts) {
    const std::string N = std::to_string(Count);
    Register("tree_scroll_step_" + N, [=](benchmark::State& S) { TreeScrollStep(S, Count); });
    Register("qgraphicsview_scroll_step_" + N, [=](benchmark::State& S) { ViewScrollStep(S, Count); });
    Ratios.push_back({"scroll_step_" + N, "tree_scroll_step_" + N, "qgraphicsview_scroll_step_" + N});
  }
  return Ratios;
}

}  // namespace
}  // namespace kiv::bench

int main(int argc, char** argv) {
  return kiv::bench::RunQtBenchmarks(argc, argv, kiv::bench::RegisterAll,
                                     [] { kiv::bench::CurrentDiagram.reset(); });
}
