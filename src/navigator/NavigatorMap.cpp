// The navigator's map: the whole diagram drawn at 100 % into an image of
// the quality's size, which becomes the chart's stretched back image, and
// the redrawing of parts of it after edits. The tree draws them without
// scrolling or zooming its own view.
#include <QMetaObject>
#include <QPainter>
#include <QRegion>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <vector>

#include "kiv/navigator/TreeNavigator.h"
#include "kiv/platform/KivMath.h"
#include "kiv/tree/Tree.h"
#include "panel/control/PanelScope.h"

namespace kiv {

namespace {

// Map pixels around a redrawn area that antialiased edges may touch.
constexpr int AntialiasRoom = 2;
// Diagram units around a redrawn area from which shapes outside it may reach
// in (their pictures, outlines and text).
constexpr float SpillRoom = 48;
// Many scattered areas are redrawn as this many horizontal strips, each the
// bounding box of the areas in it.
constexpr int MostPasses = 32;
constexpr int Strips = 8;

// The map pixels covering a diagram area, with room for antialiasing. Areas
// reaching anywhere (a connection with text) are cut to the map first; the
// extent of a shape with X1 < X0 or Y1 < Y0 comes turned over.
QRect MapPixelsOf(const TRectF& Area, TPointF Scale, const QRect& Map) {
  const auto Pixel = [](double At, int Last) { return int(std::clamp(At, -1.0, Last + 1.0)); };
  const auto [Left, Right] = std::minmax(Area.Left, Area.Right);
  const auto [Top, Bottom] = std::minmax(Area.Top, Area.Bottom);
  const QRect Pixels(QPoint(Pixel(std::floor(Left * Scale.X) - AntialiasRoom, Map.right()),
                            Pixel(std::floor(Top * Scale.Y) - AntialiasRoom, Map.bottom())),
                     QPoint(Pixel(std::ceil(Right * Scale.X) + AntialiasRoom, Map.right()),
                            Pixel(std::ceil(Bottom * Scale.Y) + AntialiasRoom, Map.bottom())));
  return Pixels.intersected(Map);
}

std::vector<QRect> PassesFor(const QRegion& Dirty, const QSize& Map) {
  if (Dirty.rectCount() <= MostPasses) return {Dirty.begin(), Dirty.end()};
  std::vector<QRect> Passes;
  const int StripHeight = (Map.height() + Strips - 1) / Strips;
  for (int Top = 0; Top < Map.height(); Top += StripHeight) {
    const QRect Box = Dirty.intersected(QRect(0, Top, Map.width(), StripHeight)).boundingRect();
    if (!Box.isEmpty()) Passes.push_back(Box);
  }
  return Passes;
}

}  // namespace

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
  TKivSize Size = TotalSize();
  if (Size.Width == 0 || Size.Height == 0) {
    // Total bounds come from a drawing pass: one into a single pixel.
    FTree->DiagramImage(TRectF{0, 0, 1, 1}, QSize(1, 1));
    Size = TotalSize();
    if (Size.Width == 0 || Size.Height == 0) return;
  }
  BackImage().SetImage(RenderMap(Size.Width, Size.Height));
  IMapDiagram = Size;
  if (FKeepProportions) PlaceMapImage();
  RepaintTreeAfterMap();
  Invalidate();
  if (OnMapRendered) OnMapRendered(this);
  if (TNavigatorSignals* Signals = NavigatorSignalsIfAny()) emit Signals->mapRendered();
}

QImage TTreeNavigator::RenderMap(float Width, float Height) {
  // The quality's size in logical pixels, each as many device pixels as the
  // screen has: on a high-density screen the map is as sharp as the tree.
  const qreal Ratio = MapDeviceRatio();
  const QSize Logical = MapSize(Width, Height, FQuality);
  const QSize Pixels(qRound(Logical.width() * Ratio), qRound(Logical.height() * Ratio));
  // A map of the same size that nothing else shares is drawn over in place:
  // merely mapping a fresh image of the largest quality into memory costs
  // half as much as drawing it. Should drawing over it fail, the back image
  // is left empty.
  const QImage& Current = BackImage().Image();
  QImage Map = Current.size() == Pixels && Current.devicePixelRatio() == Ratio && Current.isDetached()
                   ? BackImage().TakeImage()
                   : QImage(Pixels, QImage::Format_ARGB32_Premultiplied);
  Map.setDevicePixelRatio(Ratio);
  // (0, 0)-(Width, Height) fills the map.
  FTree->DrawDiagramOnto(Map, TRectF{0, 0, Width, Height});
  return Map;
}

qreal TTreeNavigator::MapDeviceRatio() const {
  const QWidget* Shown = Widget();
  return Shown ? Shown->devicePixelRatio() : 1.0;
}

void TTreeNavigator::FollowScreenRatio() {
  if (BackImage().IsEmpty() || BackImage().Image().devicePixelRatio() == MapDeviceRatio()) return;
  RefreshTreeMap();
}

TPointF TTreeNavigator::MapScale() {
  return {BackImage().Width() / IMapDiagram.Width, BackImage().Height() / IMapDiagram.Height};
}

void TTreeNavigator::RedrawMapAreas(const std::vector<TRectF>& Areas) {
  if (IRefreshing || !FTree || BackImage().IsEmpty()) return;
  TTemporaryValue<bool> Refreshing(IRefreshing, true);
  const TPointF Scale = MapScale();
  // Each pass shows more of the diagram than it redraws: pictures and text
  // of shapes just outside reach in, and the bevels and borders at the
  // pass's edges stay outside.
  const TRectF Chart = FTree->ChartBounds();
  const float Room = SpillRoom + std::max(0.0f, Chart.Left) + std::max(0.0f, Chart.Top);
  QRegion Dirty;
  for (const TRectF& Area : Areas) Dirty += MapPixelsOf(Area, Scale, BackImage().Image().rect());
  {
    QImage Map = BackImage().TakeImage();
    // Back in the picture however the passes end.
    TScopeExit PutBack([this, &Map] { BackImage().SetImage(Map); });
    QPainter Painter(&Map);
    // The passes are laid out on the map's device pixels.
    if (const qreal Ratio = Map.devicePixelRatio(); Ratio != 1) Painter.scale(1 / Ratio, 1 / Ratio);
    for (const QRect& Pixels : PassesFor(Dirty, Map.size())) {
      Painter.save();
      TScopeExit Restore([&Painter] { Painter.restore(); });
      Painter.setClipRect(Pixels);
      Painter.setCompositionMode(QPainter::CompositionMode_Source);
      Painter.fillRect(Pixels, Qt::transparent);
      Painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
      // The pass starts at a whole diagram unit (whole offsets keep the
      // projection's rounding as in the whole map); the painter shifts it
      // back to where the whole map has it.
      const TPointF Origin{std::floor(Pixels.left() / Scale.X - Room) - Chart.Left,
                           std::floor(Pixels.top() / Scale.Y - Room) - Chart.Top};
      Painter.translate(Origin.X * Scale.X, Origin.Y * Scale.Y);
      const TKivSize Size{Pixels.width() / Scale.X + 2 * Room + 2, Pixels.height() / Scale.Y + 2 * Room + 2};
      FTree->DrawDiagram(Painter, {Origin, Size, Scale});
    }
  }
  Invalidate();
  if (OnMapUpdated) OnMapUpdated(this);
  if (TNavigatorSignals* Signals = NavigatorSignalsIfAny()) emit Signals->mapUpdated();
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
