// The random diagram's 819 x 1024 map, drawn with and without the level of
// detail: the same picture to the eye once shrunk to the size the navigator
// shows it at, while small shapes, texts and connections took the cheap path.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cstdlib>

#include "canvas/record/PaintRecorder.h"
#include "canvas/record/StripPainter.h"
#include "kiv/canvas/contract/Canvas3D.h"
#include "kiv/canvas/contract/KivTransform.h"
#include "kiv/tree/Tree.h"
#include "platform/KivRandom.h"
#include "random/RandomTree.h"
#include "tree/paint/TreePaintIndex.h"

namespace kiv::test {
namespace {

constexpr int MapWidth = 819, MapHeight = 1024;
// The navigator shows the map at about a quarter of its size each way.
constexpr int ShownWidth = MapWidth / 4, ShownHeight = MapHeight / 4;
// Mean absolute difference per colour channel (0..255) of the shown maps.
// The map's own ink (its difference from a blank map) is about 24 levels;
// 1.5 levels is about 6 % of that and 0.6 % of the range, below what the
// eye tells apart on a picture this busy. The simplified 40 000-shape map
// measures about 1.1, while one that left out its small shapes measures 2.5.
constexpr double MaxMeanDifference = 1.5;

QImage RenderMap(TTree& Tree, bool LevelOfDetail) {
  Tree.PaintIndex().SetLevelOfDetail(LevelOfDetail);
  const TRectF Total = Tree.TotalBounds();
  TKivTransform Transform;
  Transform.Enabled = true;
  Transform.Scale = {MapWidth / Total.Right, MapHeight / Total.Bottom, 0};
  Tree.Canvas().SetTransform(&Transform);
  QImage Image(MapWidth, MapHeight, QImage::Format_ARGB32_Premultiplied);
  Image.fill(Qt::white);
  {
    QPainter Painter(&Image);
    Tree.Draw(&Painter, TRectF{0, 0, Total.Right, Total.Bottom});
  }
  Tree.Canvas().SetTransform(nullptr);
  return Image;
}

// Mean absolute difference per channel.
double MeanDifference(const QImage& A, const QImage& B) {
  double Sum = 0;
  for (int Y = 0; Y < A.height(); ++Y)
    for (int X = 0; X < A.width(); ++X) {
      const QRgb P = A.pixel(X, Y), Q = B.pixel(X, Y);
      Sum += std::abs(qRed(P) - qRed(Q)) + std::abs(qGreen(P) - qGreen(Q)) + std::abs(qBlue(P) - qBlue(Q));
    }
  return Sum / (3.0 * A.width() * A.height());
}

int InkedPixels(const QImage& Image) {
  int Count = 0;
  for (int Y = 0; Y < Image.height(); ++Y)
    for (int X = 0; X < Image.width(); ++X) Count += Image.pixel(X, Y) != 0xFFFFFFFF;
  return Count;
}

QImage Shown(const QImage& Map) {
  return Map.scaled(ShownWidth, ShownHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The random diagram of Count shapes, with random connections unless told
// otherwise, drawn once in its view so that it is laid out and its bounds
// are known.
struct TRandomDiagram {
  explicit TRandomDiagram(int Count, bool Connections = true) : Tree(new TTree(&Owner)) {
    Tree->SetBounds(0, 0, 1280, 800);
    Tree->SetBufferedDisplay(false);
    RandSeed(20240601);
    FillRandomTree(*Tree, {.ShapeCount = Count, .RandomConnections = Connections});
    QImage View(1280, 800, QImage::Format_ARGB32_Premultiplied);
    QPainter Painter(&View);
    Tree->Draw(&Painter, TRectF{0, 0, 1280, 800});
  }
  TComponent Owner{nullptr};
  TTree* Tree;
};

class RandomMapTest : public ::testing::TestWithParam<int> {};

TEST_P(RandomMapTest, LooksTheSameWithTheLevelOfDetail) {
  TRandomDiagram Diagram(GetParam());
  TTree* Tree = Diagram.Tree;
  const QImage Full = RenderMap(*Tree, false);
  const QImage Simple = RenderMap(*Tree, true);
  // Not a blank map, and the cheap path was taken.
  EXPECT_GT(InkedPixels(Full), MapWidth * MapHeight / 20);
  EXPECT_GT(MeanDifference(Full, Simple), 0.0);
  EXPECT_LT(MeanDifference(Shown(Full), Shown(Simple)), MaxMeanDifference);
}

// A map of high quality is rasterised in strips on two threads: the random
// diagram's comes out as drawn on one, pixel for pixel, at 1 and 2 device
// pixels a pixel; with 400 shapes the map is large enough for texts. The
// 40 000 shapes without connections on a small map are nearly all marks,
// in rows long enough that, drawn directly, the map hands most of them to
// a second thread.
struct TStripsCase {
  int Shapes;
  int Width;
  int Height;
  bool Connections = true;
};

class RandomMapStripsTest : public ::testing::TestWithParam<TStripsCase> {};

TEST_P(RandomMapStripsTest, MapInStripsIsTheMapDrawnDirectly) {
  const int Shapes = GetParam().Shapes, Width = GetParam().Width, Height = GetParam().Height;
  TRandomDiagram Diagram(Shapes, GetParam().Connections);
  TTree* Tree = Diagram.Tree;
  const TRectF Total = Tree->TotalBounds();
  const TDiagramArea Whole{{0, 0}, {Total.Right, Total.Bottom}, {Width / Total.Right, Height / Total.Bottom}};
  // One strip painter throughout: its kept text layouts must not change
  // what the next picture shows.
  TStripPainter InStrips;
  const auto Drawn = [&](int Strips, qreal Ratio) {
    QImage Map(QSize(Width, Height) * Ratio, QImage::Format_ARGB32_Premultiplied);
    Map.setDevicePixelRatio(Ratio);
    Map.fill(Qt::white);
    InStrips.Paint(
        Map, [&](QPainter& Painter) { Tree->DrawDiagram(Painter, Whole); }, Strips);
    return Map;
  };
  // Recorded in full (not drawn directly for want of a way to record), with
  // texts at the smaller count.
  QImage Like(Width, Height, QImage::Format_ARGB32_Premultiplied);
  TPaintRecording Recording;
  {
    TPaintRecorder Recorder(Like, Recording);
    QPainter Painter(&Recorder);
    Tree->DrawDiagram(Painter, Whole);
  }
  EXPECT_FALSE(Recording.Refused());
  int Texts = 0;
  for (TPaintRecording::TReader Reader(Recording); Reader.Position() < Recording.Published();)
    Texts += std::holds_alternative<TPaintRecording::TText>(Reader.Next().Primitive);
  if (Shapes <= 400) {
    EXPECT_GT(Texts, Shapes / 2);
  }
  for (const qreal Ratio : {1.0, 2.0}) {
    const QImage Direct = Drawn(1, Ratio);
    EXPECT_GT(InkedPixels(Direct), Direct.width() * Direct.height() / 20);
    for (const int Strips : {2, 32})
      EXPECT_TRUE(Drawn(Strips, Ratio) == Direct) << Strips << " strips at " << Ratio;
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, RandomMapStripsTest,
                         ::testing::Values(TStripsCase{400, 1300, 1600}, TStripsCase{4000, 1300, 1600},
                                           TStripsCase{40000, 160, 200, false}),
                         [](const auto& Info) { return "Shapes" + std::to_string(Info.param.Shapes); });

INSTANTIATE_TEST_SUITE_P(Sizes, RandomMapTest, ::testing::Values(4000, 40000),
                         [](const auto& Info) { return "Shapes" + std::to_string(Info.param); });

}  // namespace
}  // namespace kiv::test
