// kivtree's SVG (the library's streaming SVG device) of a whole 68 000-line
// outline, expanded, written into memory beside QSvgGenerator driven by
// QGraphicsScene::render of the same items (shapes with pen and brush,
// pictures as pixmaps, simple texts in the same fonts, connection lines) at
// the same size.
// Ends with "ratio NAME = VALUE".
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "KivTreeVector.h"
#include "QtBenchMain.h"
#include "TreeBenchPeer.h"
#include "kiv/tree/Tree.h"
#include "kiv/tree/files/DiagramFileReader.h"
#include "random/ListingOutline.h"

namespace kiv::bench {
namespace {

constexpr int Lines = 68000;
constexpr std::uint32_t Seed = 2026;

// The outline loaded and expanded as kivtree render --expand does, measured
// at 100 %, and the same items as a scene.
struct TOutlineDiagram {
  TOutlineDiagram() : Tree(new TTree(&Owner)) {
    Tree->SetBounds(0, 0, 1280, 800);
    QTemporaryDir Dir;
    const QString File = Dir.filePath(QStringLiteral("listing.txt"));
    QFile Out(File);
    if (!Out.open(QIODevice::WriteOnly) || Out.write(ListingOutline(Lines, Seed).Text) < 0)
      throw std::runtime_error("cannot write the outline");
    Out.close();
    LoadDiagramFile(*Tree, File);
    Tree->FullExpandCollapse(true);
    Picture = kivtree::MeasureWholePicture(*Tree, 100);
    Scene = BuildStandardItemScene(ShapeRecords(*Tree), LineRecords(*Tree));
  }
  TComponent Owner{nullptr};
  TTree* Tree;
  kivtree::TWholePicture Picture;
  std::unique_ptr<QGraphicsScene> Scene;
};

// What one document holds, counted after the timed loop: the two must hold
// as many texts and placed pictures for the comparison to be fair. Ours
// writes each distinct picture once ("images") and places it by reference
// ("uses"); Qt's generator writes an image for every placing.
void CountDocument(benchmark::State& State, const QByteArray& Document) {
  State.counters["bytes"] = double(Document.size());
  State.counters["texts"] = double(Document.count("<text "));
  State.counters["images"] = double(Document.count("<image "));
  State.counters["uses"] = double(Document.count("<use "));
}

TOutlineDiagram& Diagram() {
  static TOutlineDiagram D;
  return D;
}

void KivTreeSvg(benchmark::State& State) {
  TOutlineDiagram& D = Diagram();
  QBuffer Buffer;
  for (auto _ : State) {
    Buffer.setData(QByteArray());
    Buffer.open(QIODevice::WriteOnly);
    const QString Error = kivtree::WriteSvgPicture(*D.Tree, D.Picture, Buffer, QStringLiteral("listing"));
    if (!Error.isEmpty()) State.SkipWithError(Error.toStdString().c_str());
    Buffer.close();
  }
  CountDocument(State, Buffer.data());
}

void SceneSvg(benchmark::State& State) {
  TOutlineDiagram& D = Diagram();
  const QSize Size(int(D.Picture.Width), int(D.Picture.Height));
  QBuffer Buffer;
  for (auto _ : State) {
    Buffer.setData(QByteArray());
    Buffer.open(QIODevice::WriteOnly);
    QSvgGenerator Generator;
    Generator.setOutputDevice(&Buffer);
    Generator.setSize(Size);
    Generator.setViewBox(QRect(QPoint(0, 0), Size));
    Generator.setTitle(QStringLiteral("listing"));
    {
      QPainter Painter(&Generator);
      D.Scene->render(&Painter, QRectF(QPointF(0, 0), QSizeF(Size)), D.Scene->sceneRect(),
                      Qt::KeepAspectRatio);
    }
    Buffer.close();
  }
  CountDocument(State, Buffer.data());
}

}  // namespace
}  // namespace kiv::bench

int main(int argc, char** argv) {
  return kiv::bench::RunQtBenchmarks(argc, argv, [] {
    using namespace kiv::bench;
    benchmark::RegisterBenchmark("svg_write_68000", KivTreeSvg)->Unit(benchmark::kMillisecond)->Iterations(2);
    benchmark::RegisterBenchmark("svg_qgraphicsscene_68000", SceneSvg)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(2);
    return std::vector<TRatio>{
        {"svg_write_68000_vs_qgraphicsscene", "svg_write_68000", "svg_qgraphicsscene_68000"}};
  });
}
