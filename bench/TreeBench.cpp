// The tree control on the demo's random diagram (4000 shapes, a 1280 × 800
// view) and on diagrams of 40 000 and 400 000 shapes spread over a
// proportionally larger area, beside a QGraphicsScene holding the same shapes
// (the peer) and, for repaints, a raw QPainter loop over the shapes known to
// be visible (the floor). Measured: a full unbuffered repaint of the view at
// the diagram's origin and at its centre, the whole diagram rendered into the
// navigator's 819 × 1024 map, a repaint after scrolling by one wheel step,
// 1000 hover hit tests and selecting by a rubber band. Ends with
// "ratio NAME = VALUE" lines (ours / peer).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "QtBenchMain.h"
#include "TreeBenchPeer.h"
#include "kiv/canvas/contract/Canvas3D.h"
#include "kiv/canvas/contract/View3DOptions.h"
#include "kiv/tree/Tree.h"
#include "platform/KivRandom.h"
#include "random/RandomTree.h"

namespace kiv::bench {
namespace {

constexpr int ViewWidth = 1280, ViewHeight = 800;
constexpr int MapWidth = 819, MapHeight = 1024;
constexpr int HitPoints = 1000;
// One scroll step, in device pixels, as a wheel notch scrolls.
constexpr float ScrollStep = 40;
constexpr std::uint64_t Seed = 20240601;
const int ShapeCounts[] = {4000, 40000, 400000};

QImage Surface(int Width, int Height) {
  QImage Image(Width, Height, QImage::Format_ARGB32_Premultiplied);
  Image.fill(Qt::white);
  return Image;
}

// A painter as every renderer here gets it: antialiased, as the tree's canvas
// draws.
void Prepare(QPainter& Painter) {
  Painter.setRenderHint(QPainter::Antialiasing);
  Painter.setRenderHint(QPainter::TextAntialiasing);
}

// One diagram with everything the benchmarks compare, built outside the timed
// regions.
struct TDiagram {
  explicit TDiagram(int ACount);

  // Scrolls the tree (offsets in device pixels) and paints it once, so that
  // its visible area and layout are those of that view.
  void ShowView(const TPointF& Offsets);
  void Paint(QPainter& Painter) { Tree->Draw(&Painter, TRectF{0, 0, ViewWidth, ViewHeight}); }

  int Count;
  TComponent Owner{nullptr};
  TTree* Tree;
  std::vector<TShapeRecord> Records;
  std::unique_ptr<QGraphicsScene> Scene;
  TPointF OriginOffsets, CentreOffsets;
  QRectF OriginView, CentreView;  // visible areas, diagram coordinates
  std::vector<const TShapeRecord*> OriginVisible, CentreVisible;
  // Hover positions over the centre view: control pixels for the tree,
  // the same positions in diagram coordinates for the scene.
  std::vector<QPoint> HoverPixels;
  std::vector<QPointF> HoverPoints;
};

TDiagram::TDiagram(int ACount) : Count(ACount), Tree(new TTree(&Owner)) {
  Tree->SetBounds(0, 0, ViewWidth, ViewHeight);
  Tree->SetBufferedDisplay(false);
  RandSeed(Seed);
  FillRandomTree(*Tree, Count);

  ShowView({0, 0});
  const TRectF& Total = Tree->TotalBounds();
  const TRectF& Seen = Tree->VisibleBounds();
  OriginView = QRectF(QPointF(Seen.Left, Seen.Top), QPointF(Seen.Right, Seen.Bottom));
  CentreOffsets = {float(Seen.Left + Seen.Right - Total.Left - Total.Right) / 2,
                   float(Seen.Top + Seen.Bottom - Total.Top - Total.Bottom) / 2};
  ShowView(CentreOffsets);
  const TRectF& Centre = Tree->VisibleBounds();
  CentreView = QRectF(QPointF(Centre.Left, Centre.Top), QPointF(Centre.Right, Centre.Bottom));

  Records = ShapeRecords(*Tree);
  Scene = BuildScene(Records);
  OriginVisible = VisibleRecords(Records, OriginView);
  CentreVisible = VisibleRecords(Records, CentreView);

  for (int I = 0; I < HitPoints; ++I) {
    int X = Random(ViewWidth), Y = Random(ViewHeight);
    HoverPixels.emplace_back(X, Y);
    Tree->Canvas().Calculate2DPosition(X, Y, 0);
    HoverPoints.emplace_back(X, Y);
  }
}

void TDiagram::ShowView(const TPointF& Offsets) {
  Tree->View3DOptions().SetHorizOffsetFloat(Offsets.X);
  Tree->View3DOptions().SetVertOffsetFloat(Offsets.Y);
  QImage Image = Surface(ViewWidth, ViewHeight);
  QPainter Painter(&Image);
  Paint(Painter);
}

// The diagram of the running benchmark; a new size frees the previous one.
TDiagram& DiagramOf(int Count) {
  static std::unique_ptr<TDiagram> Current;
  if (!Current || Current->Count != Count) {
    Current.reset();
    Current = std::make_unique<TDiagram>(Count);
  }
  return *Current;
}

enum class TView { Origin, Centre };

const char* NameOf(TView View) { return View == TView::Origin ? "origin" : "centre"; }

void TreeRepaint(benchmark::State& State, int Count, TView View) {
  TDiagram& D = DiagramOf(Count);
  D.ShowView(View == TView::Origin ? TPointF{0, 0} : D.CentreOffsets);
  QImage Image = Surface(ViewWidth, ViewHeight);
  QPainter Painter(&Image);
  for (auto _ : State) {
    D.Paint(Painter);
    benchmark::ClobberMemory();
  }
}

void SceneRepaint(benchmark::State& State, int Count, TView View) {
  TDiagram& D = DiagramOf(Count);
  const QRectF& Area = View == TView::Origin ? D.OriginView : D.CentreView;
  QImage Image = Surface(ViewWidth, ViewHeight);
  QPainter Painter(&Image);
  Prepare(Painter);
  for (auto _ : State) {
    D.Scene->render(&Painter, QRectF(0, 0, ViewWidth, ViewHeight), Area);
    benchmark::ClobberMemory();
  }
}

void FloorRepaint(benchmark::State& State, int Count, TView View) {
  TDiagram& D = DiagramOf(Count);
  const bool Origin = View == TView::Origin;
  QImage Image = Surface(ViewWidth, ViewHeight);
  QPainter Painter(&Image);
  Prepare(Painter);
  for (auto _ : State) {
    DrawFloor(Painter, Origin ? D.OriginVisible : D.CentreVisible, Origin ? D.OriginView : D.CentreView);
    benchmark::ClobberMemory();
  }
}

// The centre view scrolled down and back up by one step, repainted after
// every step.
void TreeScroll(benchmark::State& State, int Count) {
  TDiagram& D = DiagramOf(Count);
  D.ShowView(D.CentreOffsets);
  QImage Image = Surface(ViewWidth, ViewHeight);
  QPainter Painter(&Image);
  float Shift = -ScrollStep;
  for (auto _ : State) {
    D.Tree->View3DOptions().SetVertOffsetFloat(D.CentreOffsets.Y + Shift);
    D.Paint(Painter);
    Shift = -ScrollStep - Shift;
    benchmark::ClobberMemory();
  }
}

void SceneScroll(benchmark::State& State, int Count) {
  TDiagram& D = DiagramOf(Count);
  QImage Image = Surface(ViewWidth, ViewHeight);
  QPainter Painter(&Image);
  Prepare(Painter);
  float Shift = ScrollStep;
  for (auto _ : State) {
    D.Scene->render(&Painter, QRectF(0, 0, ViewWidth, ViewHeight), D.CentreView.translated(0, Shift));
    Shift = ScrollStep - Shift;
    benchmark::ClobberMemory();
  }
}

// The navigator's map: the tree at its origin, scaled so that (0, 0) to the
// bottom-right of its total bounds fills the map.
void TreeMap(benchmark::State& State, int Count) {
  TDiagram& D = DiagramOf(Count);
  D.ShowView({0, 0});
  const TRectF Total = D.Tree->TotalBounds();
  const TDiagramArea Whole{
      {0, 0}, {Total.Right, Total.Bottom}, {MapWidth / Total.Right, MapHeight / Total.Bottom}};
  QImage Image = Surface(MapWidth, MapHeight);
  QPainter Painter(&Image);
  for (auto _ : State) {
    D.Tree->DrawDiagram(Painter, Whole);
    benchmark::ClobberMemory();
  }
}

void SceneMap(benchmark::State& State, int Count) {
  TDiagram& D = DiagramOf(Count);
  D.ShowView({0, 0});
  const TRectF& Total = D.Tree->TotalBounds();
  const QRectF Source(0, 0, Total.Right, Total.Bottom);
  QImage Image = Surface(MapWidth, MapHeight);
  QPainter Painter(&Image);
  Prepare(Painter);
  for (auto _ : State) {
    D.Scene->render(&Painter, QRectF(0, 0, MapWidth, MapHeight), Source, Qt::IgnoreAspectRatio);
    benchmark::ClobberMemory();
  }
}

void TreeHitTest(benchmark::State& State, int Count) {
  TDiagram& D = DiagramOf(Count);
  D.ShowView(D.CentreOffsets);
  for (auto _ : State)
    for (const QPoint& P : D.HoverPixels) benchmark::DoNotOptimize(D.Tree->ClickedShape(P.x(), P.y()));
}

void SceneHitTest(benchmark::State& State, int Count) {
  TDiagram& D = DiagramOf(Count);
  for (auto _ : State)
    for (const QPointF& P : D.HoverPoints) benchmark::DoNotOptimize(D.Scene->itemAt(P, QTransform()));
}

// A rubber band over the middle half of the centre view: the tree selects the
// shapes it meets; the scene only finds its items.
QRect SelectionBand() { return {ViewWidth / 4, ViewHeight / 4, ViewWidth / 2, ViewHeight / 2}; }

void TreeSelectRectangle(benchmark::State& State, int Count) {
  TDiagram& D = DiagramOf(Count);
  D.ShowView(D.CentreOffsets);
  D.Tree->Selected().SetScrollToView(false);
  const QRect Band = SelectionBand();
  const TRectF R{float(Band.left()), float(Band.top()), float(Band.right()), float(Band.bottom())};
  for (auto _ : State) {
    D.Tree->SelectInRectangle(R);
    benchmark::DoNotOptimize(D.Tree->Selected().Count());
  }
  State.counters["selected"] = D.Tree->Selected().Count();
  D.Tree->Selected().Clear();
}

void SceneSelectRectangle(benchmark::State& State, int Count) {
  TDiagram& D = DiagramOf(Count);
  const QRect Band = SelectionBand();
  const QRectF Area(QPointF(D.CentreView.left() + Band.left(), D.CentreView.top() + Band.top()),
                    QSizeF(Band.width(), Band.height()));
  std::size_t Found = 0;
  for (auto _ : State) benchmark::DoNotOptimize(Found = D.Scene->items(Area).size());
  State.counters["selected"] = double(Found);
}

// Few iterations where one costs seconds (the largest map); sub-millisecond
// lines run long enough to be read at every size.
void Register(const std::string& Name, std::function<void(benchmark::State&)> Run,
              bool CostsSeconds = false) {
  benchmark::internal::Benchmark* B = benchmark::RegisterBenchmark(Name.c_str(), std::move(Run));
  B->Unit(benchmark::kMillisecond);
  if (CostsSeconds)
    B->Iterations(3);
  else
    B->MinTime(0.2);
}

std::vector<TRatio> RegisterAll() {
  std::vector<TRatio> Ratios;
  for (const int Count : ShapeCounts) {
    const std::string N = std::to_string(Count);
    for (const TView View : {TView::Origin, TView::Centre}) {
      const std::string Suffix = std::string("repaint_") + NameOf(View) + "_" + N;
      Register("tree_" + Suffix, [=](benchmark::State& S) { TreeRepaint(S, Count, View); });
      Register("qgraphicsscene_" + Suffix, [=](benchmark::State& S) { SceneRepaint(S, Count, View); });
      Register("floor_" + Suffix, [=](benchmark::State& S) { FloorRepaint(S, Count, View); });
      Ratios.push_back(
          {"tree_" + Suffix + "_vs_qgraphicsscene", "tree_" + Suffix, "qgraphicsscene_" + Suffix});
      Ratios.push_back({"tree_" + Suffix + "_vs_floor", "tree_" + Suffix, "floor_" + Suffix});
    }
    Register("tree_scroll_step_" + N, [=](benchmark::State& S) { TreeScroll(S, Count); });
    Register("qgraphicsscene_scroll_step_" + N, [=](benchmark::State& S) { SceneScroll(S, Count); });
    Ratios.push_back({"tree_scroll_step_" + N + "_vs_qgraphicsscene", "tree_scroll_step_" + N,
                      "qgraphicsscene_scroll_step_" + N});
    Register(
        "tree_map_" + N, [=](benchmark::State& S) { TreeMap(S, Count); }, Count >= 400000);
    Register(
        "qgraphicsscene_map_" + N, [=](benchmark::State& S) { SceneMap(S, Count); }, Count >= 400000);
    Ratios.push_back({"tree_map_" + N + "_vs_qgraphicsscene", "tree_map_" + N, "qgraphicsscene_map_" + N});
    Register("tree_hittest_" + N, [=](benchmark::State& S) { TreeHitTest(S, Count); });
    Register("qgraphicsscene_hittest_" + N, [=](benchmark::State& S) { SceneHitTest(S, Count); });
    Ratios.push_back(
        {"tree_hittest_" + N + "_vs_qgraphicsscene", "tree_hittest_" + N, "qgraphicsscene_hittest_" + N});
    Register("tree_select_rectangle_" + N, [=](benchmark::State& S) { TreeSelectRectangle(S, Count); });
    Register("qgraphicsscene_select_rectangle_" + N,
             [=](benchmark::State& S) { SceneSelectRectangle(S, Count); });
    Ratios.push_back({"tree_select_rectangle_" + N + "_vs_qgraphicsscene", "tree_select_rectangle_" + N,
                      "qgraphicsscene_select_rectangle_" + N});
  }
  return Ratios;
}

}  // namespace
}  // namespace kiv::bench

int main(int argc, char** argv) { return kiv::bench::RunQtBenchmarks(argc, argv, kiv::bench::RegisterAll); }
