// A tree's diagram drawn elsewhere: a pass through a view of its own at
// 100 %, scrolled to the area and scaled by a transform, after which the
// tree's own view is put back where a paint leaves its traces.
#include <QPainter>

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
  Image.fill(Qt::transparent);
  QPainter Painter(&Image);
  DrawDiagram(Painter, {{Area.Left, Area.Top},
                        {Area.Width(), Area.Height()},
                        {Pixels.width() / Area.Width(), Pixels.height() / Area.Height()}});
  Painter.end();
  return Image;
}

}  // namespace kiv
