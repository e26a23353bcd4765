// The cost of a panel's empty drawing pass and of a buffered repaint at
// 1280 × 800, beside a raw QPainter drawImage of an image of that size (what
// a buffered repaint should come close to). Ends with
// "ratio panel_buffered_repaint_vs_blit = X.XX".
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <string>

#include "QtBenchMain.h"
#include "kiv/panel/control/KivPanelExtended.h"

namespace kiv {
namespace {

constexpr int ImageWidth = 1280, ImageHeight = 800;

class TBenchPanel : public TCustomKivPanelExtended {
 public:
  TBenchPanel() : TCustomKivPanelExtended(nullptr) { SetBounds(0, 0, ImageWidth, ImageHeight); }
  // A paint as the widget would run it, onto Target.
  void PaintOnto(QPainter& Target) { Paint(Target, QRectF(0, 0, ImageWidth, ImageHeight)); }
};

QImage Target() {
  QImage Image(ImageWidth, ImageHeight, QImage::Format_ARGB32_Premultiplied);
  Image.fill(Qt::white);
  return Image;
}

void BM_EmptyPass(benchmark::State& State) {
  TBenchPanel Panel;
  QImage Image = Target();
  QPainter Painter(&Image);
  for (auto _ : State) {
    Panel.Draw(&Painter, TRectF{0, 0, ImageWidth, ImageHeight});
    benchmark::ClobberMemory();
  }
}

void BM_BufferedRepaint(benchmark::State& State) {
  TBenchPanel Panel;
  Panel.SetBufferedDisplay(true);
  QImage Image = Target();
  QPainter Painter(&Image);
  Panel.PaintOnto(Painter);  // fills the buffer
  for (auto _ : State) {
    Panel.PaintOnto(Painter);
    benchmark::ClobberMemory();
  }
}

void BM_Blit(benchmark::State& State) {
  const QImage Source = Target();
  QImage Image = Target();
  QPainter Painter(&Image);
  for (auto _ : State) {
    Painter.drawImage(QPoint(0, 0), Source);
    benchmark::ClobberMemory();
  }
}

BENCHMARK(BM_EmptyPass)->Name("panel_empty_pass")->MinTime(0.2);
BENCHMARK(BM_BufferedRepaint)->Name("panel_buffered_repaint")->MinTime(0.2);
BENCHMARK(BM_Blit)->Name("qpainter_blit")->MinTime(0.2);

}  // namespace
}  // namespace kiv

int main(int argc, char** argv) {
  return kiv::bench::RunQtBenchmarks(argc, argv, [] {
    return std::vector<kiv::bench::TRatio>{
        {"panel_buffered_repaint_vs_blit", "panel_buffered_repaint", "qpainter_blit"}};
  });
}
