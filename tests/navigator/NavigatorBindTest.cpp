// Bind: the navigator follows its tree's paints, scrolls and zooms through
// the tree's broadcasts, with the tree's own event slots left to the host.
#include <QTest>
#include <QWheelEvent>

#include "NavigatorFixture.h"

namespace kiv {
namespace {

class BoundNavigator : public NavigatorFixture {
 protected:
  void SetUp() override {
    NavigatorFixture::SetUp();
    Tree->OnScroll = [this](TCustomKivPanel*) { ++HostScrolls; };
    Tree->OnZoom = [this](TCustomKivPanel*) { ++HostZooms; };
  }

  void Wheel(int Delta) {
    const QPointF At(200, 150);
    QWheelEvent Event(At, Tree->Widget()->mapToGlobal(At), QPoint(), QPoint(0, Delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(Tree->Widget(), &Event);
  }

  int HostScrolls = 0;
  int HostZooms = 0;
};

TEST_F(BoundNavigator, AMissingMapIsDrawnAtTheTreesNextPaint) {
  Navigator->Bind(Tree.get());
  EXPECT_FALSE(Navigator->BackImage().IsEmpty());
  Navigator->BackImage().SetImage(QImage());
  Tree->Widget()->grab();
  EXPECT_FALSE(Navigator->BackImage().IsEmpty());
  EXPECT_EQ(Navigator->TotalSize(), (TKivSize{1600, 2000}));
}

TEST_F(BoundNavigator, TheFrameFollowsScrollsAndZoomsBesideTheHostsHandlers) {
  Tree->SetWheelNavigation(wnScrollVert);
  Tree->Widget()->grab();
  Navigator->Bind(Tree.get());
  ASSERT_EQ(Frame().Top(), 0);
  Wheel(120);  // one notch: the view moves down the diagram
  EXPECT_GT(Frame().Top(), 0);
  EXPECT_EQ(HostScrolls, 1);
  const int Width = Frame().Width();
  View().SetZoomFloat(200);
  EXPECT_NEAR(Frame().Width(), Width / 2.0, 1);
  EXPECT_EQ(HostZooms, 1);
  // A tree of another size: the frame follows its next paint.
  Tree->Widget()->resize(200, 300);
  Tree->Widget()->grab();
  EXPECT_NEAR(Frame().Width(), Width / 4.0, 1);
}

TEST_F(BoundNavigator, AnotherTreeOrNoneEndsTheBinding) {
  Tree->Widget()->grab();
  const int Listening = Tree->ListenerCount();
  Navigator->Bind(Tree.get());
  EXPECT_EQ(Tree->ListenerCount(), Listening + 1);
  Navigator->Bind(Tree.get());
  EXPECT_EQ(Tree->ListenerCount(), Listening + 1);
  Navigator->SetTree(nullptr);
  EXPECT_EQ(Tree->ListenerCount(), Listening);
  View().SetVertOffset(-400);
  EXPECT_EQ(Frame().Top(), 0);
}

}  // namespace
}  // namespace kiv
