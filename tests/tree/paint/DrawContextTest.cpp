// What a paint hands every shape it draws: the visible area, the selection
// look with the focus taken into account and the hot-track look, to a shape
// class that draws something of its own; and the level of detail's rule that
// takes a border too thin to stroke into the fill of its body.
#include <QColor>
#include <algorithm>
#include <vector>

#include "PaintFixture.h"
#include "kiv/canvas/contract/KivTransform.h"
#include "kiv/platform/KivMath.h"
#include "kiv/tree/draw/TreeDrawContext.h"
#include "kiv/tree/format/TreeHotTrack.h"
#include "kiv/tree/node/TreeSelection.h"
#include "tree/paint/TreePaintIndex.h"

namespace kiv::test {
namespace {

// A shape that draws a green dot over its centre and keeps what it was given.
class TDottedShape : public TTreeNodeShape {
 public:
  using TTreeNodeShape::TTreeNodeShape;
  void Draw(const TTreeDrawContext& Context) override {
    TTreeNodeShape::Draw(Context);
    Views.push_back(Context.View);
    Fills.push_back(Context.FillSelected ? Context.SelectedColor : 0);
    HotTracked.push_back(Context.HotTrack != nullptr);
    Context.Canvas.Brush().SetStyle(TBrushKind::Solid);
    Context.Canvas.Brush().SetColor(clGreen);
    Context.Canvas.Pen().SetStyle(psClear);
    Context.Canvas.RectangleWithZ({XCenter() - 3, YCenter() - 3, XCenter() + 3, YCenter() + 3}, TreeZ);
  }
  std::vector<TRectF> Views;
  std::vector<TAlphaColor> Fills;
  std::vector<bool> HotTracked;
};

class DrawContextTest : public PaintTest {
 protected:
  TDottedShape* AddDotted(int X0, int Y0, int X1, int Y1) {
    auto* Shape = new TDottedShape(nullptr);
    Shape->SetTree(&Tree);
    Shape->SetX0(X0);
    Shape->SetY0(Y0);
    Shape->SetX1(X1);
    Shape->SetY1(Y1);
    Shape->SetColor(clRed);
    Shape->Border().SetVisible(false);
    return Shape;
  }
};

TEST_F(DrawContextTest, AnOverridingShapeDrawsWithWhatThePaintHandsIt) {
  TDottedShape* Shape = AddDotted(20, 20, 80, 60);
  const QImage Image = Render(Tree);
  EXPECT_EQ(PixelAt(Image, 30, 30), clRed);
  EXPECT_EQ(PixelAt(Image, Round(Shape->XCenter()), Round(Shape->YCenter())), clGreen);
  ASSERT_EQ(Shape->Views.size(), 1u);
  const TRectF& View = Shape->Views[0];
  const TRectF& Visible = Tree.VisibleBounds();
  EXPECT_EQ(View.Left, Visible.Left);
  EXPECT_EQ(View.Top, Visible.Top);
  EXPECT_EQ(View.Right, Visible.Right);
  EXPECT_EQ(View.Bottom, Visible.Bottom);
  EXPECT_FALSE(Shape->HotTracked[0]);
}

TEST_F(DrawContextTest, TheSelectionLookFollowsTheFocus) {
  TDottedShape* Shape = AddDotted(20, 20, 80, 60);
  Shape->SetSelected(true);
  Tree.HotTrack().SetActive(true);
  for (const bool Focused : {true, false}) {
    Tree.Selected().SetFocused(Focused);
    const QImage Image = Render(Tree);
    const TAlphaColor Expected = Focused ? Tree.Selected().Color() : Tree.Selected().ColorUnFocused();
    EXPECT_EQ(Shape->Fills.back(), Expected);
    EXPECT_TRUE(Shape->HotTracked.back());
    EXPECT_EQ(PixelAt(Image, 30, 30), Expected) << "focused " << Focused;
  }
}

TEST_F(DrawContextTest, ShapesOutsideTheViewAreNotHandedAnything) {
  TDottedShape* Inside = AddDotted(20, 20, 80, 60);
  TDottedShape* Outside = AddDotted(400, 20, 460, 60);
  Render(Tree);
  EXPECT_EQ(Inside->Views.size(), 1u);
  EXPECT_TRUE(Outside->Views.empty());
}

// A 100 x 100 filled box with a black border PenWidth wide, drawn under a
// painter scaled by a tenth (as a map is), with or without the level of detail.
QImage ScaledBox(float PenWidth, bool LevelOfDetail) {
  TTree Tree{nullptr};
  PrepareTree(Tree);
  Tree.CrossBox().SetVisible(false);
  Tree.PaintIndex().SetLevelOfDetail(LevelOfDetail);
  TTreeNodeShape* Box = AddBox(Tree, 100, 100, 300, 300, clWhite);
  Box->Border().SetVisible(true);
  Box->Border().SetColor(clBlack);
  Box->Border().SetWidth(PenWidth);
  TKivTransform Transform;
  Transform.Enabled = true;
  Transform.Scale = {0.1f, 0.1f, 0};
  Tree.Canvas().SetTransform(&Transform);
  QImage Image(ImageWidth, ImageHeight, QImage::Format_ARGB32_Premultiplied);
  Image.fill(Qt::white);
  {
    QPainter Painter(&Image);
    Tree.Draw(&Painter, TRectF{0, 0, ImageWidth * 10.0f, ImageHeight * 10.0f});
  }
  Tree.Canvas().SetTransform(nullptr);
  return Image;
}

// The darkest pixel along the box's left edge (x = 10 at a tenth).
int DarkestOnEdge(const QImage& Image) {
  int Darkest = 255;
  for (int X = 9; X <= 11; ++X) Darkest = std::min(Darkest, qGray(Image.pixel(X, 20)));
  return Darkest;
}

// How far the image is from white, summed over its pixels.
double Ink(const QImage& Image) {
  double Sum = 0;
  for (int Y = 0; Y < Image.height(); ++Y)
    for (int X = 0; X < Image.width(); ++X) Sum += 255 - qGray(Image.pixel(X, Y));
  return Sum;
}

TEST_F(DrawContextTest, ABorderUnderAQuarterOfADevicePixelGoesIntoTheFill) {
  struct TCase {
    float PenWidth;  // diagram units; a tenth of it on the device
    bool IntoFill;
  };
  for (const TCase& Case : {TCase{1, true}, TCase{2, true}, TCase{3, false}, TCase{10, false}}) {
    const QImage Full = ScaledBox(Case.PenWidth, false);
    const QImage Simple = ScaledBox(Case.PenWidth, true);
    ASSERT_LT(DarkestOnEdge(Full), 255) << Case.PenWidth;
    if (Case.IntoFill) {
      // No rim: the edge is no darker than the middle of the body...
      EXPECT_EQ(DarkestOnEdge(Simple), qGray(Simple.pixel(20, 20))) << Case.PenWidth;
      EXPECT_LT(qGray(Simple.pixel(20, 20)), 255) << Case.PenWidth;
      // ...which carries about the border's ink.
      EXPECT_GT(Ink(Simple), Ink(Full) * 0.6) << Case.PenWidth;
      EXPECT_LT(Ink(Simple), Ink(Full) * 1.4) << Case.PenWidth;
    } else {
      EXPECT_EQ(Simple, Full) << Case.PenWidth;
    }
  }
}

}  // namespace
}  // namespace kiv::test
