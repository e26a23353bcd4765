// The diagram drawn elsewhere (the navigator's map, a part of it): the same
// pixels as the tree drawing itself through its view at 100 % with the
// scaling on its canvas, and the tree's view, canvas, scroll bars and paint
// results as they were, without scroll or zoom events.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QWidget>
#include <array>

#include "PaintPanel.h"
#include "kiv/canvas/attributes/KivFont.h"
#include "kiv/canvas/contract/Canvas3D.h"
#include "kiv/canvas/contract/KivTransform.h"
#include "kiv/canvas/contract/View3DOptions.h"
#include "kiv/tree/Tree.h"
#include "kiv/tree/connection/TreeConnection.h"
#include "kiv/tree/node/TreeNodeShape.h"

namespace kiv::test {
namespace {

constexpr int ViewWidth = 400, ViewHeight = 300;
constexpr TAlphaColor ShapeColor = 0xFF2060C0;

// Where each case draws: the whole 1600 x 2000 diagram as the navigator's
// low-quality map, a part at full size from a fractional corner, and a part
// squeezed unevenly.
const TDiagramArea Areas[] = {
    {{0, 0}, {1600, 2000}, {410.0f / 1600, 512.0f / 2000}},
    {{690.5f, 880}, {300, 200}, {1, 1}},
    {{600, 800}, {600, 400}, {0.5f, 0.25f}},
};

QSize PixelsOf(const TDiagramArea& Area) {
  return {int(Area.Size.Width * Area.Scale.X + 0.5f), int(Area.Size.Height * Area.Scale.Y + 0.5f)};
}

QImage Blank(const QSize& Size) {
  QImage Image(Size, QImage::Format_ARGB32_Premultiplied);
  Image.fill(Qt::transparent);
  return Image;
}

// What a user can read of the tree's view and its last paint.
struct TTreeState {
  double Zoom, HorizOffset, VertOffset;
  TRectF Visible, ChartBounds, ChartRect, CanvasBounds;
  std::array<int, 4> Chart;
  const TKivTransform* Transform;
  const TView3DOptions* CanvasView;
  TPointF Projected;
  std::array<int, 5> HorzBar, VertBar;
  bool operator==(const TTreeState&) const = default;
};

std::array<int, 5> BarState(TKivScrollBar& Bar) {
  return {Bar.Visible(), Bar.Min(), Bar.Max(), Bar.PageSize(), Bar.Position()};
}

class DiagramRenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Tree.SetBevelInner(bvNone);
    Tree.SetBevelOuter(bvNone);
    Tree.Widget()->resize(ViewWidth, ViewHeight);
    TTreeNodeShape* Top = AddShape(0, 0, 100, 100, "top");
    AddShape(1500, 1900, 1600, 2000, "end");
    TTreeNodeShape* Middle = AddShape(700, 900, 900, 1000, "middle");
    Middle->SetStyle(tssCircle);
    auto* Link = new TTreeConnection(&Tree);
    Link->SetTree(&Tree);
    Link->SetFromShape(Top);
    Link->SetToShape(Middle);
    // A view that differs from the 100 % at the origin a render uses.
    View().SetZoomFloat(150);
    View().SetHorizOffsetFloat(-812.25);
    View().SetVertOffsetFloat(-1020.5);
    PaintPanel(Tree, ViewWidth, ViewHeight);
    Tree.OnScroll = [this](TCustomKivPanel*) { ++Events; };
    Tree.OnZoom = [this](TCustomKivPanel*) { ++Events; };
  }

  TTreeNodeShape* AddShape(int X0, int Y0, int X1, int Y1, const char* Text) {
    TTreeNodeShape* Shape = Tree.Add(X0, Y0, QString::fromUtf8(Text), nullptr);
    Shape->SetX1(X1);
    Shape->SetY1(Y1);
    Shape->SetColor(ShapeColor);
    Shape->Font().SetSize(24);
    return Shape;
  }

  TView3DOptions& View() { return Tree.View3DOptions(); }

  TTreeState State() {
    const TPassMetrics M = Tree.PassMetrics();
    return {View().ZoomFloat(),
            View().HorizOffsetFloat(),
            View().VertOffsetFloat(),
            Tree.VisibleBounds(),
            M.ChartBounds,
            M.ChartRect,
            Tree.Canvas().Bounds(),
            {M.Width, M.Height, M.XCenter, M.YCenter},
            Tree.Canvas().Transform(),
            Tree.Canvas().View3DOptions(),
            Tree.Canvas().Calculate3DPosition(100.0f, 200.0f, 0.0f),
            BarState(Tree.HorzScrollBar()),
            BarState(Tree.VertScrollBar())};
  }

  // How the navigator drew its map before the tree could draw elsewhere: the
  // tree's own view at 100 % and scrolled to the area, the scaling on its
  // canvas, and an unbuffered pass.
  QImage ThroughTheView(const TDiagramArea& Area) {
    View().SetZoomFloat(100);
    View().SetHorizOffsetFloat(-Area.Origin.X);
    View().SetVertOffsetFloat(-Area.Origin.Y);
    TKivTransform Scaling;
    Scaling.Enabled = true;
    Scaling.Scale = {Area.Scale.X, Area.Scale.Y, 0};
    Tree.Canvas().SetTransform(&Scaling);
    QImage Image = Blank(PixelsOf(Area));
    {
      QPainter Painter(&Image);
      Tree.DrawUnbuffered(Painter, TRectF{0, 0, Area.Size.Width, Area.Size.Height});
    }
    Tree.Canvas().SetTransform(nullptr);
    return Image;
  }

  TTree Tree{nullptr};
  int Events = 0;
};

TEST_F(DiagramRenderTest, DrawsWhatTheTreeDrawsThroughItsViewAt100Percent) {
  for (const TDiagramArea& Area : Areas) {
    QImage Drawn = Blank(PixelsOf(Area));
    {
      QPainter Painter(&Drawn);
      Tree.DrawDiagram(Painter, Area);
    }
    int Filled = 0;
    for (int Y = 0; Y < Drawn.height(); ++Y)
      for (int X = 0; X < Drawn.width(); ++X) Filled += Drawn.pixel(X, Y) == ShapeColor;
    EXPECT_GT(Filled, Drawn.width() * Drawn.height() / 200) << Area.Origin.X;
    EXPECT_TRUE(Drawn == ThroughTheView(Area)) << Area.Origin.X;
  }
  const TDiagramArea& Whole = Areas[0];
  EXPECT_TRUE(Tree.DiagramImage(TRectF{0, 0, 1600, 2000}, PixelsOf(Whole)) == ThroughTheView(Whole));
}

TEST_F(DiagramRenderTest, AnImageDrawnOverShowsNothingOfWhatItHeld) {
  // The whole diagram as a map whose scale lands its far edges a hair short
  // of the last pixels; under an opaque background, none, and a see-through
  // one (only the first may leave the image uncleared).
  const TDiagramArea Whole{{0, 0}, {1590.25f, 2000}, {410 / 1590.25f, 512 / 2000.0f}};
  for (const TAlphaColor Background : {0xFFFFFFFFu, 0x00000000u, 0x80FFFFFFu}) {
    Tree.SetColor(Background);
    QImage Used(PixelsOf(Whole), QImage::Format_ARGB32_Premultiplied);
    Used.fill(0xFFFF00FF);
    Tree.DrawDiagramOnto(Used, TRectF{0, 0, Whole.Size.Width, Whole.Size.Height});
    EXPECT_TRUE(Used == ThroughTheView(Whole)) << std::hex << Background;
  }
}

TEST_F(DiagramRenderTest, LeavesTheTreesViewAndWhatItsLastPaintLeftAsTheyWere) {
  // Bars that follow the diagram after each paint, and bars set by hand.
  for (const bool Automatic : {true, false}) {
    Tree.HorzScrollBar().SetAutomatic(Automatic);
    Tree.VertScrollBar().SetAutomatic(Automatic);
    PaintPanel(Tree, ViewWidth, ViewHeight);
    const TTreeState Before = State();
    ASSERT_TRUE(Before.HorzBar[0] && Before.VertBar[0]);  // both bars show
    for (const TDiagramArea& Area : Areas) {
      QImage Image = Blank(PixelsOf(Area));
      QPainter Painter(&Image);
      Tree.DrawDiagram(Painter, Area);
      EXPECT_TRUE(State() == Before) << Automatic << " " << Area.Origin.X;
    }
    PaintPanel(Tree, ViewWidth, ViewHeight);
    EXPECT_TRUE(State() == Before) << Automatic;
  }
  EXPECT_EQ(Events, 0);
}

}  // namespace
}  // namespace kiv::test
