// Scrolling by moving pixels: after any sequence of scroll steps the screen
// shows what a full paint of the final view shows, and a step of an
// unchanged diagram paints only the strips it uncovers.
//
// Qt draws a line that runs off the device from the point where it cuts it,
// so a line drawn when the view was elsewhere can differ by a shade along
// part of its length from the same line drawn now (QGraphicsView's scrolling
// shows the same): beside such lines the pixels are those of a full paint.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <QRandomGenerator>
#include <QScreen>
#include <QWidget>
#include <string>
#include <vector>

#include "PaintedArea.h"
#include "kiv/canvas/attributes/KivGradient.h"
#include "kiv/canvas/attributes/KivPen.h"
#include "kiv/canvas/attributes/KivShadow.h"
#include "kiv/canvas/contract/View3DOptions.h"
#include "kiv/tree/Tree.h"
#include "kiv/tree/connection/TreeConnection.h"
#include "kiv/tree/format/TreeHotTrack.h"
#include "kiv/tree/node/TreeNodeShape.h"

namespace kiv::test {
namespace {

constexpr int ViewWidth = 320;
constexpr int ViewHeight = 240;

// What the tree carries besides its diagram.
enum class TSetup { Bevels, HotTrackAndSelection, BackImage, Unbuffered };

struct TScrollCase {
  double Zoom;
  TSetup Setup;
  // Slanted lines, curves, ellipses, diamonds, arrow heads and dotted pens
  // besides upright rectangles and lines.
  bool Slanted = false;
};

std::string NameOf(const ::testing::TestParamInfo<TScrollCase>& Info) {
  static const char* const Setups[] = {"Bevels", "HotTrackAndSelection", "BackImage", "Unbuffered"};
  return Setups[int(Info.param.Setup)] + std::string(Info.param.Slanted ? "Slanted" : "") + "AtZoom" +
         std::to_string(int(Info.param.Zoom));
}

// The pixels Qt holds for the widget's window: what a scroll moved and the
// paints after it drew, not a fresh rendering.
QImage ScreenPixels(QWidget& Widget) {
  return QGuiApplication::primaryScreen()
      ->grabWindow(Widget.winId())
      .toImage()
      .convertToFormat(QImage::Format_ARGB32);
}

// Runs the events a paint leaves behind until none is left: the scroll bars
// follow the view after a paint and repaint after that.
void Settle() {
  for (int Round = 0; Round < 4; ++Round) QApplication::processEvents();
}

class ScrollPixelsTest : public ::testing::TestWithParam<TScrollCase> {
 protected:
  ScrollPixelsTest() {
    Tree.SetBounds(0, 0, ViewWidth, ViewHeight);
    Tree.SetShowImages(false);
    BuildDiagram(GetParam().Slanted);
    Widget().show();
    QApplication::processEvents();
  }

  QWidget& Widget() { return *Tree.Widget(); }
  TView3DOptions& View() { return Tree.View3DOptions(); }

  // Shapes with borders, shadows and gradients, texts that overflow their
  // shapes and connections, over an area several views wide; slanted, also
  // of several styles, with arrows, dotted and slanted lines, curves and a
  // laid-out sub-tree with cross boxes.
  void BuildDiagram(bool Slanted) {
    QRandomGenerator Random(20261214);
    const TTreeShapeStyle Styles[] = {tssRectangle, tssCircle, tssRoundRectangle, tssDiamond, tssChamfer};
    const int StyleCount = Slanted ? 5 : 1;
    for (int Row = 0; Row < 9; ++Row)
      for (int Column = 0; Column < 11; ++Column) {
        const int X = Column * 95 + Random.bounded(20), Y = Row * 75 + Random.bounded(20);
        const QString Text = Random.bounded(4) == 0
                                 ? QStringLiteral("a text wider than its shape %1").arg(Row)
                                 : QStringLiteral("N%1").arg(Row * 11 + Column);
        TTreeNodeShape* Shape = Tree.Add(X, Y, Text, nullptr);
        Shape->SetX1(X + 40 + Random.bounded(30));
        Shape->SetY1(Y + 25 + Random.bounded(20));
        Shape->SetStyle(Styles[Random.bounded(StyleCount)]);
        Shape->SetColor(0xFF000000 | Random.bounded(0x1000000));
        Shape->Border().SetWidth(1 + Random.bounded(3));
        if (Random.bounded(4) == 0) {
          Shape->Shadow().SetVisible(true);
          Shape->Shadow().SetHorizSize(3 + Random.bounded(6));
          Shape->Shadow().SetVertSize(3 + Random.bounded(6));
        }
        if (Random.bounded(5) == 0) {
          Shape->Gradient().SetVisible(true);
          Shape->Gradient().SetStartColor(0xFFFFE080);
          Shape->Gradient().SetEndColor(0xFF3060C0);
        }
        Shapes.push_back(Shape);
      }
    const TTreeConnectionStyle Lines[] = {csSides, csLine, csCurve};
    for (int I = 0; I < 60; ++I) {
      TTreeConnection* Link = Shapes[Random.bounded(int(Shapes.size()))]->AddConnection(
          Shapes[Random.bounded(int(Shapes.size()))]);
      Link->SetStyle(Lines[Random.bounded(Slanted ? 3 : 1)]);
      Link->ArrowTo().SetStyle(Slanted ? casSolid : casNone);
      Link->Border().SetStyle(Slanted && I % 2 ? psDash : psSolid);
      Link->Border().SetSmallDots(Slanted && I % 4 == 1);
      Link->Border().SetWidth(1 + Random.bounded(3));
    }
    if (!Slanted) return;
    TTreeNodeShape* Root = Tree.AddRoot(QStringLiteral("root"));
    Root->SetExpanded(true);
    for (int I = 0; I < 8; ++I) {
      TTreeNodeShape* Child = Tree.Add(QStringLiteral("child %1").arg(I), Root);
      Tree.Add(QStringLiteral("grandchild %1").arg(I), Child);
    }
  }

  // The setup of the case, at its zoom, with the view at the diagram's middle.
  void Prepare(const TScrollCase& Case) {
    switch (Case.Setup) {
      case TSetup::Bevels:
        Tree.SetBevelOuter(bvRaised);
        Tree.SetBevelWidth(3);
        Tree.SetBorderWidth(2);
        break;
      case TSetup::HotTrackAndSelection: {
        Tree.HotTrack().SetActive(true);
        Shapes[12]->SetSelected(true);
        Shapes[40]->SetSelected(true);
        break;
      }
      case TSetup::BackImage: {
        QImage Picture(64, 48, QImage::Format_ARGB32);
        for (int Y = 0; Y < Picture.height(); ++Y)
          for (int X = 0; X < Picture.width(); ++X) Picture.setPixel(X, Y, qRgb(X * 4, Y * 5, 160));
        Tree.BackImage().SetImage(Picture);
        break;
      }
      case TSetup::Unbuffered:
        Tree.SetBufferedDisplay(false);
        break;
    }
    View().SetZoomFloat(Case.Zoom);
    View().SetHorizOffset(-int(300 * Case.Zoom / 100));
    View().SetVertOffset(-int(200 * Case.Zoom / 100));
    QApplication::processEvents();
    if (Case.Setup == TSetup::HotTrackAndSelection) HoverOverShapes();
  }

  // Moves the mouse over the middle of the view, so that a shape there is
  // hot-tracked while the view scrolls under it.
  void HoverOverShapes() {
    for (int X = 40; X < ViewWidth; X += 20) {
      QMouseEvent Move(QEvent::MouseMove, QPointF(X, ViewHeight / 2), Widget().mapToGlobal(QPointF(X, 120)),
                       Qt::NoButton, Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(&Widget(), &Move);
    }
    QApplication::processEvents();
  }

  // The screen after a paint of everything, the view unchanged.
  QImage FullPaint() {
    Tree.Invalidate();
    Settle();
    return ScreenPixels(Widget());
  }

  TTree Tree{nullptr};
  std::vector<TTreeNodeShape*> Shapes;
};

TEST_P(ScrollPixelsTest, StepsShowWhatAFullPaintShows) {
  Prepare(GetParam());
  QRandomGenerator Random(7);
  for (int Sequence = 0; Sequence < 12; ++Sequence) {
    const int Steps = 1 + Random.bounded(6);
    std::string Moves;
    for (int Step = 0; Step < Steps; ++Step) {
      // Mostly steps of a wheel notch or a drag, now and then one past the view.
      const int Far = Random.bounded(8) == 0 ? ViewWidth + 30 : 0;
      const int DX = Random.bounded(3) == 0 ? 0 : Random.bounded(-45 - Far, 46 + Far);
      const int DY = Random.bounded(3) == 0 ? 0 : Random.bounded(-45 - Far, 46 + Far);
      View().SetHorizOffset(View().HorizOffset() + DX);
      View().SetVertOffset(View().VertOffset() + DY);
      QApplication::processEvents();
      Moves += " (" + std::to_string(DX) + ", " + std::to_string(DY) + ")";
    }
    Settle();
    const QImage Scrolled = ScreenPixels(Widget());
    const QImage Full = FullPaint();
    ASSERT_EQ(Scrolled.size(), Full.size());
    int Differing = 0;
    QPoint First;
    for (int Y = 0; Y < Full.height(); ++Y)
      for (int X = 0; X < Full.width(); ++X)
        if (Scrolled.pixel(X, Y) != Full.pixel(X, Y) && Differing++ == 0) First = {X, Y};
    // A line drawn where Qt cut it differs by a shade along part of it; a
    // strip left out or a stale one differs over thousands of pixels.
    const int Allowed = ViewWidth * ViewHeight / (GetParam().Slanted ? 40 : 200);
    ASSERT_LE(Differing, Allowed) << "after steps" << Moves << ", first at (" << First.x() << ", "
                                  << First.y() << "), view at " << View().HorizOffset() << ", "
                                  << View().VertOffset();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Views, ScrollPixelsTest,
    ::testing::Values(TScrollCase{100, TSetup::Bevels}, TScrollCase{37, TSetup::Bevels},
                      TScrollCase{250, TSetup::Bevels}, TScrollCase{100, TSetup::HotTrackAndSelection},
                      TScrollCase{37, TSetup::HotTrackAndSelection},
                      TScrollCase{250, TSetup::HotTrackAndSelection}, TScrollCase{100, TSetup::BackImage},
                      TScrollCase{37, TSetup::BackImage}, TScrollCase{100, TSetup::Unbuffered},
                      TScrollCase{250, TSetup::Unbuffered},
                      TScrollCase{100, TSetup::HotTrackAndSelection, true},
                      TScrollCase{37, TSetup::Bevels, true}, TScrollCase{250, TSetup::Unbuffered, true}),
    NameOf);

// A step of an unchanged diagram paints the strip it uncovers and the frame
// around the moving area, never the middle; a back image fixed to the
// control makes the step paint everything.
TEST(ScrollPaintTest, AStepPaintsOnlyWhatItUncovers) {
  for (const bool WithBackImage : {false, true}) {
    TTree Tree(nullptr);
    Tree.SetBounds(0, 0, ViewWidth, ViewHeight);
    for (int I = 0; I < 30; ++I) Tree.Add(I * 40, I * 30, QStringLiteral("N%1").arg(I), nullptr);
    if (WithBackImage) {
      QImage Picture(8, 8, QImage::Format_ARGB32);
      Picture.fill(Qt::yellow);
      Tree.BackImage().SetImage(Picture);
    }
    Tree.Widget()->show();
    Settle();
    TPaintedArea Area(Tree.Widget());
    // The drawing moves up: the strip at the bottom is uncovered.
    Tree.View3DOptions().SetVertOffset(Tree.View3DOptions().VertOffset() - 10);
    Settle();
    const QRect Middle(30, 30, ViewWidth - 80, ViewHeight - 80);
    EXPECT_FALSE(Area.Painted.isEmpty());
    EXPECT_EQ(Area.Painted.intersects(Middle), WithBackImage);
  }
}

// A scroll while repaint is off is never drawn; the next step must not move
// the stale pixels by its own distance only.
TEST(ScrollPaintTest, AStepWhileRepaintIsOffIsNotLost) {
  TTree Tree(nullptr);
  Tree.SetBounds(0, 0, ViewWidth, ViewHeight);
  for (int I = 0; I < 30; ++I) Tree.Add(I * 40, I * 30, QStringLiteral("N%1").arg(I), nullptr);
  Tree.Widget()->show();
  Settle();
  TView3DOptions& View = Tree.View3DOptions();
  Tree.SetAutoRepaint(false);
  View.SetVertOffset(View.VertOffset() - 30);
  Tree.SetAutoRepaint(true);
  View.SetVertOffset(View.VertOffset() - 10);
  Settle();
  const QImage Scrolled = ScreenPixels(*Tree.Widget());
  Tree.Invalidate();
  Settle();
  EXPECT_TRUE(Scrolled == ScreenPixels(*Tree.Widget()));
}

}  // namespace
}  // namespace kiv::test
