#pragma once
// TTreeViewport: the tree's part that moves its view. It answers the view
// options' scroll and zoom changes (scroll bars, OnScroll, OnZoom, the
// in-place editor following), and scrolls and zooms by the wheel, touch
// pans, panning with the mouse, the zoom rectangle, the home view, and by
// request: centring a shape, bringing the selection into view, scrolling
// while a drag passes an edge.
#include <QObject>
#include <cstdint>
#include <functional>
#include <optional>

#include "kiv/platform/KivInput.h"
#include "kiv/platform/KivTypes.h"
#include "kiv/tree/base/TreeTypes.h"
#include "kiv/tree/viewport/ViewportTypes.h"

namespace kiv {

class ITreeHost;
class TKivScrollBar;
class TTreeDragDrop;
class TTreeInPlaceEditor;
class TTreePaintIndex;
struct TGestureEventInfo;

/// Scrolls and zooms the tree's view, and keeps its scroll bars in step.
class TTreeViewport {
 public:
  // The tree's handling of a key, given its virtual-key code and no modifiers
  // (the wheel moves the selection as the up and down keys do, without the
  // key events a program sees).
  using TProcessKey = std::function<void(std::uint16_t Key)>;

  // Takes the view options' scroll and zoom notifications until destroyed.
  TTreeViewport(ITreeHost& Host, TKivScrollBar& HorzScroll, TKivScrollBar& VertScroll,
                TTreeDragDrop& DragDrop, TTreePaintIndex& PaintIndex, TTreeInPlaceEditor& Editor,
                TProcessKey ProcessKey);
  ~TTreeViewport();
  TTreeViewport(const TTreeViewport&) = delete;
  TTreeViewport& operator=(const TTreeViewport&) = delete;

  // ---- scroll bars ----
  // Both platform bars follow their settings once the current event is over.
  void SyncScrollBarsLater();
  // After a paint that is not printing: the bars follow the view.
  void UpdateScrollBars();

  // ---- the wheel and touch ----
  // WheelDelta in Qt's units; one step per whole notch, by WheelNavigation.
  void Wheel(int WheelDelta);
  // A touch pan gesture moves the view through the scroll bars.
  void TouchPan(const TGestureEventInfo& Info, bool& Handled);

  // ---- the mouse ----
  // Starts the zoom rectangle when the zoom settings accept the press.
  bool StartZoomRectangle(TMouseButton Button, TShiftState Shift, float X, float Y);
  // The zoom rectangle's moving corner follows the mouse.
  void StretchZoomRectangle(float X, float Y);
  // The released zoom rectangle zooms, resets or, while designing, selects.
  void FinishZoomRectangle();
  // A panning move to (X, Y).
  void PanTo(float X, float Y);
  // The last mouse press panned the view; a new press or a release clears it.
  bool Scrolled() const { return IScrolled; }
  void ClearScrolled() { IScrolled = false; }
  // Scrolling while a drag passes an edge of the drawing area (X, Y in
  // control pixels); true when the view moved.
  bool EdgeScroll(float X, float Y);
  // Selects, instead of the current selection, the shown shapes whose
  // adjusted rectangles meet R (control pixels); nothing when none does.
  void SelectInRectangle(const TRectF& R);

  // ---- zoom ----
  // Zooms so that the screen rectangle R fills the drawing area, its centre
  // at the chart centre; nothing for a side of 4 pixels or less.
  void ZoomRectangle(const TRectF& R);
  // Sets the offsets for NewZoom so that the diagram point now under the
  // screen point (X, Y) stays there; the zoom itself is not changed.
  void ZoomFromCenter(int NewZoom, int X, int Y);
  const TTreeZoomDefault& ZoomDefault() const { return FZoomDefault; }
  // Records the current zoom and offsets, each rounded, as the home view.
  void ZoomSetHome();
  void ZoomSetHome(const TTreeZoomDefault& ZoomParams) { FZoomDefault = ZoomParams; }
  // Returns to the home view, then fires OnUndoZoom.
  void ZoomReset();
  // The zoom the view is changing to while OnZoom runs; the current zoom
  // otherwise.
  double PendingZoom() const;

  // ---- scrolling to shapes ----
  // Scrolls so that the shape is centred horizontally, its top near the top
  // of the control; nothing while designing.
  void CenterInView(TTreeNodeShape* Shape, bool Animated);
  // Scrolls the first selected shape into the drawing area.
  void ScrollSelectedIntoView();

 private:
  // An offset of the view changed: the bar of that axis shows it, the editor
  // follows and OnScroll fires, except while loading or being destroyed.
  void ViewScrolled(bool IsHoriz);
  // The zoom is about to become NewZoom: the offsets keep the diagram origin
  // (or, with ZoomCentered, the chart centre) in place, the editor follows,
  // then OnZoom fires while the old zoom is still stored.
  void ViewZoomChanging(int NewZoom);
  // One wheel notch; Towards is +1 for a notch towards the user.
  void WheelNotch(int Towards);
  // Fires the panel's OnScroll.
  void FireScroll();

  ITreeHost& FHost;
  TKivScrollBar& FHorzScroll;
  TKivScrollBar& FVertScroll;
  TTreeDragDrop& FDragDrop;
  TTreePaintIndex& FPaintIndex;
  TTreeInPlaceEditor& FEditor;
  TProcessKey FProcessKey;
  TTreeZoomDefault FZoomDefault;
  bool IScrolled = false;
  // Wheel deltas below a notch, kept until they add up to one.
  int IWheelRest = 0;
  TPointF IPanPoint;
  TPanDirection IPanDirection = pdUndecided;
  // Set while OnZoom runs, to the zoom the view is changing to.
  std::optional<double> IZoomChangingTo;
  bool IScrollBarsSyncPending = false;
  // Receives the queued scroll-bar sync, so that the call goes with this part.
  QObject ISyncReceiver;
};

}  // namespace kiv
