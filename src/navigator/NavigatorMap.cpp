// The navigator's map: the whole diagram drawn at 100 % into an image of
// the quality's size, which becomes the chart's stretched back image. The
// tree's view, buffering and repainting are put back as they were.
#include <QMetaObject>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <utility>

#include "kiv/canvas/contract/Canvas3D.h"
#include "kiv/canvas/contract/KivTransform.h"
#include "kiv/canvas/contract/View3DOptions.h"
#include "kiv/navigator/TreeNavigator.h"
#include "kiv/panel/control/PanelScope.h"
#include "kiv/platform/KivMath.h"
#include "kiv/tree/Tree.h"

namespace kiv {

int MapLongerSide(TNavigatorQuality Quality) {
  switch (Quality) {
    case nqLow:
      return 512;
    case nqHigh:
      return 2048;
    case nqHighest:
      return 4096;
    case nqNormal:
      break;
  }
  return 1024;
}

QSize MapSize(float Width, float Height, TNavigatorQuality Quality) {
  const int Side = MapLongerSide(Quality);
  const float Ratio = Height > 0 ? Width / Height : 1.0f;
  if (Width > Height) return {Side, std::max(1, Round(Side / Ratio))};
  return {std::max(1, Round(Side * Ratio)), Side};
}

void TTreeNavigator::RefreshTreeMap() {
  if (IRefreshing || !FTree) return;
  TTemporaryValue<bool> Refreshing(IRefreshing, true);
  // The passes below draw the tree elsewhere; its own layout comes back.
  TScopeExit RestoreMetrics(
      [Tree = FTree, Metrics = FTree->PassMetrics()] { Tree->RestorePassMetrics(Metrics); });
  TKivSize Size = TotalSize();
  if (Size.Width == 0 || Size.Height == 0) {
    // Total bounds come from a drawing pass: one into a single pixel.
    FTree->KivCreateBitmap(0, TRectF{0, 0, 1, 1});
    Size = TotalSize();
    if (Size.Width == 0 || Size.Height == 0) return;
  }
  BackImage().SetImage(RenderMap(Size.Width, Size.Height));
  IMapDiagram = Size;
  RepaintTreeAfterMap();
  Invalidate();
  if (OnMapRendered) OnMapRendered(this);
}

QImage TTreeNavigator::RenderMap(float Width, float Height) {
  QImage Map(MapSize(Width, Height, FQuality), QImage::Format_ARGB32_Premultiplied);
  Map.fill(Qt::transparent);
  TView3DOptions& View = FTree->View3DOptions();
  // The view goes to 100 % at the origin without telling anyone, and back.
  TScopeExit RestoreView([&View, Zoom = View.ZoomFloat(), X = View.HorizOffsetFloat(),
                          Y = View.VertOffsetFloat(), Scrolled = std::exchange(View.OnScrolled, nullptr),
                          Zooming = std::exchange(View.OnChangedZoom, nullptr)] {
    View.SetZoomFloat(Zoom);
    View.SetHorizOffsetFloat(X);
    View.SetVertOffsetFloat(Y);
    View.OnScrolled = Scrolled;
    View.OnChangedZoom = Zooming;
  });
  View.SetZoomFloat(100);
  View.SetHorizOffsetFloat(0);
  View.SetVertOffsetFloat(0);
  // The whole pass is scaled so that (0, 0)-(Width, Height) fills the map.
  TKivTransform Scale;
  Scale.Enabled = true;
  Scale.Scale = {Map.width() / Width, Map.height() / Height, 0};
  TCanvas3D& Canvas = FTree->Canvas();
  TScopeExit RemoveScale([&Canvas, Previous = Canvas.Transform()] { Canvas.SetTransform(Previous); });
  Canvas.SetTransform(&Scale);
  QPainter Painter(&Map);
  FTree->DrawUnbuffered(Painter, TRectF{0, 0, Width, Height});
  return Map;
}

void TTreeNavigator::RepaintTreeAfterMap() {
  QWidget* TreeWidget = FTree->Widget();
  if (!TreeWidget) return;
  // Queued: from inside the tree's paint an immediate request is lost.
  TCustomTree* Tree = FTree;
  QMetaObject::invokeMethod(
      TreeWidget, [Tree] { Tree->Invalidate(); }, Qt::QueuedConnection);
}

}  // namespace kiv
