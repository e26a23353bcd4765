// Measuring a whole diagram for kivtree's pictures and drawing parts of it.
#include "KivTreePicture.h"

#include <QPainter>
#include <QRectF>
#include <cmath>

#include "kiv/canvas/contract/View3DOptions.h"
#include "kiv/platform/KivExceptions.h"
#include "kiv/tree/Tree.h"

namespace kivtree {

using namespace kiv;

namespace {

// Blank pixels round a whole diagram, so that outlines on its edges show.
constexpr double PictureMargin = 2;

}  // namespace

void ShowDiagramOnly(TCustomTree& Tree) {
  Tree.SetBevelInner(bvNone);
  Tree.SetBevelOuter(bvNone);
  Tree.SetBorderWidth(0);
}

namespace {

// The diagram at 100 %, not scrolled.
void PrepareForPicture(TCustomTree& Tree) {
  ShowDiagramOnly(Tree);
  Tree.View3DOptions().SetZoomFloat(100);
  Tree.View3DOptions().SetHorizOffsetFloat(0);
  Tree.View3DOptions().SetVertOffsetFloat(0);
}

}  // namespace

std::string WholePixels(double Side) { return QString::number(Side, 'f', 0).toStdString(); }

TWholePicture MeasureWholePicture(TCustomTree& Tree, double ZoomPercent) {
  PrepareForPicture(Tree);
  // The total bounds come from a drawing pass: one into a single pixel.
  Tree.DiagramImage(TRectF{0, 0, 1, 1}, QSize(1, 1));
  const TRectF Bounds = Tree.TotalBounds();
  if (Tree.Shapes().Count() == 0) throw EKivError("nothing to draw: the diagram is empty");
  if (Bounds.Left > Bounds.Right || Bounds.Top > Bounds.Bottom)
    throw EKivError("nothing to draw: the shapes cover no area (hidden, or with X1 < X0 or Y1 < Y0)");
  TWholePicture Picture;
  Picture.Scale = ZoomPercent / 100;
  Picture.Width = std::ceil(double(Bounds.Right - Bounds.Left) * Picture.Scale) + 1 + 2 * PictureMargin;
  Picture.Height = std::ceil(double(Bounds.Bottom - Bounds.Top) * Picture.Scale) + 1 + 2 * PictureMargin;
  const TRectF Chart = Tree.ChartBounds();
  Picture.Origin = {float(Bounds.Left - Chart.Left - PictureMargin / Picture.Scale),
                    float(Bounds.Top - Chart.Top - PictureMargin / Picture.Scale)};
  return Picture;
}

void DrawPicturePart(TCustomTree& Tree, QPainter& Painter, const TWholePicture& Picture, const QRectF& Part) {
  const float Scale = float(Picture.Scale);
  Tree.DrawDiagram(Painter, {{float(Picture.Origin.X + Part.left() / Picture.Scale),
                              float(Picture.Origin.Y + Part.top() / Picture.Scale)},
                             {float(Part.width() / Picture.Scale), float(Part.height() / Picture.Scale)},
                             {Scale, Scale}});
}

}  // namespace kivtree
