// The navigator's frame: placing it from the tree's view, moving the view
// when the user drags, resizes or clicks, zooming it when the frame is
// resized or the wheel turns (ResizeZooms), and keeping the view inside the
// diagram. Both directions convert through the tree's projection on each
// axis (TNavigatorAxis), so they are exact inverses at every zoom.
#include <QRect>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "kiv/canvas/attributes/KivPen.h"
#include "kiv/canvas/contract/View3DOptions.h"
#include "kiv/navigator/TreeNavigator.h"
#include "kiv/platform/KivMath.h"
#include "kiv/tools/rectangle/RectangleTool.h"
#include "kiv/tree/Tree.h"
#include "navigator/NavigatorAccessible.h"
#include "panel/control/PanelScope.h"

namespace kiv {

namespace {

constexpr int WidestAutoFrame = 5;
// Zooms the frame may set, in percent.
constexpr double LeastZoom = 1;
constexpr double MostZoom = 10000;
// Qt's wheel delta of one notch, and the zoom change of a notch.
constexpr int NotchDelta = 120;
constexpr double WheelZoomStep = 0.05;

// The tree's drawing area on one axis: where it starts, its length, and the
// projection's centre measured from its start. Before the tree has painted,
// its whole size.
struct TViewArea {
  double Start, Length, Centre;
};

TViewArea HorizontalArea(const TCustomTree& Tree) {
  if (Tree.ChartWidth() <= 0) return {0, Tree.Width(), double(Round(Tree.Width() * 0.5))};
  const TRectF& B = Tree.ChartBounds();
  return {B.Left, B.Right - B.Left, Tree.ChartXCenter() - B.Left};
}

TViewArea VerticalArea(const TCustomTree& Tree) {
  if (Tree.ChartHeight() <= 0) return {0, Tree.Height(), double(Round(Tree.Height() * 0.5))};
  const TRectF& B = Tree.ChartBounds();
  return {B.Top, B.Bottom - B.Top, Tree.ChartYCenter() - B.Top};
}

TNavigatorAxis AxisOf(const TViewArea& Area, double ZoomPercent, double Total, float MapStart, float MapEnd) {
  return TNavigatorAxis{Area.Centre, Area.Length,     std::max(1.0, ZoomPercent) / 100,
                        Total,       Round(MapStart), std::max(1.0, double(MapEnd) - double(MapStart))};
}

// A frame of Length kept inside the map from Start to End on one axis; a
// frame longer than the map ends at the map's far edge minus its length.
int KeptInside(int At, int Length, float Start, float End) {
  if (At < Round(Start)) return Round(Start);
  const int Farthest = Round(End - float(Length));
  return Farthest < At ? Farthest : At;
}

}  // namespace

TKivSize TTreeNavigator::MapDiagramSize() const {
  return IMapDiagram.Width > 0 && IMapDiagram.Height > 0 ? IMapDiagram : TotalSize();
}

TNavigatorAxis TTreeNavigator::HorizontalAxis(double ZoomPercent) const {
  const TRectF Map = MapArea();
  return AxisOf(HorizontalArea(*FTree), ZoomPercent, MapDiagramSize().Width, Map.Left, Map.Right);
}

TNavigatorAxis TTreeNavigator::VerticalAxis(double ZoomPercent) const {
  const TRectF Map = MapArea();
  return AxisOf(VerticalArea(*FTree), ZoomPercent, MapDiagramSize().Height, Map.Top, Map.Bottom);
}

TRectF TTreeNavigator::MapArea() const {
  const float Across = Width(), Down = Height();
  const TKivSize Diagram = MapDiagramSize();
  if (!FKeepProportions || Diagram.Width <= 0 || Diagram.Height <= 0) return {0, 0, Across, Down};
  // As large as fits, never larger than the diagram at 100 %.
  const double Scale = std::min({double(Across) / Diagram.Width, double(Down) / Diagram.Height, 1.0});
  const int MapWidth = std::max(1, Round(Diagram.Width * Scale));
  const int MapHeight = std::max(1, Round(Diagram.Height * Scale));
  const int Left = std::max(0, Round(Across) - MapWidth) / 2, Top = std::max(0, Round(Down) - MapHeight) / 2;
  return {float(Left), float(Top), float(Left + MapWidth), float(Top + MapHeight)};
}

QRectF TTreeNavigator::ShownPart() const {
  const TKivSize Size = MapDiagramSize();
  if (!FTree || Size.Width <= 0 || Size.Height <= 0) return {};
  const double Zoom = FTree->PendingZoom();
  const TNavigatorAxis X = HorizontalAxis(Zoom), Y = VerticalAxis(Zoom);
  const TView3DOptions& View = FTree->View3DOptions();
  return {X.ViewStart(View.HorizOffsetFloat()) / X.Total, Y.ViewStart(View.VertOffsetFloat()) / Y.Total,
          X.ViewLength / X.Zoom / X.Total, Y.ViewLength / Y.Zoom / Y.Total};
}

void TTreeNavigator::Reposition() {
  if (!FTree || IRepositioning || IRefreshing) return;
  const TKivSize Size = MapDiagramSize();
  if (Size.Width <= 0 || Size.Height <= 0) return;
  if (!FScrollOutside) ClampOffsets();
  // While the tree is changing its zoom, the frame shows the new one.
  PlaceFrame(FTree->PendingZoom());
}

void TTreeNavigator::PlaceFrame(double Zoom) {
  const TNavigatorAxis X = HorizontalAxis(Zoom), Y = VerticalAxis(Zoom);
  const TView3DOptions& View = FTree->View3DOptions();
  // The part of the map the view shows, grown about its centre to the
  // smallest size the frame has.
  const int Width = X.FrameLength(), Height = Y.FrameLength();
  const int Across = std::max(0, FMinimumFrameSize - Width), Down = std::max(0, FMinimumFrameSize - Height);
  IFramePad = QMargins(Across / 2, Down / 2, Across - Across / 2, Down - Down / 2);
  IPlacedFrame =
      QRect(X.FrameStart(View.HorizOffsetFloat()), Y.FrameStart(View.VertOffsetFloat()), Width, Height) +
      IFramePad;
  ITool->SetLeft(IPlacedFrame.x());
  ITool->SetTop(IPlacedFrame.y());
  ITool->SetWidth(IPlacedFrame.width());
  ITool->SetHeight(IPlacedFrame.height());
  if (FAutoBorderSize) ITool->Shape().Pen().SetWidth(std::clamp(ITool->Width() / 8, 1, WidestAutoFrame));
  NavigatorValueChanged(*this);
}

void TTreeNavigator::ClampOffsets() {
  TView3DOptions& View = FTree->View3DOptions();
  const double Zoom = FTree->PendingZoom();
  const double Horizontal = HorizontalAxis(Zoom).Clamp(View.HorizOffsetFloat());
  if (Horizontal != View.HorizOffsetFloat()) View.SetHorizOffsetFloat(Horizontal);
  const double Vertical = VerticalAxis(Zoom).Clamp(View.VertOffsetFloat());
  if (Vertical != View.VertOffsetFloat()) View.SetVertOffsetFloat(Vertical);
}

void TTreeNavigator::SelectorMoved() {
  if (!FTree) return;
  TTemporaryValue<bool> Repositioning(IRepositioning, true);
  // The part of the map the view is to show: the frame without the room it
  // has beyond that part to be large enough.
  const QMargins Pad = IFramePad;
  const int Width = ITool->Width() - Pad.left() - Pad.right();
  const int Height = ITool->Height() - Pad.top() - Pad.bottom();
  int Left = ITool->Left() + Pad.left(), Top = ITool->Top() + Pad.top();
  if (!FScrollOutside) {
    const TRectF Map = MapArea();
    Left = KeptInside(Left, Width, Map.Left, Map.Right);
    Top = KeptInside(Top, Height, Map.Top, Map.Bottom);
    if (Left - Pad.left() != ITool->Left()) ITool->SetLeft(Left - Pad.left());
    if (Top - Pad.top() != ITool->Top()) ITool->SetTop(Top - Pad.top());
  }
  // A step that leaves the frame where Reposition put it writes no offsets,
  // which would drift by their round trip through the frame; it is still a
  // move the user made.
  if (ITool->Left() != IPlacedFrame.x() || ITool->Top() != IPlacedFrame.y()) {
    const double Zoom = FTree->View3DOptions().ZoomFloat();
    TView3DOptions& View = FTree->View3DOptions();
    View.SetHorizOffsetFloat(HorizontalAxis(Zoom).OffsetFor(Left));
    View.SetVertOffsetFloat(VerticalAxis(Zoom).OffsetFor(Top));
    IPlacedFrame.moveTo(ITool->Left(), ITool->Top());
    if (!FScrollOutside) {
      const double Horizontal = View.HorizOffsetFloat(), Vertical = View.VertOffsetFloat();
      ClampOffsets();
      // A frame larger than the map, kept at the far edge, asks for a view
      // starting before the diagram, which the clamp moves to the diagram's
      // start: the frame shows where the view went.
      const TRectF Map = MapArea();
      const bool Larger = float(Width) > Map.Right - Map.Left || float(Height) > Map.Bottom - Map.Top;
      if (Larger && (View.HorizOffsetFloat() != Horizontal || View.VertOffsetFloat() != Vertical))
        PlaceFrame(Zoom);
    }
  }
  FrameMoved();
}

void TTreeNavigator::FrameMoved() {
  if (OnSelectionMoved) OnSelectionMoved(this);
  if (TNavigatorSignals* Signals = NavigatorSignalsIfAny()) emit Signals->frameMoved();
}

void TTreeNavigator::SelectorResized() {
  TTemporaryValue<bool> Repositioning(IRepositioning, true);
  const QRect Before = IPlacedFrame;
  const QRect After(ITool->Left(), ITool->Top(), ITool->Width(), ITool->Height());
  const double Zoom = FTree->View3DOptions().ZoomFloat();
  // The side the user changed decides the zoom; the other follows it at the
  // view's proportions.
  const double Factor = After.width() != Before.width() ? HorizontalAxis(Zoom).ZoomFor(After.width())
                                                        : VerticalAxis(Zoom).ZoomFor(After.height());
  const double NewZoom = std::clamp(100 * Factor, LeastZoom, MostZoom);
  const TNavigatorAxis X = HorizontalAxis(NewZoom), Y = VerticalAxis(NewZoom);
  // Edges the user did not move stay where they are.
  const int Left =
      After.left() != Before.left() ? After.left() + After.width() - X.FrameLength() : After.left();
  const int Top = After.top() != Before.top() ? After.top() + After.height() - Y.FrameLength() : After.top();
  ZoomViewTo(NewZoom, X.DiagramAt(Left), Y.DiagramAt(Top));
}

void TTreeNavigator::ZoomViewTo(double ZoomPercent, double StartX, double StartY) {
  TView3DOptions& View = FTree->View3DOptions();
  View.SetZoomFloat(ZoomPercent);
  View.SetHorizOffsetFloat(HorizontalAxis(ZoomPercent).OffsetForStart(StartX));
  View.SetVertOffsetFloat(VerticalAxis(ZoomPercent).OffsetForStart(StartY));
  if (!FScrollOutside) ClampOffsets();
  PlaceFrame(ZoomPercent);
  FrameMoved();
}

void TTreeNavigator::MouseWheel(TShiftState Shift, int WheelDelta, bool& Handled) {
  if (!FResizeZooms || !FTree) {
    TChart::MouseWheel(Shift, WheelDelta, Handled);
    return;
  }
  Handled = true;
  IWheelRest += WheelDelta;
  const int Notches = IWheelRest / NotchDelta;
  IWheelRest -= Notches * NotchDelta;
  if (Notches == 0) return;
  TTemporaryValue<bool> Repositioning(IRepositioning, true);
  const TView3DOptions& View = FTree->View3DOptions();
  const double Zoom = View.ZoomFloat();
  const double CentreX = HorizontalAxis(Zoom).ViewCentre(View.HorizOffsetFloat());
  const double CentreY = VerticalAxis(Zoom).ViewCentre(View.VertOffsetFloat());
  // Each notch away from the user zooms in by 5 %, as the tree's own wheel.
  double NewZoom = Zoom;
  for (int I = 0; I < std::abs(Notches); ++I) {
    const double Step = std::max(1.0, NewZoom * WheelZoomStep);
    NewZoom = std::clamp(Notches > 0 ? NewZoom + Step : NewZoom - Step, LeastZoom, MostZoom);
  }
  const TNavigatorAxis X = HorizontalAxis(NewZoom), Y = VerticalAxis(NewZoom);
  ZoomViewTo(NewZoom, CentreX - X.ViewLength / (2 * X.Zoom), CentreY - Y.ViewLength / (2 * Y.Zoom));
}

void TTreeNavigator::MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) {
  TChart::MouseDown(Button, Shift, X, Y);
  IPressOnSelector = ITool->Dragging() || ITool->Resizing();
}

void TTreeNavigator::MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y) {
  ILastRelease = {X, Y};
  TChart::MouseUp(Button, Shift, X, Y);
}

void TTreeNavigator::Click() {
  TChart::Click();
  const bool EndedDrag = std::exchange(IPressOnSelector, false);
  if (!FTree || !FClickToNavigate || EndedDrag) return;
  TTemporaryValue<bool> Repositioning(IRepositioning, true);
  // The part of the map the view shows is centred on the click and kept
  // inside the map; the frame around it follows.
  const auto Centred = [](float At, int Length, float MapStart, float MapEnd) {
    const float Start = std::max(MapStart, At - Length * 0.5f);
    return Round(std::min(Start, MapEnd - Length));
  };
  const TRectF Map = MapArea();
  const QRect Part = QRect(ITool->Left(), ITool->Top(), ITool->Width(), ITool->Height()) - IFramePad;
  ITool->SetLeft(Centred(ILastRelease.X, Part.width(), Map.Left, Map.Right) - IFramePad.left());
  ITool->SetTop(Centred(ILastRelease.Y, Part.height(), Map.Top, Map.Bottom) - IFramePad.top());
  SelectorMoved();
}

}  // namespace kiv
