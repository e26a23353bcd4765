#pragma once
// TView3DOptions: zoom, offsets, rotation, elevation, tilt, perspective and
// orthogonal mode of a panel's view. Every change repaints the parent control
// (an offset tells it how far the view moved); offsets fire OnScrolled and
// zoom fires OnChangedZoom.
#include <functional>

#include "kiv/component/EnumNames.h"
#include "kiv/component/Persistent.h"

namespace kiv {

class TKivControl;

// Whether text sizes follow the view zoom.
enum TCanvasZoomText : int { ztManual, ztNo, ztAuto };

using TKivView3DScrolled = std::function<void(bool IsHoriz)>;
using TKivView3DChangedZoom = std::function<void(int NewZoom)>;

class TView3DOptions : public TPersistent {
  KIV_PERSISTENT(TView3DOptions)

 public:
  explicit TView3DOptions(TKivControl* AParent = nullptr);

  // Copies the view settings silently: no repaint, no events; ZOffset, Parent
  // and the events stay as they are.
  void Assign(const TPersistent& Source) override;

  // True when the 3D view looks at the back of the scene.
  bool BackFaced() const;
  // Asks the parent control, if any, to repaint.
  void Repaint();

  // Integer views of the floating fields: read rounded, write through the float setters.
  int Elevation() const;
  void SetElevation(int Value);
  int HorizOffset() const;
  void SetHorizOffset(int Value);
  int Rotation() const;
  void SetRotation(int Value);
  int Tilt() const;
  void SetTilt(int Value);
  int VertOffset() const;
  void SetVertOffset(int Value);
  int Zoom() const;
  void SetZoom(int Value);

  int FontZoom() const { return FFontZoom; }
  void SetFontZoom(int Value);
  int OrthoAngle() const { return FOrthoAngle; }
  void SetOrthoAngle(int Value);
  bool Orthogonal() const { return FOrthogonal; }
  void SetOrthogonal(bool Value);
  int Perspective() const { return FPerspective; }
  // Stores at most 100.
  void SetPerspective(int Value);
  TCanvasZoomText ZoomText() const { return FZoomText; }
  // The value -1 stands for "unset" and is ignored.
  void SetZoomText(TCanvasZoomText Value);

  double ElevationFloat() const { return FElevation; }
  void SetElevationFloat(double Value);
  double HorizOffsetFloat() const { return FHorizOffset; }
  void SetHorizOffsetFloat(double Value);
  double RotationFloat() const { return FRotation; }
  void SetRotationFloat(double Value);
  double TiltFloat() const { return FTilt; }
  void SetTiltFloat(double Value);
  double VertOffsetFloat() const { return FVertOffset; }
  void SetVertOffsetFloat(double Value);
  double ZOffset() const { return FZOffset; }
  void SetZOffset(double Value);
  double ZoomFloat() const { return FZoom; }
  // Fires OnChangedZoom before storing, so a handler still reads the old zoom.
  void SetZoomFloat(double Value);

  TKivControl* Parent() const { return FParent; }
  void SetParent(TKivControl* Value) { FParent = Value; }

  TKivView3DScrolled OnScrolled;
  TKivView3DChangedZoom OnChangedZoom;

 private:
  // Stores Value into Field and repaints when it differs; true when it changed.
  template <class T>
  bool Change(T& Field, T Value);
  // Stores an offset; the parent learns how many whole pixels the view
  // moved, then OnScrolled fires.
  void Shift(double& Offset, double Value, bool IsHoriz);

  double FElevation = 345;
  int FFontZoom = 100;
  double FHorizOffset = 0;
  bool FOrthogonal = true;
  int FOrthoAngle = 45;
  int FPerspective = 15;
  double FRotation = 345;
  double FTilt = 0;
  double FVertOffset = 0;
  double FZOffset = 0;
  double FZoom = 100;
  TCanvasZoomText FZoomText = ztManual;
  TKivControl* FParent = nullptr;
};

}  // namespace kiv

KIV_ENUM_NAMES(kiv::TCanvasZoomText, "ztManual", "ztNo", "ztAuto")
