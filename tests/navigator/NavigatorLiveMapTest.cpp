// The live map: edits of the diagram reach the map by region, once per burst,
// with the same pixels as a full render; a change of the diagram's size
// renders the whole map again.
#include <QTest>
#include <vector>

#include "ImageDifference.h"
#include "NavigatorFixture.h"
#include "kiv/component/StoredForm.h"
#include "kiv/tree/connection/TreeConnection.h"
#include "navigator/NavigatorLiveMap.h"
#include "platform/KivRandom.h"

namespace kiv {
namespace {

// How much a channel of an edge pixel may differ between two renders.
constexpr int EdgeAntialiasing = 24;

class LiveMap : public NavigatorFixture {
 protected:
  void SetUp() override {
    NavigatorFixture::SetUp();
    RandSeed(20261213);
    for (int I = 0; I < 120; ++I) Shapes.push_back(RandomShape());
    Bind();
    Navigator->OnMapRendered = [this](TTreeNavigator*) { ++Rendered; };
    Navigator->OnMapUpdated = [this](TTreeNavigator*) { ++Updated; };
  }

  // A shape well inside the diagram's 1600 x 2000, so that edits keep its
  // size; one in four is so small that the map shows it as a plain mark.
  TTreeNodeShape* RandomShape() {
    const int X = 150 + Random(1200), Y = 150 + Random(1600);
    const bool Tiny = Random(4) == 0;
    TTreeNodeShape* Shape =
        Tiny ? AddShape(X, Y, X + 3, Y + 3) : AddShape(X, Y, X + 40 + Random(80), Y + 30 + Random(60));
    Shape->SetColor(0xFF000000 | TAlphaColor(Random(0xFFFFFF)));
    return Shape;
  }

  // Left and Top move a shape, keeping its size.
  static void MoveBy(TTreeNodeShape* Shape, int DX, int DY) {
    Shape->SetLeft(Shape->X0() + DX);
    Shape->SetTop(Shape->Y0() + DY);
  }

  TTreeNodeShape* Pick() { return Shapes[std::size_t(Random(int(Shapes.size())))]; }

  QImage Map() { return Navigator->BackImage().Image(); }

  // Pixels whose colour differs by more than the antialiasing of an edge.
  static int DifferentPixels(const QImage& A, const QImage& B) {
    return test::DifferentPixels(A, B, EdgeAntialiasing);
  }

  std::vector<TTreeNodeShape*> Shapes;
  std::vector<TTreeNodeShape*> Parents;
  int Rendered = 0;
  int Updated = 0;
};

TEST_F(LiveMap, RegionUpdatesShowWhatAFullRenderShows) {
  Navigator->SetAutoRefresh(true);
  const QImage Before = Map();
  // Moves, resizes, restyles, new and deleted shapes, a collapsed child and a
  // connection, each step reaching the map on its own.
  const std::vector<std::function<void()>> Edits{
      [&] { MoveBy(Pick(), Random(200) - 100, Random(200) - 100); },
      [&] {
        TTreeNodeShape* Wider = Pick();
        Wider->SetX1(Wider->X1() + 30);
      },
      [&] { Pick()->SetColor(0xFF00A000); },
      [&] { Shapes.push_back(RandomShape()); },
      [&] {
        TTreeNodeShape* Gone = Pick();
        std::erase(Shapes, Gone);
        std::erase(Parents, Gone);
        delete Gone;
      },
      [&] {
        Parents.push_back(Pick());
        Parents.back()->AddChild(QStringLiteral("child"))->SetColor(0xFFC00000);
      },
      [&] {
        if (!Parents.empty()) Parents.back()->Toggle();
      },
      [&] {
        auto* Link = new TTreeConnection(Tree.get());
        Link->SetTree(Tree.get());
        Link->SetFromShape(Pick());
        Link->SetToShape(Pick());
      },
  };
  for (int Step = 0; Step < 40; ++Step) {
    Edits[std::size_t(Step) % Edits.size()]();
    Navigator->UpdateMap();
  }
  EXPECT_EQ(Rendered, 0);
  EXPECT_EQ(Updated, 40);
  const QImage Live = Map();
  Navigator->RefreshTreeMap();
  const QImage Full = Map();
  ASSERT_EQ(Live.size(), Full.size());
  EXPECT_GT(DifferentPixels(Before, Full), 1000);
  EXPECT_LT(DifferentPixels(Live, Full), Full.width() * Full.height() / 10000);
}

TEST_F(LiveMap, ABurstOfEditsRedrawsOnceAfterIt) {
  Navigator->SetAutoRefresh(true);
  for (int I = 0; I < 1000; ++I) MoveBy(Pick(), Random(21) - 10, Random(21) - 10);
  EXPECT_TRUE(QTest::qWaitFor([&] { return Updated > 0; }, 5000));
  QTest::qWait(4 * TNavigatorLiveMap::PauseMilliseconds);
  EXPECT_EQ(Updated, 1);
  EXPECT_EQ(Rendered, 0);
}

TEST_F(LiveMap, WithoutAutoRefreshEditsLeaveTheMap) {
  const QImage Before = Map();
  for (int I = 0; I < 20; ++I) MoveBy(Pick(), 60, 60);
  Navigator->UpdateMap();
  QTest::qWait(4 * TNavigatorLiveMap::PauseMilliseconds);
  EXPECT_EQ(Updated + Rendered, 0);
  EXPECT_EQ(Map(), Before);
}

TEST_F(LiveMap, ANewDiagramSizeRendersTheWholeMap) {
  Navigator->SetAutoRefresh(true);
  AddShape(3000, 100, 3100, 200);
  Navigator->UpdateMap();
  EXPECT_EQ(Rendered, 1);
  EXPECT_EQ(Updated, 0);
  EXPECT_EQ(Navigator->TotalSize(), (TKivSize{3100, 2000}));
  EXPECT_EQ(Navigator->BackImage().Width(), 1024);
}

TEST_F(LiveMap, DestroyingTheTreeStopsTheLiveMap) {
  Navigator->SetAutoRefresh(true);
  MoveBy(Pick(), 10, 10);
  Tree.reset();
  EXPECT_EQ(Navigator->Tree(), nullptr);
  Navigator->UpdateMap();
  QTest::qWait(4 * TNavigatorLiveMap::PauseMilliseconds);
  EXPECT_EQ(Updated + Rendered, 0);
  EXPECT_TRUE(Navigator->AutoRefresh());
}

TEST(LiveMapOptions, AreStoredOnlyWhenOn) {
  TTreeNavigator Navigator;
  EXPECT_EQ(WriteComponentToString(Navigator).find("AutoRefresh"), std::string::npos);
  EXPECT_EQ(WriteComponentToString(Navigator).find("ResizeZooms"), std::string::npos);
  Navigator.SetAutoRefresh(true);
  Navigator.SetResizeZooms(true);
  TTreeNavigator Copy;
  ReadComponentInto(Copy, WriteComponentToString(Navigator));
  EXPECT_TRUE(Copy.AutoRefresh());
  EXPECT_TRUE(Copy.ResizeZooms());
}

}  // namespace
}  // namespace kiv
