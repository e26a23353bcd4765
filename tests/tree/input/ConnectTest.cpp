// Connecting two shapes with the mouse, drawing a polygon, and dragging the
// points of a selected connection: inserting one, and snapping an end to a
// handle.
#include <QTest>
#include <QTimer>

#include "InputFixture.h"
#include "kiv/tree/connection/TreeConnection.h"
#include "kiv/tree/node/PolygonShape.h"

namespace kiv::test {
namespace {

// Whether a pixel next to At (or At itself) is drawn dark.
bool DarkNear(const QImage& Image, QPoint At) {
  // Scans the 3 x 3 block of pixels centred on At, so a line drawn one pixel off still counts; a
  // pixel is dark when its grey level is below 128.
  for (int DX = -1; DX <= 1; ++DX)
    for (int DY = -1; DY <= 1; ++DY)
      if (qGray(Image.pixel(At.x() + DX, At.y() + DY)) < 128) return true;
  return false;
}

// The fixture holds two boxes, A over (20, 20)-(80, 60) with its centre at (50, 40) and B over
// (200, 100)-(260, 140) with its centre at (230, 120); the tests click those centres to pick the
// shapes.
class ConnectTest : public InputTest {
 protected:
  ConnectTest() {
    A = AddBox(20, 20, 80, 60);
    B = AddBox(200, 100, 260, 140);
    Paint();
  }

  // Clicks, one per turn of the event loop that StartConnecting runs.
  void ClickLater(std::vector<QPoint> Points) {
    // Delay grows by 5 ms per point, so the first click fires at 5 ms and the second at 10 ms,
    // each from its own timer callback.
    int Delay = 0;
    // The timers are scheduled before StartConnecting is called because that call only returns
    // once connecting ends; P is captured by value so each callback keeps its own point.
    for (QPoint P : Points) QTimer::singleShot(Delay += 5, Tree->Widget(), [this, P] { Mouse.Click(P); });
  }

  TTreeNodeShape* A;
  TTreeNodeShape* B;
};

TEST_F(ConnectTest, TwoClicksConnectTheShapes) {
  int NewConnections = 0;
  Tree->OnNewConnection = [&](TCustomTree*, TTreeConnection*) { ++NewConnections; };
  ClickLater({{50, 40}, {230, 120}});
  // This call blocks while the timers deliver the clicks on A's centre and then B's centre.
  TTreeConnection* Made = Tree->StartConnecting();
  ASSERT_NE(Made, nullptr);
  EXPECT_EQ(Made->FromShape(), A);
  EXPECT_EQ(Made->ToShape(), B);
  EXPECT_EQ(NewConnections, 1);
  EXPECT_FALSE(Tree->Connecting());
  EXPECT_TRUE(Tree->Selected().Count() == 0) << "picking shapes does not select them";
}

// Both clicks handled in one turn of the event loop: the second must not be
// lost while connecting waits for it (a watchdog cancels instead of hanging).
TEST_F(ConnectTest, TwoClicksInOneTurnOfTheEventLoopConnect) {
  QTimer::singleShot(5, Tree->Widget(), [this] {
    Mouse.Click({50, 40});
    Mouse.Click({230, 120});
  });
  // Both clicks arrive at 5 ms, long before this 5 s callback, so StopConnecting only runs if
  // connecting is still waiting.
  QTimer::singleShot(5000, Tree->Widget(), [this] { Tree->StopConnecting(); });
  TTreeConnection* Made = Tree->StartConnecting();
  // If the watchdog had to stop connecting, StartConnecting returns nullptr and the test fails
  // here instead of hanging.
  ASSERT_NE(Made, nullptr) << "the second click was lost";
  EXPECT_EQ(Made->ToShape(), B);
}

TEST_F(ConnectTest, APressOnTheBackgroundCancels) {
  // (350, 250) lies outside both boxes, so the second press lands on the background.
  ClickLater({{50, 40}, {350, 250}});
  EXPECT_EQ(Tree->StartConnecting(), nullptr);
  EXPECT_FALSE(Tree->Connecting());
  EXPECT_EQ(Tree->Connections().Count(), 0);
}

TEST_F(ConnectTest, TheRubberBandFollowsTheMouse) {
  QTimer::singleShot(5, Tree->Widget(), [this] {
    Mouse.Click({50, 40});
    Mouse.MoveWithoutButtons({150, 250});
    // The paint happens inside the callback, while connecting is still under way, because the band
    // is only drawn until StartConnecting returns.
    const QImage Shown = Paint();
    EXPECT_TRUE(DarkNear(Shown, {150, 250})) << "the band ends at the mouse";
    // Over no shape, it starts at the start shape's top-left corner (20, 20),
    // not at its centre (50, 40): halfway down it passes x = 85, not 95.
    EXPECT_TRUE(DarkNear(Shown, {85, 135}));
    // A band from the centre (50, 40) to (150, 250) would cross y = 135 at x = 50 + 100 * 95 /
    // 210, about 95, so this pixel must stay light.
    EXPECT_FALSE(DarkNear(Shown, {95, 135}));
    // Stopping from inside the callback makes the pending StartConnecting return nullptr, which
    // the next line checks.
    Tree->StopConnecting();
  });
  EXPECT_EQ(Tree->StartConnecting(), nullptr);
  EXPECT_FALSE(DarkNear(Paint(), {150, 250})) << "a cancel leaves no band";
}

TEST_F(ConnectTest, PolygonModeAddsAPointPerPressAndOneFollowsTheMouse) {
  // Setting the polygon class puts the tree in polygon mode, where presses add vertices instead of
  // selecting.
  Tree->IPolygonMode = &TPolygonShape::StaticClassInfo();
  Mouse.Click({300, 200});
  Mouse.MoveWithoutButtons({340, 210});
  Mouse.Click({340, 210});
  Mouse.MoveWithoutButtons({320, 260});
  TPolygonShape* Polygon = Tree->PolygonShape();
  ASSERT_NE(Polygon, nullptr);
  std::vector<TPoint> Points;
  for (int I = 0; I < Polygon->Points().Count(); ++I) Points.push_back(Polygon->Points().GetPoint(I));
  // The first two points are the clicks and the third is the vertex that follows the last move.
  EXPECT_EQ(Points, (std::vector<TPoint>{{300, 200}, {340, 210}, {320, 260}}));
  // The three shapes are A, B and the new polygon.
  EXPECT_EQ(Tree->Shapes().Count(), 3);
}

TEST_F(ConnectTest, EscapeEndsThePolygonWithoutTheVertexThatFollowedTheMouseAndLeavesPolygonMode) {
  std::vector<TPolygonShape*> Made;
  Tree->OnNewPolygon = [&](TCustomTree*, TPolygonShape* P) { Made.push_back(P); };
  Tree->IPolygonMode = &TPolygonShape::StaticClassInfo();
  for (QPoint P : {QPoint{300, 200}, QPoint{340, 210}, QPoint{320, 260}}) {
    Mouse.MoveWithoutButtons(P);
    Mouse.Click(P);
  }
  // After three clicks, this move adds a fourth vertex at (360, 280) that follows the mouse.
  Mouse.MoveWithoutButtons({360, 280});
  TPolygonShape* Polygon = Tree->PolygonShape();
  ASSERT_NE(Polygon, nullptr);
  QTest::keyClick(Tree->Widget(), Qt::Key_Escape);
  EXPECT_EQ(Polygon->Points().Count(), 3);
  // With the trailing vertex the lowest y would be 280; without it, the lowest vertex is (320,
  // 260).
  EXPECT_EQ(Polygon->Y1(), 260) << "measured again without the last vertex";
  // OnNewPolygon fires exactly once, with the polygon that Escape ended.
  EXPECT_EQ(Made, std::vector<TPolygonShape*>{Polygon});
  EXPECT_EQ(Tree->PolygonShape(), nullptr);
  EXPECT_EQ(Tree->IPolygonMode, nullptr);
  // The next press is an ordinary one: it selects the shape under it.
  Mouse.Click({50, 40});
  EXPECT_TRUE(A->Selected());
  EXPECT_FALSE(Polygon->Selected());
  EXPECT_EQ(Tree->Shapes().Count(), 3);
}

TEST_F(ConnectTest, EscapeBeforeTheFirstVertexLeavesPolygonMode) {
  Tree->IPolygonMode = &TPolygonShape::StaticClassInfo();
  QTest::keyClick(Tree->Widget(), Qt::Key_Escape);
  EXPECT_EQ(Tree->IPolygonMode, nullptr);
  Mouse.Click({50, 40});
  EXPECT_TRUE(A->Selected());
  EXPECT_EQ(Tree->PolygonShape(), nullptr);
  EXPECT_EQ(Tree->Shapes().Count(), 2) << "no polygon was begun";
}

// The fixture puts the tree in designing mode and links A to B with a straight line. It paints
// once so the connection's points are computed, then selects the connection and paints again;
// Points()[0] is the start and Points()[1] is the end.
class ConnectionPointTest : public ConnectTest {
 protected:
  ConnectionPointTest() {
    Tree->SetDesigning(true);
    Link = A->AddConnection(B);
    Link->SetStyle(csLine);
    Paint();
    Tree->SelectConnection(Link);
    Paint();
  }
  TTreeConnection* Link;
};

TEST_F(ConnectionPointTest, TheLastPointSnapsToARightMiddleHandle) {
  // The end point is copied before the drag, because the drag changes it.
  const TConnectionPoint Last = Link->Points()[1];
  // B's right-middle handle: right edge 260 plus 1 and the border's 1, middle 120.
  const QPoint Target(262 - 2, 121);
  Mouse.Press(QPoint(Round(Last.X), Round(Last.Y)));
  // The first move lands at (230, 141), away from the handle, and the second goes onto the handle.
  Mouse.Move(Target + QPoint(-30, 20));
  Mouse.Move(Target);
  // While the mouse is over the handle, the snap is only pending; the point is not yet changed.
  EXPECT_EQ(Tree->Connections().MagneticHandle(), rcRight);
  Mouse.Release(Target);
  const TConnectionPoint& P = Link->Points()[1];
  EXPECT_EQ(P.XStyle, cpsToPercent);
  EXPECT_EQ(P.YStyle, cpsToPercent);
  // After the snap, the end is stored as a share of B: 100 % across puts it at the right edge and
  // 50 % down at the middle.
  EXPECT_EQ(P.XValue, 100);
  EXPECT_EQ(P.YValue, 50);
  EXPECT_EQ(Tree->Connections().MagneticHandle(), rcNone);
}

TEST_F(ConnectionPointTest, ShiftDragsTheEndFreely) {
  const TConnectionPoint Last = Link->Points()[1];
  const QPoint Target(260, 121);
  Mouse.Press(QPoint(Round(Last.X), Round(Last.Y)));
  Mouse.Move(Target);
  ASSERT_EQ(Tree->Connections().MagneticHandle(), rcRight);
  // Shift during a move drops the pending snap, even though the mouse is only one pixel from the
  // handle.
  Mouse.Move(Target + QPoint(0, 1), Qt::ShiftModifier);
  EXPECT_EQ(Tree->Connections().MagneticHandle(), rcNone) << "the pending snap is dropped";
  Mouse.Release(Target + QPoint(0, 1), Qt::LeftButton, Qt::ShiftModifier);
  EXPECT_NE(Link->Points()[1].XStyle, cpsToPercent);
}

TEST_F(ConnectionPointTest, APressOnALegInsertsAPoint) {
  const TConnectionPoint First = Link->Points()[0];
  const TConnectionPoint Last = Link->Points()[1];
  // The midpoint of the connection's single leg is where a press inserts a new point.
  const QPoint Middle(Round((First.X + Last.X) / 2), Round((First.Y + Last.Y) / 2));
  Mouse.Press(Middle);
  Mouse.Move(Middle + QPoint(0, 40));
  Mouse.Release(Middle + QPoint(0, 40));
  ASSERT_EQ(Link->Points().Count(), 3);
  // The inserted point becomes index 1, between the start and the end, and is stored relative to a
  // neighbouring point rather than as a share of a shape.
  EXPECT_EQ(Link->Points()[1].XStyle, cpsFromRel);
  // X and Y are recomputed from the stored style before Y is read; one pixel of tolerance allows
  // for rounding.
  Link->Points().CalculatePosition(1);
  EXPECT_NEAR(Link->Points()[1].Y, Middle.y() + 40, 1);
}

}  // namespace
}  // namespace kiv::test
