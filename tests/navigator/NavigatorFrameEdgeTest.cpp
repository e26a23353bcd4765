// The frame's edges grabbed where they are drawn: with GrabEdgesFromOutside,
// a real press on the outermost and on the innermost pixel of each drawn
// edge line and corner, at several pen widths, starts a resize, and with
// ResizeZooms a drag outward zooms the tree out.
#include <QTest>

#include "NavigatorFixture.h"
#include "kiv/canvas/attributes/KivPen.h"

namespace kiv {
namespace {

// Which way an edge or corner faces: -1, 0 or 1 across and down.
struct TSide {
  const char* Name;
  int Across, Down;
};

const TSide Sides[] = {{"left", -1, 0},        {"top", 0, -1},        {"right", 1, 0},
                       {"bottom", 0, 1},       {"left top", -1, -1},  {"right top", 1, -1},
                       {"left bottom", -1, 1}, {"right bottom", 1, 1}};

class FrameEdges : public NavigatorFixture, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    NavigatorFixture::SetUp();
    Navigator->Widget()->show();
    Bind();
    Navigator->SetResizeZooms(true);
    Navigator->SetAutoBorderSize(false);
    Frame().SetGrabEdgesFromOutside(true);
    Frame().Shape().Pen().SetWidth(float(GetParam()));
  }

  // The frame in the middle of the map at zoom 100.
  void Centre() {
    View().SetZoomFloat(100);
    Navigator->Reposition();
    QTest::mouseClick(Navigator->Widget(), Qt::LeftButton, {}, QPoint(150, 120));
  }

  // The first and the last pixel the frame's line inks along one axis,
  // walking outward from inside the box across its edge at Edge.
  static std::pair<int, int> Inked(const QImage& Shown, int Edge, int Facing, int Fixed, bool Across) {
    const auto Red = [&](int At) {
      const QColor C = Across ? Shown.pixelColor(At, Fixed) : Shown.pixelColor(Fixed, At);
      return C.red() > C.green() + 40;
    };
    int Inner = 0, Outer = 0;
    bool Seen = false;
    for (int Step = -8; Step <= 8; ++Step) {
      const int At = Edge + Facing * Step;
      if (!Red(At)) continue;
      if (!Seen) Inner = At;
      Outer = At;
      Seen = true;
    }
    EXPECT_TRUE(Seen) << "no line at " << Edge;
    return {Inner, Outer};
  }
};

TEST_P(FrameEdges, EveryDrawnEdgeAndCornerIsGrabbedFromEitherSideAndZooms) {
  for (const TSide& Side : Sides)
    for (const bool Outermost : {true, false}) {
      Centre();
      const QRect Box(Frame().Left(), Frame().Top(), Frame().Width(), Frame().Height());
      const QImage Shown = Navigator->Widget()->grab().toImage();
      const QPoint Middle = Box.center();
      QPoint Press = Middle;
      if (Side.Across != 0) {
        const auto [Inner, Outer] = Inked(Shown, Side.Across < 0 ? Box.left() : Box.left() + Box.width(),
                                          Side.Across, Middle.y(), true);
        Press.setX(Outermost ? Outer : Inner);
      }
      if (Side.Down != 0) {
        const auto [Inner, Outer] =
            Inked(Shown, Side.Down < 0 ? Box.top() : Box.top() + Box.height(), Side.Down, Middle.x(), false);
        Press.setY(Outermost ? Outer : Inner);
      }
      QTest::mousePress(Navigator->Widget(), Qt::LeftButton, {}, Press);
      EXPECT_TRUE(Frame().Resizing()) << Side.Name << (Outermost ? ", outermost" : ", innermost")
                                      << " pixel at " << Press.x() << ", " << Press.y();
      const QPoint Outward = Press + QPoint(Side.Across * 10, Side.Down * 10);
      QTest::mouseMove(Navigator->Widget(), Outward);
      QTest::mouseRelease(Navigator->Widget(), Qt::LeftButton, {}, Outward);
      EXPECT_LT(View().ZoomFloat(), 100) << Side.Name << (Outermost ? ", outermost" : ", innermost");
    }
}

INSTANTIATE_TEST_SUITE_P(PenWidths, FrameEdges, ::testing::Values(1, 3, 5));

TEST_F(NavigatorFixture, ByDefaultAPressJustOutsideTheBoxIsNoEdge) {
  Bind();
  Navigator->Widget()->grab();
  const int Left = Navigator->Selector().Left();
  EXPECT_EQ(Frame().ClickedEdge(Left - 1, Frame().Top() + 10), beNone);
  Frame().SetGrabEdgesFromOutside(true);
  EXPECT_EQ(Frame().ClickedEdge(Left - 1, Frame().Top() + 10), beLeft);
}

}  // namespace
}  // namespace kiv
