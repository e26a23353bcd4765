#pragma once
// TKivZoom: the settings of a panel's rubber-band zoom, the rectangle being
// dragged and, for the chart, the history of zoomed axis ranges.
#include <cstdint>
#include <memory>
#include <vector>

#include "kiv/canvas/attributes/KivBrush.h"
#include "kiv/canvas/attributes/KivPen.h"
#include "kiv/panel/zoom/ZoomPanning.h"
#include "kiv/platform/KivInput.h"

namespace kiv {

enum TKivZoomDirection : std::uint8_t { tzdHorizontal, tzdVertical, tzdBoth };

/// The rubber band's outline: light grey, 3 wide, flat ends. It has no change
/// callback: changing it repaints nothing by itself.
class TKivZoomPen : public TKivPen {
  KIV_PERSISTENT(TKivZoomPen)

 public:
  TKivZoomPen();

  // The colour together with its stored default, silently.
  void SetDefaultColor(TAlphaColor AColor);
  TAlphaColor DefaultColor() const { return FDefaultColor; }

 private:
  TAlphaColor FDefaultColor = 0xFFC0C0C0;
};

/// The rubber band's fill: white, but no fill until a style is chosen.
class TKivZoomBrush : public TKivBrush {
  KIV_PERSISTENT(TKivZoomBrush)

 public:
  TKivZoomBrush();
};

/// Axis ranges of the chart before a zoom: minimum and maximum of each axis.
struct TZoomSnapshot {
  std::vector<double> AxesMinMax;
  int CustomCount = 0;
  std::vector<double> CustomMinMax;
};

using TZoomSnapshots = std::vector<TZoomSnapshot>;

/// The settings of a panel's rubber-band zoom and the rectangle being dragged.
class TKivZoom : public TZoomPanning {
  KIV_PERSISTENT(TKivZoom)

 public:
  TKivZoom();
  ~TKivZoom() override;

  bool Allow() const { return FAllow; }
  void SetAllow(bool Value) { FAllow = Value; }
  bool Animated() const { return FAnimated; }
  void SetAnimated(bool Value) { FAnimated = Value; }
  int AnimatedSteps() const { return FAnimatedSteps; }
  void SetAnimatedSteps(int Value) { FAnimatedSteps = Value; }

  // Created on first read.
  TZoomSnapshots& AxesHistory();
  const TZoomSnapshots* AxesHistoryIfAny() const { return FAxesHistory.get(); }

  // Created on first read.
  TKivZoomBrush& Brush();
  const TKivZoomBrush* BrushIfAny() const { return FBrush.get(); }
  // Copies the given brush (creating ours).
  void SetBrush(const TKivBrush& Value) { Brush().Assign(Value); }

  TKivZoomDirection Direction() const { return FDirection; }
  void SetDirection(TKivZoomDirection Value) { FDirection = Value; }
  // Whether the rectangle is drawn by a full repaint rather than in XOR mode.
  bool FullRepaint() const { return FFullRepaint; }
  void SetFullRepaint(bool Value) { FFullRepaint = Value; }
  // Switching the history off forgets the snapshots.
  bool History() const { return FHistory; }
  void SetHistory(bool Value);
  bool KeepAspectRatio() const { return FKeepAspect; }
  void SetKeepAspectRatio(bool Value) { FKeepAspect = Value; }
  // Keys that must be held to start a zoom drag.
  TShiftState KeyShift() const { return FKeyShift; }
  void SetKeyShift(TShiftState Value) { FKeyShift = Value; }
  int MinimumPixels() const { return FMinimumPixels; }
  void SetMinimumPixels(int Value) { FMinimumPixels = Value; }
  TMouseButton MouseButton() const { return FMouseButton; }
  void SetMouseButton(TMouseButton Value) { FMouseButton = Value; }
  TMouseWheelStyle MouseWheel() const { return FMouseWheel; }
  void SetMouseWheel(TMouseWheelStyle Value) { FMouseWheel = Value; }

  // Created on first read.
  TKivZoomPen& Pen();
  const TKivZoomPen* PenIfAny() const { return FPen.get(); }
  // Copies the given pen (creating ours).
  void SetPen(const TKivPen& Value) { Pen().Assign(Value); }

  bool UpLeftZooms() const { return FUpLeftZooms; }
  void SetUpLeftZooms(bool Value) { FUpLeftZooms = Value; }

  // From another zoom: every setting but MinimumPixels, MouseWheel and
  // UpLeftZooms. Other sources are ignored.
  void Assign(const TPersistent& Source) override;

 private:
  bool FAllow = true;
  bool FAnimated = false;
  int FAnimatedSteps = 8;
  std::unique_ptr<TZoomSnapshots> FAxesHistory;
  std::unique_ptr<TKivZoomBrush> FBrush;
  TKivZoomDirection FDirection = tzdBoth;
  bool FFullRepaint = true;
  bool FHistory = false;
  bool FKeepAspect = false;
  TShiftState FKeyShift;
  int FMinimumPixels = 16;
  TMouseButton FMouseButton = mbLeft;
  TMouseWheelStyle FMouseWheel = pmwNone;
  std::unique_ptr<TKivZoomPen> FPen;
  bool FUpLeftZooms = false;
};

}  // namespace kiv

KIV_ENUM_NAMES(kiv::TKivZoomDirection, "tzdHorizontal", "tzdVertical", "tzdBoth")
