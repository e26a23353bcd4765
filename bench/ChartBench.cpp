// The navigator's chart: a 300 x 240 chart with everything hidden, a map of
// 819 x 1024 stretched over it and a rectangle tool as its frame. Measures a
// full repaint and one step of dragging the frame (the move, then the
// repaint), beside a QGraphicsScene holding the same picture and frame and a
// raw QPainter floor that draws just those two. Ends with the ratio lines.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QPen>

#include "QtBenchMain.h"
#include "kiv/chart/host/Chart.h"
#include "kiv/panel/control/BackImage.h"
#include "kiv/tools/rectangle/RectangleTool.h"

namespace kiv {
namespace {

// One size is shared by the chart bounds, the scene rect and every target image, so all three
// benchmarks paint the same area.
constexpr int ChartWidth = 300, ChartHeight = 240;
// A rectangle at x 40, y 30, 100 × 80, so its right edge is 140 and its bottom is 110. It places
// both the tool frame and the scene's frame.
constexpr QRectF FrameRect(40, 30, 100, 80);

// A map with some detail, so that stretching it costs what a real one does.
QImage Map() {
  // The map is larger than the chart, so stretching scales it down: 300/819 ≈ 0.37 across and
  // 240/1024 ≈ 0.23 down.
  QImage Image(819, 1024, QImage::Format_ARGB32_Premultiplied);
  Image.fill(Qt::white);
  QPainter P(&Image);
  // Tiles every 24 × 16 pixels, each 18 × 10, with a hue of (X + Y) mod 360. For X 24 and Y 16
  // that hue is 40.
  for (int Y = 0; Y < Image.height(); Y += 16)
    for (int X = 0; X < Image.width(); X += 24)
      P.fillRect(X + 2, Y + 2, 18, 10, QColor::fromHsv((X + Y) % 360, 120, 230));
  return Image;
}

QImage Target() {
  QImage Image(ChartWidth, ChartHeight, QImage::Format_ARGB32_Premultiplied);
  Image.fill(Qt::white);
  return Image;
}

struct TNavigatorChart {
  TNavigatorChart() {
    Chart.SetBounds(0, 0, ChartWidth, ChartHeight);
    Chart.SetView3D(false);
    Chart.Axes().Hide();
    Chart.Walls().Hide();
    Chart.Title().SetVisible(false);
    Chart.BackImage().SetImage(Map());
    Chart.BackImage().SetMode(pbmStretch);
    Frame = new TRectangleTool(&Chart);
    Chart.Tools().Add(Frame);
    Frame->Selected().Hover().SetVisible(false);
    // A red pen two pixels wide, as the peer and the floor use.
    Frame->Shape().Pen().SetColor(0xFFFF0000);
    Frame->Shape().Pen().SetWidth(2);
    Frame->Shape().Brush().SetStyle(TBrushKind::None);
    // Paired with the peer's and the floor's opacity of 0.8.
    Frame->Shape().SetTransparency(20);
    // FrameRect's edges, giving 40, 30, 140 and 110.
    Frame->SetBounds(TRectF{float(FrameRect.left()), float(FrameRect.top()), float(FrameRect.right()),
                            float(FrameRect.bottom())});
  }
  void Draw(QPainter& Painter) { Chart.Draw(&Painter, TRectF{0, 0, ChartWidth, ChartHeight}); }

  TChart Chart;
  TRectangleTool* Frame = nullptr;
};

struct TScenePeer {
  TScenePeer() {
    Scene.setSceneRect(0, 0, ChartWidth, ChartHeight);
    const QImage Picture = Map();
    auto* Pixmap = Scene.addPixmap(QPixmap::fromImage(Picture));
    // The scale maps the whole picture onto the scene rect (300/819 across, 240/1024 down). Smooth
    // transformation matches the chart's stretched back image and the floor's
    // SmoothPixmapTransform.
    Pixmap->setTransformationMode(Qt::SmoothTransformation);
    Pixmap->setTransform(
        QTransform::fromScale(double(ChartWidth) / Picture.width(), double(ChartHeight) / Picture.height()));
    QPen Pen(QColor(255, 0, 0), 2);
    // The rect starts at the origin and is placed by setPos, so a drag step moves it with setPos
    // alone.
    Frame = Scene.addRect(QRectF(0, 0, FrameRect.width(), FrameRect.height()), Pen);
    Frame->setPos(FrameRect.topLeft());
    Frame->setOpacity(0.8);
  }
  void Draw(QPainter& Painter) {
    // render does not clear the target, so the background is filled first on every draw.
    Painter.fillRect(QRect(0, 0, ChartWidth, ChartHeight), QColor(0xF0, 0xF0, 0xF0));
    Scene.render(&Painter, QRectF(0, 0, ChartWidth, ChartHeight), Scene.sceneRect());
  }

  QGraphicsScene Scene;
  QGraphicsRectItem* Frame = nullptr;
};

void BM_ChartRepaint(benchmark::State& State) {
  TNavigatorChart Navigator;
  QImage Image = Target();
  QPainter Painter(&Image);
  for (auto _ : State) {
    Navigator.Draw(Painter);
    // Makes the writes into the image count as observable, so the repaint is not optimised away.
    benchmark::ClobberMemory();
  }
}

void BM_SceneRepaint(benchmark::State& State) {
  TScenePeer Peer;
  QImage Image = Target();
  QPainter Painter(&Image);
  Painter.setRenderHint(QPainter::Antialiasing);
  for (auto _ : State) {
    Peer.Draw(Painter);
    benchmark::ClobberMemory();
  }
}

// The cheapest way to draw the same picture and frame with plain painter calls, stretching the map
// on every iteration.
void BM_FloorRepaint(benchmark::State& State) {
  const QImage Picture = Map();
  QImage Image = Target();
  QPainter Painter(&Image);
  Painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  const QPen Pen(QColor(255, 0, 0), 2);
  for (auto _ : State) {
    Painter.fillRect(QRect(0, 0, ChartWidth, ChartHeight), QColor(0xF0, 0xF0, 0xF0));
    Painter.drawImage(QRectF(0, 0, ChartWidth, ChartHeight), Picture);
    Painter.setOpacity(0.8);
    Painter.setPen(Pen);
    Painter.setBrush(Qt::NoBrush);
    Painter.drawRect(FrameRect);
    // Opacity returns to 1, so the next iteration's background and map are drawn opaque.
    Painter.setOpacity(1);
    benchmark::ClobberMemory();
  }
}

// One drag step: the frame follows the mouse by a pixel, then the chart repaints.
void BM_ChartDragStep(benchmark::State& State) {
  TNavigatorChart Navigator;
  QImage Image = Target();
  QPainter Painter(&Image);
  // The frame's centre is (90, 70), so the press lands inside the frame.
  const int X = int(FrameRect.center().x()), Y = int(FrameRect.center().y());
  // The button is pressed once before the loop, so every timed step is a move of an ongoing drag.
  Navigator.Frame->HandleMouse(tmkDown, mbLeft, {}, X, Y);
  int Step = 0;
  for (auto _ : State) {
    // Step alternates 1, 0, 1, 0, so the frame moves a pixel right and back, and stays in place
    // however many iterations run.
    Step = 1 - Step;
    Navigator.Frame->HandleMouse(tmkMove, mbLeft, {}, X + Step, Y);
    Navigator.Draw(Painter);
    benchmark::ClobberMemory();
  }
}

void BM_SceneDragStep(benchmark::State& State) {
  TScenePeer Peer;
  QImage Image = Target();
  QPainter Painter(&Image);
  Painter.setRenderHint(QPainter::Antialiasing);
  int Step = 0;
  for (auto _ : State) {
    Step = 1 - Step;
    // The same alternation, applied through setPos from the frame's starting corner.
    Peer.Frame->setPos(FrameRect.topLeft() + QPointF(Step, 0));
    Peer.Draw(Painter);
    benchmark::ClobberMemory();
  }
}

BENCHMARK(BM_ChartRepaint)->Name("chart_repaint")->MinTime(0.2);
BENCHMARK(BM_SceneRepaint)->Name("chart_scene_repaint")->MinTime(0.2);
BENCHMARK(BM_FloorRepaint)->Name("chart_floor_repaint")->MinTime(0.2);
BENCHMARK(BM_ChartDragStep)->Name("chart_drag_step")->MinTime(0.2);
BENCHMARK(BM_SceneDragStep)->Name("chart_scene_drag_step")->MinTime(0.2);

}  // namespace
}  // namespace kiv

int main(int argc, char** argv) {
  // Each ratio divides the chart's time by its peer's. Against the floor, it shows what the chart
  // costs beyond drawing the picture and the frame.
  return kiv::bench::RunQtBenchmarks(argc, argv, [] {
    return std::vector<kiv::bench::TRatio>{
        {"chart_repaint_vs_scene", "chart_repaint", "chart_scene_repaint"},
        {"chart_repaint_vs_floor", "chart_repaint", "chart_floor_repaint"},
        {"chart_drag_step_vs_scene", "chart_drag_step", "chart_scene_drag_step"}};
  });
}
