// The tree filled with the demo's random diagram: resident memory per shape
// while building it, at 400 000 and 4 000 000 shapes, beside a QGraphicsScene
// of the same shapes; the time the fill takes at 4 000 000 (no peer: a scene
// is built from shapes already drawn, and indexes them as it goes); writing
// and reading 400 000 shapes as a diagram file, beside QJsonDocument writing
// and parsing the same shapes as JSON (and, for reading, building the scene
// from them): what a Qt developer would write. Ends with "ratio NAME = VALUE"
// lines (ours / peer).
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <fstream>
#include <memory>
#include <string>

#include "QtBenchMain.h"
#include "TreeBenchPeer.h"
#include "kiv/tree/Tree.h"
#include "kiv/tree/files/TreeFile.h"
#include "platform/KivRandom.h"
#include "random/RandomTree.h"

namespace kiv::bench {
namespace {

// The diagram written and read, and the smaller memory case.
constexpr int ShapeCount = 400000;
// The demo's largest diagram: memory and the fill's time.
constexpr int LargeShapeCount = 4000000;
constexpr int ViewWidth = 1280, ViewHeight = 800;
constexpr std::uint64_t Seed = 20240601;

// Resident set size of this process, in bytes.
double ResidentBytes() {
  std::ifstream Statm("/proc/self/statm");
  long Size = 0, Resident = 0;
  Statm >> Size >> Resident;
  return double(Resident) * double(sysconf(_SC_PAGESIZE));
}

// The resident size once the heap has handed its free pages back, so that a
// structure built next cannot grow into memory an earlier one left behind.
double SettledResidentBytes() {
  malloc_trim(0);
  return ResidentBytes();
}

std::unique_ptr<TTree> RandomTree(TComponent& Owner, int Count = ShapeCount) {
  auto Tree = std::make_unique<TTree>(&Owner);
  Tree->SetBounds(0, 0, ViewWidth, ViewHeight);
  RandSeed(Seed);
  FillRandomTree(*Tree, Count);
  return Tree;
}

QString TempFile(const char* Name) { return QDir::temp().filePath(QString::fromLatin1(Name)); }

QJsonDocument ToJson(const std::vector<TShapeRecord>& Records) {
  QJsonArray Shapes;
  for (const TShapeRecord& R : Records)
    Shapes.append(QJsonObject{{"x", R.Rect.x()},
                              {"y", R.Rect.y()},
                              {"width", R.Rect.width()},
                              {"height", R.Rect.height()},
                              {"outline", int(R.Outline)},
                              {"fill", qint64(R.Fill.rgba())},
                              {"textColor", qint64(R.TextColor.rgba())},
                              {"fontSize", R.Font.pointSizeF()},
                              {"text", R.Text}});
  return QJsonDocument(Shapes);
}

std::vector<TShapeRecord> FromJson(const QJsonDocument& Document) {
  std::vector<TShapeRecord> Records;
  const QJsonArray Shapes = Document.array();
  Records.reserve(std::size_t(Shapes.size()));
  for (const QJsonValue& Value : Shapes) {
    const QJsonObject O = Value.toObject();
    TShapeRecord R;
    R.Rect = QRectF(O["x"].toDouble(), O["y"].toDouble(), O["width"].toDouble(), O["height"].toDouble());
    R.Outline = TShapeRecord::TOutline(O["outline"].toInt());
    R.Fill = QColor::fromRgba(QRgb(O["fill"].toInteger()));
    R.TextColor = QColor::fromRgba(QRgb(O["textColor"].toInteger()));
    R.Font.setPointSizeF(O["fontSize"].toDouble());
    R.Text = O["text"].toString();
    Records.push_back(std::move(R));
  }
  return Records;
}

// The diagram written once, in both formats, for the reading benchmarks.
struct TFiles {
  TFiles() {
    TComponent Owner(nullptr);
    std::unique_ptr<TTree> Tree = RandomTree(Owner);
    SaveTreeToFile(*Tree, Diagram);
    QFile Out(Json);
    Out.open(QIODevice::WriteOnly);
    Out.write(ToJson(ShapeRecords(*Tree)).toJson(QJsonDocument::Compact));
  }
  QString Diagram = TempFile("kiv_bench_tree.kivform");
  QString Json = TempFile("kiv_bench_tree.json");
};

const TFiles& Files() {
  static const TFiles Written;
  return Written;
}

void TreeMemory(benchmark::State& State, int Count) {
  for (auto _ : State) {
    TComponent Owner(nullptr);
    auto Empty = std::make_unique<TTree>(&Owner);
    const double Before = SettledResidentBytes();
    RandSeed(Seed);
    FillRandomTree(*Empty, Count);
    State.counters["bytes_per_shape"] = (ResidentBytes() - Before) / Count;
  }
}

void SceneMemory(benchmark::State& State, int Count) {
  TComponent Owner(nullptr);
  std::unique_ptr<TTree> Tree = RandomTree(Owner, Count);
  const std::vector<TShapeRecord> Records = ShapeRecords(*Tree);
  Tree.reset();
  for (auto _ : State) {
    const double Before = SettledResidentBytes();
    // Left to the end of the process: a scene takes its items out one at a
    // time, each time going through the list of all the others, which at
    // millions of items takes hours.
    const QGraphicsScene* Scene = BuildScene(Records).release();
    benchmark::DoNotOptimize(Scene);
    State.counters["bytes_per_shape"] = (ResidentBytes() - Before) / Count;
  }
}

// The fill alone: making the tree and destroying it are not timed.
void RandomFill(benchmark::State& State, int Count) {
  for (auto _ : State) {
    State.PauseTiming();
    TComponent Owner(nullptr);
    auto Tree = std::make_unique<TTree>(&Owner);
    Tree->SetBounds(0, 0, ViewWidth, ViewHeight);
    RandSeed(Seed);
    State.ResumeTiming();
    FillRandomTree(*Tree, Count);
    State.PauseTiming();
    Tree.reset();
    State.ResumeTiming();
  }
}

void TreeWrite(benchmark::State& State) {
  TComponent Owner(nullptr);
  std::unique_ptr<TTree> Tree = RandomTree(Owner);
  for (auto _ : State) SaveTreeToFile(*Tree, TempFile("kiv_bench_write.kivform"));
}

void JsonWrite(benchmark::State& State) {
  TComponent Owner(nullptr);
  std::unique_ptr<TTree> Tree = RandomTree(Owner);
  const std::vector<TShapeRecord> Records = ShapeRecords(*Tree);
  for (auto _ : State) {
    QSaveFile Out(TempFile("kiv_bench_write.json"));
    Out.open(QIODevice::WriteOnly);
    Out.write(ToJson(Records).toJson(QJsonDocument::Compact));
    Out.commit();
  }
}

void TreeRead(benchmark::State& State) {
  const TFiles& Written = Files();
  for (auto _ : State) {
    TComponent Owner(nullptr);
    TTree Tree(&Owner);
    LoadTreeFromFile(Tree, Written.Diagram);
    benchmark::DoNotOptimize(Tree.Shapes().Count());
  }
}

void JsonRead(benchmark::State& State) {
  const TFiles& Written = Files();
  for (auto _ : State) {
    QFile In(Written.Json);
    In.open(QIODevice::ReadOnly);
    std::unique_ptr<QGraphicsScene> Scene = BuildScene(FromJson(QJsonDocument::fromJson(In.readAll())));
    benchmark::DoNotOptimize(Scene.get());
  }
}

template <class... TArgs>
void Register(const std::string& Name, void (*Run)(benchmark::State&, TArgs...), TArgs... Args) {
  benchmark::RegisterBenchmark(Name.c_str(), Run, Args...)->Unit(benchmark::kMillisecond)->Iterations(1);
}

// Memory per shape at Count shapes, ours and the scene's.
TRatio RegisterMemory(int Count) {
  const std::string N = std::to_string(Count);
  Register("tree_memory_" + N, TreeMemory, Count);
  Register("qgraphicsscene_memory_" + N, SceneMemory, Count);
  return {"tree_memory_per_shape_" + N + "_vs_qgraphicsscene", "tree_memory_" + N,
          "qgraphicsscene_memory_" + N, "bytes_per_shape"};
}

std::vector<TRatio> RegisterAll() {
  const std::string N = std::to_string(ShapeCount);
  const TRatio Memory = RegisterMemory(ShapeCount);
  Register("tree_file_write_" + N, TreeWrite);
  Register("qjson_file_write_" + N, JsonWrite);
  Register("tree_file_read_" + N, TreeRead);
  Register("qjson_scene_file_read_" + N, JsonRead);
  Register("random_fill_" + std::to_string(LargeShapeCount), RandomFill, LargeShapeCount);
  // Last: the scenes measured stay in memory until the end.
  const TRatio LargeMemory = RegisterMemory(LargeShapeCount);
  return {Memory,
          LargeMemory,
          {"tree_file_write_" + N + "_vs_qjson", "tree_file_write_" + N, "qjson_file_write_" + N},
          {"tree_file_read_" + N + "_vs_qjson_scene", "tree_file_read_" + N, "qjson_scene_file_read_" + N}};
}

}  // namespace
}  // namespace kiv::bench

int main(int argc, char** argv) { return kiv::bench::RunQtBenchmarks(argc, argv, kiv::bench::RegisterAll); }
