/*
 * Holds the 3D view settings of a control (angles, offsets, zoom, perspective and the orthogonal
 * switch) and publishes them as typed properties with ranges and defaults. Angles, offsets and
 * zoom are kept as doubles; their int getters round, and their int setters forward to the float
 * setters. Each setter returns early on an unchanged value. A real change makes the parent control
 * repaint, or for offsets shift its picture, and offset and zoom changes also notify the
 * OnScrolled and OnChangedZoom callbacks.
 */
#include "kiv/canvas/contract/View3DOptions.h"

#include <algorithm>
#include <climits>

#include "kiv/component/ClassBuilder.h"
#include "kiv/platform/KivControl.h"
#include "kiv/platform/KivMath.h"
#include "platform/KivLimits.h"

namespace kiv {

const TClassInfo& TView3DOptions::StaticClassInfo() {
  using T = TView3DOptions;
  // Built once, on the first call, as a function-local static. Each lambda is true when its
  // property differs from the default it compares to, such as 345 for Elevation and Rotation or 15
  // for Perspective, and the last two numbers bound the accepted integer.
  static const TClassInfo Info =
      TClassBuilder<T>("TView3DOptions", &TPersistent::StaticClassInfo())
          .Integer(
              "Elevation", &T::Elevation, &T::SetElevation, [](const T& O) { return O.Elevation() != 345; },
              -MaxAngle, MaxAngle)
          .Integer(
              "FontZoom", &T::FontZoom, &T::SetFontZoom, [](const T& O) { return O.FontZoom() != 100; }, 0,
              std::int64_t(MaxZoomPercent))
          .Integer(
              "HorizOffset", &T::HorizOffset, &T::SetHorizOffset,
              [](const T& O) { return O.HorizOffset() != 0; }, -MaxCoordinate, MaxCoordinate)
          .Integer(
              "OrthoAngle", &T::OrthoAngle, &T::SetOrthoAngle,
              [](const T& O) { return O.OrthoAngle() != 45; }, -MaxAngle, MaxAngle)
          .Boolean("Orthogonal", &T::Orthogonal, &T::SetOrthogonal,
                   [](const T& O) { return !O.Orthogonal(); })
          .Integer(
              "Perspective", &T::Perspective, &T::SetPerspective,
              [](const T& O) { return O.Perspective() != 15; }, 0, 100)
          .Integer(
              "Rotation", &T::Rotation, &T::SetRotation, [](const T& O) { return O.Rotation() != 345; },
              -MaxAngle, MaxAngle)
          .Integer(
              "Tilt", &T::Tilt, &T::SetTilt, [](const T& O) { return O.Tilt() != 0; }, -MaxAngle, MaxAngle)
          .Integer(
              "VertOffset", &T::VertOffset, &T::SetVertOffset, [](const T& O) { return O.VertOffset() != 0; },
              -MaxCoordinate, MaxCoordinate)
          .Integer(
              "Zoom", &T::Zoom, &T::SetZoom, [](const T& O) { return O.Zoom() != 100; }, 1,
              std::int64_t(MaxZoomPercent))
          .Enum<TCanvasZoomText>("ZoomText", &T::ZoomText, &T::SetZoomText,
                                 [](const T& O) { return O.ZoomText() != ztManual; })
          .Build();
  return Info;
}

TView3DOptions::TView3DOptions(TKivControl* AParent) : FParent(AParent) {}

// Copies the fields directly instead of calling the setters, so the parent does not repaint and
// neither OnScrolled nor OnChangedZoom fires; a source of another class falls back to
// TPersistent::Assign.
void TView3DOptions::Assign(const TPersistent& Source) {
  const auto* S = dynamic_cast<const TView3DOptions*>(&Source);
  if (!S) {
    TPersistent::Assign(Source);
    return;
  }
  FElevation = S->FElevation;
  FFontZoom = S->FFontZoom;
  FHorizOffset = S->FHorizOffset;
  FOrthoAngle = S->FOrthoAngle;
  FOrthogonal = S->FOrthogonal;
  FPerspective = S->FPerspective;
  FRotation = S->FRotation;
  FTilt = S->FTilt;
  FVertOffset = S->FVertOffset;
  FZoom = S->FZoom;
  FZoomText = S->FZoomText;
}

// Uses the rounded rotation, so 180 is back-faced while 90, 270 and any orthogonal view are not.
bool TView3DOptions::BackFaced() const {
  const int R = Rotation();
  return !FOrthogonal && R > 90 && R < 270;
}

void TView3DOptions::Repaint() {
  if (FParent) FParent->Repaint();
}

template <class T>
bool TView3DOptions::Change(T& Field, T Value) {
  if (Field == Value) return false;
  Field = Value;
  Repaint();
  return true;
}

int TView3DOptions::Elevation() const { return Round(FElevation); }
void TView3DOptions::SetElevation(int Value) { SetElevationFloat(Value); }
int TView3DOptions::HorizOffset() const { return Round(FHorizOffset); }
void TView3DOptions::SetHorizOffset(int Value) { SetHorizOffsetFloat(Value); }
int TView3DOptions::Rotation() const { return Round(FRotation); }
void TView3DOptions::SetRotation(int Value) { SetRotationFloat(Value); }
int TView3DOptions::Tilt() const { return Round(FTilt); }
void TView3DOptions::SetTilt(int Value) { SetTiltFloat(Value); }
int TView3DOptions::VertOffset() const { return Round(FVertOffset); }
void TView3DOptions::SetVertOffset(int Value) { SetVertOffsetFloat(Value); }
int TView3DOptions::Zoom() const { return Round(FZoom); }
void TView3DOptions::SetZoom(int Value) { SetZoomFloat(Value); }

void TView3DOptions::SetFontZoom(int Value) { Change(FFontZoom, Value); }
void TView3DOptions::SetOrthoAngle(int Value) { Change(FOrthoAngle, Value); }
void TView3DOptions::SetOrthogonal(bool Value) { Change(FOrthogonal, Value); }
// Values above 100 become 100; smaller ones, including negatives, are stored unchanged.
void TView3DOptions::SetPerspective(int Value) { Change(FPerspective, std::min(Value, 100)); }

void TView3DOptions::SetZoomText(TCanvasZoomText Value) {
  // A value of -1 is ignored outright rather than stored.
  if (static_cast<int>(Value) == -1) return;
  Change(FZoomText, Value);
}

void TView3DOptions::SetElevationFloat(double Value) { Change(FElevation, Value); }
void TView3DOptions::SetRotationFloat(double Value) { Change(FRotation, Value); }
void TView3DOptions::SetTiltFloat(double Value) { Change(FTilt, Value); }

void TView3DOptions::Shift(double& Offset, double Value, bool IsHoriz) {
  if (Offset == Value) return;
  // The canvas moves by the offsets rounded to whole pixels.
  const long long Before = Round(Offset);
  Offset = Value;
  if (FParent) {
    // A move too far for an int is as good as a repaint of everything.
    const int Pixels = int(std::clamp<long long>(Round(Offset) - Before, INT_MIN, INT_MAX));
    FParent->RepaintShifted(IsHoriz ? Pixels : 0, IsHoriz ? 0 : Pixels);
  }
  // The callback runs even when there is no parent, after the new offset is already stored.
  if (OnScrolled) OnScrolled(IsHoriz);
}

void TView3DOptions::SetHorizOffsetFloat(double Value) { Shift(FHorizOffset, Value, true); }

void TView3DOptions::SetVertOffsetFloat(double Value) { Shift(FVertOffset, Value, false); }

void TView3DOptions::SetZOffset(double Value) {
  // The depth offset has no pixel shift; only a real change repaints and reports a vertical
  // scroll.
  if (Change(FZOffset, Value) && OnScrolled) OnScrolled(false);
}

void TView3DOptions::SetZoomFloat(double Value) {
  // Zooming in step after step stops where a stored form can still hold it.
  Value = std::min(Value, MaxZoomPercent);
  if (FZoom == Value) return;
  // The handler receives the new value rounded while FZoom still holds the old one; the cap at
  // MaxZoomPercent applies first, and there is no lower bound here.
  if (OnChangedZoom) OnChangedZoom(Round(Value));
  FZoom = Value;
  Repaint();
}

}  // namespace kiv
