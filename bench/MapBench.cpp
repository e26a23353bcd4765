// The navigator's map on the demo's random diagram: rendering it at each
// quality beside QGraphicsScene::render of the same shapes into an image of
// the same size; the live map's update after one shape moved beside a full
// render of the map, at 400 000 shapes; and the demo window from
// construction to its first frame with the map (4000, 400 000 and 4 000 000
// shapes, the largest against ten times the 400 000), then one wheel step of
// its tree and one step of a drag of the map's frame at 4 000 000 shapes,
// each until the tree has repainted.
// Ends with "ratio NAME = VALUE".
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FormTreeNavigator.h"
#include "QtBenchMain.h"
#include "RepaintedSteps.h"
#include "TreeBenchPeer.h"
#include "kiv/navigator/TreeNavigator.h"
#include "kiv/tools/rectangle/RectangleTool.h"
#include "kiv/tree/Tree.h"
#include "kiv/tree/node/TreeNodeShape.h"
#include "platform/KivRandom.h"
#include "random/RandomTree.h"
#include "tree/paint/TreePaintIndex.h"

namespace kiv::bench {
namespace {

constexpr std::uint64_t Seed = 20240601;
const TNavigatorQuality Qualities[] = {nqLow, nqNormal, nqHigh, nqHighest};
const char* NameOf(TNavigatorQuality Q) {
  switch (Q) {
    case nqLow:
      return "low";
    case nqHigh:
      return "high";
    case nqHighest:
      return "highest";
    case nqNormal:
      break;
  }
  return "normal";
}

// The demo's 4000-shape diagram with a bound navigator and the same shapes
// as a scene.
struct TMapDiagram {
  TMapDiagram() : Tree(new TTree(&Owner)), Navigator(new TTreeNavigator(&Owner)) {
    Tree->SetBounds(0, 0, 1280, 800);
    Tree->SetBufferedDisplay(false);
    RandSeed(Seed);
    FillRandomTree(*Tree);
    Tree->KivCreateBitmap(0, TRectF{0, 0, 1280, 800});
    Records = ShapeRecords(*Tree);
    Scene = BuildScene(Records);
    Navigator->SetBounds(0, 0, 400, 500);
    Navigator->SetTree(Tree);
  }
  TComponent Owner{nullptr};
  TTree* Tree;
  TTreeNavigator* Navigator;
  std::vector<TShapeRecord> Records;
  std::unique_ptr<QGraphicsScene> Scene;
};

TMapDiagram& Diagram() {
  static TMapDiagram D;
  return D;
}

void NavigatorMap(benchmark::State& State, TNavigatorQuality Quality) {
  TMapDiagram& D = Diagram();
  D.Navigator->SetQuality(Quality);
  for (auto _ : State) {
    D.Navigator->RefreshTreeMap();
    benchmark::ClobberMemory();
  }
}

void SceneMap(benchmark::State& State, TNavigatorQuality Quality) {
  TMapDiagram& D = Diagram();
  const TKivSize Size = D.Navigator->TotalSize();
  const QSize Map = MapSize(Size.Width, Size.Height, Quality);
  for (auto _ : State) {
    QImage Image(Map, QImage::Format_ARGB32_Premultiplied);
    Image.fill(Qt::white);
    QPainter Painter(&Image);
    Painter.setRenderHint(QPainter::Antialiasing);
    D.Scene->render(&Painter, QRectF(QPointF(0, 0), QSizeF(Map)), QRectF(0, 0, Size.Width, Size.Height),
                    Qt::IgnoreAspectRatio);
    benchmark::ClobberMemory();
  }
}

// 400 000 shapes with a live map, at normal quality.
struct TLiveDiagram {
  static constexpr int Count = 400000;
  TLiveDiagram() : Tree(new TTree(&Owner)), Navigator(new TTreeNavigator(&Owner)) {
    Tree->SetBounds(0, 0, 1280, 800);
    Tree->SetBufferedDisplay(false);
    RandSeed(Seed);
    FillRandomTree(*Tree, Count);
    Tree->KivCreateBitmap(0, TRectF{0, 0, 1280, 800});
    Navigator->SetBounds(0, 0, 400, 500);
    Navigator->SetTree(Tree);
    Navigator->SetAutoRefresh(true);
  }
  TComponent Owner{nullptr};
  TTree* Tree;
  TTreeNavigator* Navigator;
};

// Kept to the process's end: tearing 400 000 shapes down one by one is not
// what is measured here, and would outlast the benchmarks.
TLiveDiagram& LiveDiagram() {
  static TLiveDiagram& D = *new TLiveDiagram;
  return D;
}

// One shape moves back and forth; the map redraws the area it left and the
// one it entered. With TreeLayoutTimed false, the tree's own layout of the
// move (which its next paint would do anyway) is left out of the time, so
// that what remains is the navigator's own work.
void LiveMapUpdate(benchmark::State& State, bool TreeLayoutTimed) {
  TLiveDiagram& D = LiveDiagram();
  TTreeNodeShape* Moved = D.Tree->Shapes().GetShape(TLiveDiagram::Count / 2);
  int Step = 40;
  for (auto _ : State) {
    Moved->SetLeft(Moved->X0() + Step);
    Step = -Step;
    if (!TreeLayoutTimed) {
      State.PauseTiming();
      D.Tree->PaintIndex().Update();
      State.ResumeTiming();
    }
    D.Navigator->UpdateMap();
    benchmark::ClobberMemory();
  }
}

void LiveMapFullRender(benchmark::State& State) {
  TLiveDiagram& D = LiveDiagram();
  for (auto _ : State) {
    D.Navigator->RefreshTreeMap();
    benchmark::ClobberMemory();
  }
}

// From an empty window to the first frame with its map on screen.
void DemoFirstFrame(benchmark::State& State, int Count) {
  for (auto _ : State) {
    RandSeed(Seed);
    auto Form = std::make_unique<TFormTreeNavigator>(Count);
    Form->Widget()->resize(1280, 800);
    Form->Widget()->show();
    for (int Pass = 0; Pass < 50 && Form->Navigator().BackImage().IsEmpty(); ++Pass) {
      Form->Widget()->grab();
      QApplication::processEvents();
    }
    Form->Widget()->grab();
    benchmark::ClobberMemory();
    // Closing the demo is not part of its first frame.
    State.PauseTiming();
    Form.reset();
    State.ResumeTiming();
  }
}

// The demo window of the running step benchmark, shown with its map; made
// once for all of them and freed before the application goes.
std::unique_ptr<TFormTreeNavigator> StepForm;

TFormTreeNavigator& ShownDemo(int Count) {
  if (StepForm) return *StepForm;
  RandSeed(Seed);
  StepForm = std::make_unique<TFormTreeNavigator>(Count);
  StepForm->Widget()->resize(1280, 800);
  StepForm->Widget()->show();
  for (int Pass = 0; Pass < 50 && StepForm->Navigator().BackImage().IsEmpty(); ++Pass) {
    StepForm->Widget()->grab();
    QApplication::processEvents();
  }
  return *StepForm;
}

void DemoWheelStep(benchmark::State& State, int Count) {
  TFormTreeNavigator& Form = ShownDemo(Count);
  QWidget* Tree = Form.Tree1().Widget();
  const QPointF At(Tree->width() / 2.0, Tree->height() / 2.0);
  RunRepaintedSteps(State, Form.Tree1().Widget(), [&](int Direction) {
    QWheelEvent Wheel(At, Tree->mapToGlobal(At), QPoint(), QPoint(0, -120 * Direction), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(Tree, &Wheel);
  });
}

void SendMouse(QWidget* Widget, QEvent::Type Type, QPointF At, Qt::MouseButtons Buttons) {
  QMouseEvent Event(Type, At, Widget->mapToGlobal(At), Qt::LeftButton, Buttons, Qt::NoModifier);
  QApplication::sendEvent(Widget, &Event);
}

void DemoFrameDragStep(benchmark::State& State, int Count) {
  TFormTreeNavigator& Form = ShownDemo(Count);
  QWidget* Map = Form.Navigator().Widget();
  const TRectangleTool& Frame = Form.Navigator().Selector();
  const QPointF From(Frame.Left() + Frame.Width() / 2.0, Frame.Top() + Frame.Height() / 2.0);
  SendMouse(Map, QEvent::MouseButtonPress, From, Qt::LeftButton);
  // Two map pixels down and back: at this size each moves the view by more
  // than its height.
  RunRepaintedSteps(State, Form.Tree1().Widget(), [&](int Direction) {
    SendMouse(Map, QEvent::MouseMove, From + QPointF(0, Direction > 0 ? 2 : 0), Qt::LeftButton);
  });
  SendMouse(Map, QEvent::MouseButtonRelease, From, Qt::NoButton);
}

}  // namespace
}  // namespace kiv::bench

int main(int argc, char** argv) {
  return kiv::bench::RunQtBenchmarks(
      argc, argv,
      [] {
        using namespace kiv::bench;
        std::vector<TRatio> Ratios;
        for (kiv::TNavigatorQuality Q : Qualities) {
          const std::string Name = NameOf(Q);
          benchmark::RegisterBenchmark(("map_navigator_" + Name).c_str(), NavigatorMap, Q)
              ->Unit(benchmark::kMillisecond);
          benchmark::RegisterBenchmark(("map_scene_" + Name).c_str(), SceneMap, Q)
              ->Unit(benchmark::kMillisecond);
          Ratios.push_back({"map_" + Name + "_vs_scene", "map_navigator_" + Name, "map_scene_" + Name});
        }
        benchmark::RegisterBenchmark("map_live_update_400000", LiveMapUpdate, true)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("map_live_redraw_400000", LiveMapUpdate, false)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("map_live_full_400000", LiveMapFullRender)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3);
        Ratios.push_back(
            {"map_live_update_vs_full_400000", "map_live_update_400000", "map_live_full_400000"});
        Ratios.push_back(
            {"map_live_redraw_vs_full_400000", "map_live_redraw_400000", "map_live_full_400000"});
        for (int Count : {4000, 400000, 4000000})
          benchmark::RegisterBenchmark(("demo_first_frame_" + std::to_string(Count)).c_str(), DemoFirstFrame,
                                       Count)
              ->Unit(benchmark::kMillisecond)
              ->Iterations(Count > 4000 ? 1 : 3);
        benchmark::RegisterBenchmark("demo_wheel_step_4000000", DemoWheelStep, 4000000)
            ->Unit(benchmark::kMillisecond)
            ->MinTime(0.5);
        benchmark::RegisterBenchmark("demo_frame_drag_step_4000000", DemoFrameDragStep, 4000000)
            ->Unit(benchmark::kMillisecond)
            ->MinTime(0.5);
        // What size costs: ten times the shapes against ten times the time.
        Ratios.push_back({"demo_first_frame_4000000_vs_10x_400000",
                          "demo_first_frame_4000000",
                          "demo_first_frame_400000",
                          {},
                          10});
        return Ratios;
      },
      [] { kiv::bench::StepForm.reset(); });
}
