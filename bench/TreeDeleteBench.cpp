// Deleting half of a diagram's shapes at once: every other root of a tree of
// roots with nine children each is selected and deleted with its children and
// connections, beside a QGraphicsScene deleting the same parent items (the
// peer, whose items take their children along). Closing a window over the
// demo's random diagram: its owner destroys the tree and every shape, beside
// a scene of as many items destroyed. Ends with "ratio NAME = VALUE" lines
// (ours / peer, and the tree's growth per tenfold size).
#include <benchmark/benchmark.h>

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <memory>
#include <string>
#include <vector>

#include "QtBenchMain.h"
#include "kiv/tree/Tree.h"
#include "kiv/tree/node/TreeNodeShape.h"
#include "platform/KivRandom.h"
#include "random/RandomTree.h"

namespace kiv::bench {
namespace {

constexpr int ChildrenPerRoot = 9;
const int ShapeCounts[] = {4000, 40000, 400000};

void TreeDeleteHalf(benchmark::State& State, int Count) {
  for (auto _ : State) {
    State.PauseTiming();
    auto Tree = std::make_unique<TTree>(nullptr);
    Tree->SetSingleSelection(false);
    Tree->Selected().SetScrollToView(false);
    Tree->BeginUpdate();
    for (int R = 0; R < Count / (ChildrenPerRoot + 1); ++R) {
      TTreeNodeShape* Root = Tree->AddRoot(QString::number(R));
      for (int C = 0; C < ChildrenPerRoot; ++C) Root->AddChild(QString::number(C));
      if (R % 2 == 0) Root->SetSelected(true);
    }
    State.ResumeTiming();
    Tree->Selected().Delete();
    benchmark::DoNotOptimize(Tree->Shapes().Count());
    State.PauseTiming();
    Tree.reset();
    State.ResumeTiming();
  }
}

void SceneDeleteHalf(benchmark::State& State, int Count) {
  for (auto _ : State) {
    State.PauseTiming();
    auto Scene = std::make_unique<QGraphicsScene>();
    std::vector<QGraphicsRectItem*> Selected;
    for (int R = 0; R < Count / (ChildrenPerRoot + 1); ++R) {
      auto* Root = Scene->addRect(R % 1000 * 30, R / 1000 * 30, 20, 20);
      for (int C = 0; C < ChildrenPerRoot; ++C) new QGraphicsRectItem(0, C * 2, 2, 2, Root);
      if (R % 2 == 0) Selected.push_back(Root);
    }
    Scene->itemAt(0, 0, {});  // builds the index, as a shown scene has it
    State.ResumeTiming();
    for (QGraphicsRectItem* Item : Selected) delete Item;
    benchmark::DoNotOptimize(Scene->items().size());
    State.PauseTiming();
    Scene.reset();
    State.ResumeTiming();
  }
}

// The demo's window owns its tree and the shapes: closing it destroys them
// in the order the owner holds them, the last made first.
void TreeClose(benchmark::State& State, int Count) {
  for (auto _ : State) {
    State.PauseTiming();
    auto Window = std::make_unique<TComponent>(nullptr);
    auto* Tree = new TTree(Window.get());
    RandSeed(1);
    FillRandomTree(*Tree, Count);
    State.ResumeTiming();
    Window.reset();
  }
}

void SceneClose(benchmark::State& State, int Count) {
  for (auto _ : State) {
    State.PauseTiming();
    auto Scene = std::make_unique<QGraphicsScene>();
    for (int I = 0; I < Count; ++I) Scene->addRect(I % 1000 * 30, I / 1000 * 30, 20, 20);
    Scene->itemAt(0, 0, {});  // builds the index, as a shown scene has it
    State.ResumeTiming();
    Scene.reset();
  }
}

void Register(const std::string& Name, int Count, void (*Run)(benchmark::State&, int)) {
  benchmark::RegisterBenchmark(Name.c_str(), [=](benchmark::State& S) { Run(S, Count); })
      ->Unit(benchmark::kMillisecond)
      ->Iterations(Count >= 40000 ? 2 : 5);
}

// The scene's deletion and destruction grow faster than the number of items
// (closing a scene of 400 000 took 93 s): they are compared up to 40 000
// shapes only. Each tenfold size also prints the tree's own growth, which is
// 10 for a linear deletion.
std::vector<TRatio> RegisterAll() {
  std::vector<TRatio> Ratios;
  std::string Previous;
  for (const int Count : ShapeCounts) {
    const std::string N = std::to_string(Count);
    Register("tree_delete_half_" + N, Count, &TreeDeleteHalf);
    if (Count <= 40000) {
      Register("qgraphicsscene_delete_half_" + N, Count, &SceneDeleteHalf);
      Ratios.push_back({"tree_delete_half_" + N + "_vs_qgraphicsscene", "tree_delete_half_" + N,
                        "qgraphicsscene_delete_half_" + N});
    }
    if (!Previous.empty())
      Ratios.push_back({"tree_delete_half_" + N + "_vs_" + Previous, "tree_delete_half_" + N,
                        "tree_delete_half_" + Previous});
    Previous = N;
  }
  Previous.clear();
  for (const int Count : ShapeCounts) {
    const std::string N = std::to_string(Count);
    Register("tree_close_" + N, Count, &TreeClose);
    if (Count <= 40000) {
      Register("qgraphicsscene_close_" + N, Count, &SceneClose);
      Ratios.push_back(
          {"tree_close_" + N + "_vs_qgraphicsscene", "tree_close_" + N, "qgraphicsscene_close_" + N});
    }
    if (!Previous.empty())
      Ratios.push_back({"tree_close_" + N + "_vs_" + Previous, "tree_close_" + N, "tree_close_" + Previous});
    Previous = N;
  }
  return Ratios;
}

}  // namespace
}  // namespace kiv::bench

int main(int argc, char** argv) { return kiv::bench::RunQtBenchmarks(argc, argv, kiv::bench::RegisterAll); }
