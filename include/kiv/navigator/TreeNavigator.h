#pragma once
// TTreeNavigator: a map of a whole tree diagram with a frame (the selector)
// marking the part that the tree shows. Dragging or resizing the frame, or
// clicking on the map, scrolls the tree; the host calls Reposition when the
// tree scrolls, zooms or changes size, and the frame follows.
#include <QMargins>
#include <QRect>
#include <QRectF>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "kiv/chart/host/Chart.h"
#include "kiv/component/EnumNames.h"
#include "kiv/navigator/NavigatorAxis.h"
#include "kiv/navigator/NavigatorSignals.h"

namespace kiv {

class TCustomTree;
class TNavigatorBinding;
class TNavigatorLiveMap;
class TNavigatorScreenWatch;
class TRectangleTool;

// Size class of the map: its longer side is 1024, 512, 2048 or 4096 pixels
// (logical pixels: on a screen of device pixel ratio 2 the map holds twice as
// many each way).
enum TNavigatorQuality : std::uint8_t { nqNormal, nqLow, nqHigh, nqHighest };

// The longer side of the map, in logical pixels, for a quality.
int MapLongerSide(TNavigatorQuality Quality);
// The map's size in logical pixels for a diagram of Width x Height at a
// quality: the diagram's proportions, the longer side as the quality says,
// each side at least 1.
QSize MapSize(float Width, float Height, TNavigatorQuality Quality);

/// A map of a whole tree diagram with a frame that marks and drives the visible part.
class TTreeNavigator : public TChart {
  KIV_PERSISTENT(TTreeNavigator)

 public:
  using TNavigatorEvent = std::function<void(TTreeNavigator* Sender)>;

  // A chart with axes, walls, title and 3D off, the map stretched over it,
  // and a red, unfilled, 20 % transparent selector.
  explicit TTreeNavigator(TComponent* AOwner = nullptr);
  // Unbinds the tree.
  ~TTreeNavigator() override;

  // The far edges of the tree's total bounds (from the diagram origin); (0, 0)
  // without a tree.
  TKivSize TotalSize() const;
  // Width / height of TotalSize; 1 without a tree or height.
  float TotalBoundsRatio() const;
  // Renders the whole diagram at 100 % into the map, at the device pixel
  // ratio of the navigator's screen.
  void RefreshTreeMap();
  // Places and sizes the selector from the tree's view (and, unless
  // ScrollOutside, first brings the view back inside the diagram).
  void Reposition();

  TRectangleTool& Selector() const { return *ITool; }
  // The selector's frame width follows its width (1 to 5 pixels).
  bool AutoBorderSize() const { return FAutoBorderSize; }
  void SetAutoBorderSize(bool Value) { FAutoBorderSize = Value; }

  bool ClickToNavigate() const { return FClickToNavigate; }
  void SetClickToNavigate(bool Value) { FClickToNavigate = Value; }
  // A change renders the map again.
  TNavigatorQuality Quality() const { return FQuality; }
  void SetQuality(TNavigatorQuality Value);
  // Turning it off brings the view back inside the diagram.
  bool ScrollOutside() const { return FScrollOutside; }
  void SetScrollOutside(bool Value);
  // Binding renders the map and places the selector; the tree is watched by
  // free notification, not owned.
  TCustomTree* Tree() const { return FTree; }
  void SetTree(TCustomTree* Value);
  // Binds the tree as SetTree does, and follows it from then on: the map is
  // drawn after the tree's first paint if it could not be drawn now, and the
  // frame follows when the tree scrolls, zooms or changes size. The tree's
  // OnScroll, OnZoom and OnAfterDraw stay the host's. Binding another tree,
  // or none, ends it; edits reach the map with AutoRefresh.
  void Bind(TCustomTree* Value);
  // While true, edits of the bound diagram reach the map: a short pause after
  // a burst of edits, the map redraws the areas they touched, or all of it
  // when the diagram's size (the map's scale) changed.
  bool AutoRefresh() const { return FAutoRefresh; }
  void SetAutoRefresh(bool Value);
  // Brings the map up to date with pending edits now, without the pause.
  void UpdateMap();
  // While true, resizing the frame zooms the tree so that the frame is what
  // the tree shows (keeping the view's proportions), and the wheel over the
  // map zooms the tree about the frame's centre.
  bool ResizeZooms() const { return FResizeZooms; }
  void SetResizeZooms(bool Value);
  // While true, the map keeps the diagram's proportions: it is centred in the
  // navigator as large as fits (a diagram smaller than the navigator at its
  // own size, not blown up), the rest shows the navigator's colour, and the
  // frame, drags and clicks convert through that placement. Off (the
  // default), the map is stretched over the whole navigator.
  bool KeepProportions() const { return FKeepProportions; }
  void SetKeepProportions(bool Value);
  // The part of the navigator the map covers, in its pixels.
  TRectF MapArea() const;
  // The part of the diagram the tree's view shows, in fractions of the
  // diagram the map covers (beyond 0..1 where the view reaches past it);
  // empty without a tree or diagram.
  QRectF ShownPart() const;
  // The frame is drawn and grabbed at least this many pixels wide and high,
  // centred on the part of the map the view shows (0, the default: at that
  // part's size, however small). A drag still moves the view by what the
  // frame travels.
  int MinimumFrameSize() const { return FMinimumFrameSize; }
  void SetMinimumFrameSize(int Value);

  // After the selector moved the view.
  TNavigatorEvent OnSelectionMoved;
  // The chart's tools without the selector, which the navigator makes itself.
  void GetChildren(const std::function<void(TComponent&)>& Proc) const override;

  // After a new map went into the back image (a host may fit its layout).
  TNavigatorEvent OnMapRendered;
  // After edited areas were redrawn into the map.
  TNavigatorEvent OnMapUpdated;

  // The navigator's Qt face, made on the first call and owned by the
  // navigator: a signal for each event, emitted right after its On… slot.
  TNavigatorSignals& Signals();

 protected:
  std::unique_ptr<TKivPanelSignals> CreateSignals() const override;
  void MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y) override;
  void Click() override;
  void MouseWheel(TShiftState Shift, int WheelDelta, bool& Handled) override;
  void Resize() override;
  void Notification(TComponent* AComponent, TOperation Operation) override;

 private:
  friend class TNavigatorLiveMap;

  // The selector was dragged or resized: the tree shows what it covers.
  void SelectorMoved();
  // The Qt face if a program asked for it, else null.
  TNavigatorSignals* NavigatorSignalsIfAny() const;
  // The selector moved the view: OnSelectionMoved, then its signal.
  void FrameMoved();
  // The selector was resized while ResizeZooms: the tree zooms to show it.
  void SelectorResized();
  // Zooms the tree to ZoomPercent with the view starting at the diagram
  // point (StartX, StartY), then places the frame from the new view.
  void ZoomViewTo(double ZoomPercent, double StartX, double StartY);
  // The selector from the tree's view, at a zoom.
  void PlaceFrame(double ZoomPercent);
  // Keeps the tree's view inside the diagram.
  void ClampOffsets();
  // The tree's view and the map on one axis, for the diagram size the map
  // was made for (or the current one before any map).
  TNavigatorAxis HorizontalAxis(double ZoomPercent) const;
  TNavigatorAxis VerticalAxis(double ZoomPercent) const;
  TKivSize MapDiagramSize() const;
  // Places the back image over MapArea when the map keeps its proportions,
  // stretches it over the navigator otherwise.
  void PlaceMapImage();
  // Draws the whole diagram scaled into an image of the map's size, in
  // logical pixels at the device pixel ratio of the navigator's screen.
  QImage RenderMap(float Width, float Height);
  // Device pixels to a logical one on the screen the navigator is on.
  qreal MapDeviceRatio() const;
  // The map is drawn again when the navigator's screen has another ratio.
  void FollowScreenRatio();
  // Redraws the map over diagram areas (the coordinates of the tree's visible
  // bounds), each on whole device pixels of the map.
  void RedrawMapAreas(const std::vector<TRectF>& Areas);
  // Device pixels of the current map per diagram unit.
  TPointF MapScale();
  // Follows the tree's edits while AutoRefresh is on and a tree is bound.
  void WatchTreeEdits();
  // The tree repaints after the map (later, when this runs inside its paint).
  void RepaintTreeAfterMap();

  bool FAutoBorderSize = true;
  bool FClickToNavigate = true;
  TNavigatorQuality FQuality = nqNormal;
  bool FScrollOutside = false;
  TCustomTree* FTree = nullptr;
  bool IRefreshing = false;
  bool IRepositioning = false;
  TRectangleTool* ITool = nullptr;
  // The diagram size of the current map; the frame converts with it.
  TKivSize IMapDiagram{0, 0};
  // Where Reposition last put the selector: a drag event that leaves it
  // there does not move the view.
  QRect IPlacedFrame;
  // How far the selector reaches beyond the part of the map the view shows
  // on each side, to be at least MinimumFrameSize large.
  QMargins IFramePad;
  // The press began a drag or resize of the selector, so its release is no
  // click on the map.
  bool IPressOnSelector = false;
  TPointF ILastRelease{0, 0};
  bool FAutoRefresh = false;
  bool FResizeZooms = false;
  bool FKeepProportions = false;
  int FMinimumFrameSize = 0;
  // Whether the tree's zoom permission let the frame be resized at binding.
  bool IResizeAtBinding = false;
  std::unique_ptr<TNavigatorLiveMap> ILiveMap;
  // Follows the tree bound with Bind.
  std::unique_ptr<TNavigatorBinding> IBinding;
  std::unique_ptr<TNavigatorScreenWatch> IScreenWatch;
  // Wheel deltas below a notch, kept until they add up to one.
  int IWheelRest = 0;
};

}  // namespace kiv

KIV_ENUM_NAMES(kiv::TNavigatorQuality, "nqNormal", "nqLow", "nqHigh", "nqHighest")
