// A tree's diagram drawn elsewhere: a pass through a view of its own at
// 100 %, scrolled to the area and scaled by a transform, after which the
// tree's own view is put back where a paint leaves its traces.
#include <QPainter>
#include <algorithm>

#include "canvas/record/StripPainter.h"
#include "kiv/canvas/contract/Canvas3D.h"
#include "kiv/canvas/contract/KivTransform.h"
#include "kiv/canvas/contract/View3DOptions.h"
#include "kiv/tree/Tree.h"
#include "panel/control/PanelScope.h"

namespace kiv {

void TCustomTree::DrawDiagram(QPainter& Painter, const TDiagramArea& Area) {
  TCustomTree& Tree = *this;
  // The tree's view but at 100 %, scrolled so that Origin is at the corner;
  // a copy without a parent, so setting it repaints nothing and tells no one.
  TView3DOptions View;
  View.Assign(Tree.View3DOptions());
  View.SetZoomFloat(100);
  View.SetHorizOffsetFloat(-Area.Origin.X);
  View.SetVertOffsetFloat(-Area.Origin.Y);
  TKivTransform Scaling;
  Scaling.Enabled = true;
  Scaling.Scale = {Area.Scale.X, Area.Scale.Y, 0};
  // A paint leaves the visible area, the canvas's projection and the scroll
  // bars set for the view it drew; they follow the tree's own view again.
  TScopeExit FollowOwnView([&Tree, Visible = Tree.VisibleBounds()] {
    Tree.SetVisibleBounds(Visible);
    Tree.Canvas().Projection(100, Tree.ChartBounds(), Tree.ChartBounds());
    Tree.UpdateScrollBars();
  });
  Tree.DrawThrough(Painter, TRectF{0, 0, Area.Size.Width, Area.Size.Height}, View, Scaling);
}

QImage TCustomTree::DiagramImage(const TRectF& Area, const QSize& Pixels) {
  QImage Image(Pixels, QImage::Format_ARGB32_Premultiplied);
  DrawDiagramOnto(Image, Area);
  return Image;
}

namespace {

// Past this many shapes a map is mostly one-pixel marks, which the raster
// engine fills faster than they are recorded: a "Normal" map of 400 000
// shapes took 529 ms in strips against about 200 ms directly, and the demo
// of four million peaked at 3.3 GB against 1.4 GB.
constexpr int MostShapesInStrips = 10000;

// Clears the last column and row of Image.
void ClearFarEdges(QImage& Image) {
  const int Last = Image.width() - 1;
  for (int Y = 0; Y < Image.height(); ++Y) reinterpret_cast<QRgb*>(Image.scanLine(Y))[Last] = 0;
  std::fill_n(reinterpret_cast<QRgb*>(Image.scanLine(Image.height() - 1)), Image.width(), QRgb(0));
}

}  // namespace

void TCustomTree::DrawDiagramOnto(QImage& Image, const TRectF& Area) {
  if (Image.isNull()) return;
  // An opaque background covers every pixel of the pass but, by a hair of
  // rounding in the scale, those of the far column and row: only these need
  // clearing before it, not the whole image (a large map's fill costs a
  // tenth of drawing it).
  if (ErasesOpaque() && Image.format() == QImage::Format_ARGB32_Premultiplied)
    ClearFarEdges(Image);
  else
    Image.fill(Qt::transparent);
  // Logical pixels: the painter covers the device pixels of a high-density
  // image itself.
  const QSizeF Pixels = Image.deviceIndependentSize();
  const TDiagramArea Diagram{{Area.Left, Area.Top},
                             {Area.Width(), Area.Height()},
                             {float(Pixels.width()) / Area.Width(), float(Pixels.height()) / Area.Height()}};
  // A large image (a map of high quality) of a diagram that is not huge is
  // rasterised on two cores.
  const int Strips = Shapes().Count() <= MostShapesInStrips ? StripsFor(Image) : 1;
  if (!IStripPainter) IStripPainter = std::make_unique<TStripPainter>();
  const auto Draw = [&](QPainter& Painter) { DrawDiagram(Painter, Diagram); };
  IStripPainter->Paint(Image, Draw, Strips);
}

}  // namespace kiv
