// The navigator as a component: construction, binding a tree, its options,
// the diagram's size and its published properties.
#include "kiv/navigator/TreeNavigator.h"

#include <algorithm>

#include "kiv/canvas/attributes/KivBrush.h"
#include "kiv/canvas/attributes/KivPen.h"
#include "kiv/component/ClassBuilder.h"
#include "kiv/panel/zoom/KivZoom.h"
#include "kiv/platform/KivMath.h"
#include "kiv/tools/rectangle/RectangleTool.h"
#include "kiv/tree/Tree.h"
#include "navigator/NavigatorAccessible.h"
#include "navigator/NavigatorBinding.h"
#include "navigator/NavigatorLiveMap.h"
#include "navigator/NavigatorScreenWatch.h"
#include "platform/KivLimits.h"

namespace kiv {

// Each property's third argument is a predicate on the navigator. It is true for ClickToNavigate
// only when that option is off, for Quality only away from nqNormal, and for MinimumFrameSize only
// when it is nonzero. For the other booleans it is true only when they are on. MinimumFrameSize is
// bounded to 0..MaxPartSize.
const TClassInfo& TTreeNavigator::StaticClassInfo() {
  using T = TTreeNavigator;
  static const TClassInfo Info =
      TClassBuilder<T>("TTreeNavigator", &TChart::StaticClassInfo())
          .Boolean("AutoRefresh", &T::AutoRefresh, &T::SetAutoRefresh,
                   [](const T& N) { return N.AutoRefresh(); })
          .Boolean("ClickToNavigate", &T::ClickToNavigate, &T::SetClickToNavigate,
                   [](const T& N) { return !N.ClickToNavigate(); })
          .Enum<TNavigatorQuality>("Quality", &T::Quality, &T::SetQuality,
                                   [](const T& N) { return N.Quality() != nqNormal; })
          .Boolean("ScrollOutside", &T::ScrollOutside, &T::SetScrollOutside,
                   [](const T& N) { return N.ScrollOutside(); })
          .Boolean("ResizeZooms", &T::ResizeZooms, &T::SetResizeZooms,
                   [](const T& N) { return N.ResizeZooms(); })
          .Boolean("KeepProportions", &T::KeepProportions, &T::SetKeepProportions,
                   [](const T& N) { return N.KeepProportions(); })
          .Integer(
              "MinimumFrameSize", &T::MinimumFrameSize, &T::SetMinimumFrameSize,
              [](const T& N) { return N.MinimumFrameSize() != 0; }, 0, MaxPartSize)
          .Component<TCustomTree>("Tree", &T::Tree, &T::SetTree)
          .Creatable([](TComponent* Owner) -> TComponent* { return new TTreeNavigator(Owner); })
          .Build();
  return Info;
}

// The chart is stripped to a flat, bare area whose stretched back image is the map. The rectangle
// tool is the frame the user drags over it.
TTreeNavigator::TTreeNavigator(TComponent* AOwner) : TChart(AOwner) {
  InstallNavigatorAccessibleFactory();
  Axes().Hide();
  Walls().Hide();
  Title().SetVisible(false);
  SetView3D(false);
  BackImage().SetMode(pbmStretch);
  // ITool is created with the navigator as owner, and GetChildren leaves it out of the children it
  // reports.
  ITool = new TRectangleTool(this);
  ITool->Selected().Hover().SetVisible(false);
  ITool->Shape().Pen().SetColor(0xFFFF0000);
  ITool->Shape().Brush().SetStyle(TBrushKind::None);
  ITool->Shape().SetTransparency(20);
  ITool->SetParentChart(this);
  ITool->OnDragging = [this](TKivCustomTool*) { SelectorMoved(); };
  ITool->OnResizing = [this](TKivCustomTool*) {
    // Resizing the frame zooms only with ResizeZooms on and a tree bound; otherwise a resize is
    // handled as a move.
    if (FResizeZooms && FTree)
      SelectorResized();
    else
      SelectorMoved();
  };
  // The screen watch exists only if a widget exists at construction. Its callback goes through
  // Forward to FollowScreenRatio, which redraws only when the map's device pixel ratio no longer
  // matches the widget's.
  if (QWidget* Shown = Widget())
    IScreenWatch =
        std::make_unique<TNavigatorScreenWatch>(*Shown, [this] { Forward([this] { FollowScreenRatio(); }); });
}

// SetTree(nullptr) drops the binding, the live map and the free notification while the navigator
// is still whole, before BeginDestruction starts tearing it down.
TTreeNavigator::~TTreeNavigator() {
  SetTree(nullptr);
  BeginDestruction();
}

TNavigatorSignals& TTreeNavigator::Signals() {
  return static_cast<TNavigatorSignals&>(TCustomKivPanelExtended::Signals());
}

// The cast holds because CreateSignals always makes a TNavigatorSignals.
TNavigatorSignals* TTreeNavigator::NavigatorSignalsIfAny() const {
  // The navigator makes its face as a TNavigatorSignals (CreateSignals).
  return static_cast<TNavigatorSignals*>(SignalsIfAny());
}

std::unique_ptr<TKivPanelSignals> TTreeNavigator::CreateSignals() const {
  return std::make_unique<TNavigatorSignals>();
}

void TTreeNavigator::SetQuality(TNavigatorQuality Value) {
  // An unchanged quality returns early, so the map is not rendered again.
  if (Value == FQuality) return;
  FQuality = Value;
  RefreshTreeMap();
}

void TTreeNavigator::SetScrollOutside(bool Value) {
  FScrollOutside = Value;
  // Only turning the option off repositions the frame at once.
  if (!Value) Reposition();
}

void TTreeNavigator::SetAutoRefresh(bool Value) {
  FAutoRefresh = Value;
  WatchTreeEdits();
}

void TTreeNavigator::UpdateMap() {
  // Without a live map, which means AutoRefresh is off or no tree is bound, there is nothing
  // pending and nothing is redrawn.
  if (ILiveMap) ILiveMap->Flush();
}

// A live map exists exactly while AutoRefresh is on and a tree is bound. An existing one is kept
// rather than rebuilt, so areas it has already collected are not lost.
void TTreeNavigator::WatchTreeEdits() {
  const bool Watch = FAutoRefresh && FTree;
  if (!Watch)
    ILiveMap.reset();
  else if (!ILiveMap)
    ILiveMap = std::make_unique<TNavigatorLiveMap>(*this, *FTree);
}

void TTreeNavigator::SetResizeZooms(bool Value) {
  FResizeZooms = Value;
  // Resizing stays allowed while either ResizeZooms is on or the tree allowed zooming when it was
  // bound.
  ITool->SetAllowResize(Value || IResizeAtBinding);
}

void TTreeNavigator::SetKeepProportions(bool Value) {
  if (Value == FKeepProportions) return;
  FKeepProportions = Value;
  PlaceMapImage();
  Reposition();
  Invalidate();
}

void TTreeNavigator::SetMinimumFrameSize(int Value) {
  // A negative size is stored as 0.
  FMinimumFrameSize = std::max(0, Value);
  Reposition();
}

void TTreeNavigator::PlaceMapImage() {
  if (!FKeepProportions) {
    BackImage().SetMode(pbmStretch);
    return;
  }
  const TRectF Map = MapArea();
  BackImage().SetMode(pbmCustom);
  // A placed picture's Right and Bottom are its width and height.
  BackImage().SetLeft(Round(Map.Left));
  BackImage().SetTop(Round(Map.Top));
  BackImage().SetRight(Round(Map.Right - Map.Left));
  BackImage().SetBottom(Round(Map.Bottom - Map.Top));
}

// Binding and live map both hold the old tree, so they go before FTree changes. IMapDiagram is
// zeroed so that the first layout counts as a size change. WatchTreeEdits comes last, after the
// first full map has been rendered.
void TTreeNavigator::SetTree(TCustomTree* Value) {
  if (Value == FTree) return;
  IBinding.reset();
  ILiveMap.reset();
  if (FTree) FTree->RemoveFreeNotification(this);
  FTree = Value;
  IMapDiagram = {0, 0};
  if (!FTree) return;
  FTree->FreeNotification(this);
  // This is captured once, at binding; later changes to the tree's zoom setting do not update it.
  IResizeAtBinding = FTree->Zoom().Allow();
  ITool->SetAllowResize(FResizeZooms || IResizeAtBinding);
  RefreshTreeMap();
  Reposition();
  WatchTreeEdits();
}

// When Value is the tree already bound, SetTree returns early and leaves the binding alone, so it
// is reset here as well and rebuilt for the current tree.
void TTreeNavigator::Bind(TCustomTree* Value) {
  SetTree(Value);
  IBinding.reset();
  if (FTree) IBinding = std::make_unique<TNavigatorBinding>(*this, *FTree);
}

void TTreeNavigator::Notification(TComponent* AComponent, TOperation Operation) {
  TChart::Notification(AComponent, Operation);
  if (Operation == opRemove && AComponent == FTree) {
    // The tree is still whole: it tells its watchers before freeing anything.
    IBinding.reset();
    ILiveMap.reset();
    FTree = nullptr;
    IMapDiagram = {0, 0};
  }
}

void TTreeNavigator::Resize() {
  TChart::Resize();
  if (FKeepProportions) PlaceMapImage();
  Reposition();
}

void TTreeNavigator::GetChildren(const std::function<void(TComponent&)>& Proc) const {
  TChart::GetChildren([&](TComponent& Child) {
    if (&Child != ITool) Proc(Child);
  });
}

// The size is measured from the diagram origin: Left and Top of the bounds are not subtracted.
TKivSize TTreeNavigator::TotalSize() const {
  if (!FTree) return {0, 0};
  const TRectF& Bounds = FTree->TotalBounds();
  return {Bounds.Right, Bounds.Bottom};
}

// For example, bounds reaching Right 800 and Bottom 400 give 2. With no tree, or a height of 0,
// the result is 1.
float TTreeNavigator::TotalBoundsRatio() const {
  const TKivSize Size = TotalSize();
  return FTree && Size.Height > 0 ? Size.Width / Size.Height : 1.0f;
}

}  // namespace kiv
