/*
 * Maps 3D chart coordinates to 2D screen points and back, either by an oblique orthogonal shear or
 * by rotating through elevation, rotation and tilt with optional perspective. Init chooses the
 * mode and fills the angle sines and cosines. Projection then fixes the centre, offsets, zoom and
 * perspective factor from a rectangle. Calculate3DPosition and Calculate2DPosition give meaningful
 * results only after both calls, and both directions read the same stored centre (XC, YC, ZC),
 * offset centre (XCO, YCO) and zoom Zf.
 */
#include "kiv/canvas/contract/Projection.h"

#include <algorithm>
#include <cmath>

#include "kiv/canvas/contract/View3DOptions.h"
#include "kiv/platform/KivMath.h"

namespace kiv {

namespace {
// Below this the rotated view is edge-on and a depth plane cannot be inverted.
constexpr double EdgeOnLimit = 0.00001;
}  // namespace

void TKivProjection::Init(const TView3DOptions* Options, bool AIs3D) {
  Is3D = AIs3D;
  IsOrthogonal = false;
  Zf = 1;
  HasPerspective = false;
  if (!Is3D) return;
  if (!Options) {
    InitRotation(0, 0, 0);
    return;
  }
  IsOrthogonal = Options->Orthogonal();
  if (IsOrthogonal)
    InitOrthogonal(Options->OrthoAngle());
  else
    InitRotation(Options->ElevationFloat(), Options->RotationFloat(), Options->Tilt());
}

// Angles beyond 90 mirror the depth axis to the left: 135 gives IOrthoX -1 and A 45, so IOrthoY is
// tan 45 = 1. Near 90 the cosine falls under 0.01 and the slope falls back to 1 instead of growing
// without bound.
void TKivProjection::InitOrthogonal(int OrthoAngle) {
  int A = OrthoAngle;
  if (A > 90) {
    IOrthoX = -1;
    A = 180 - A;
  } else {
    IOrthoX = 1;
  }
  const double Radians = A * DegToRad;
  const double Cos = std::cos(Radians);
  IOrthoY = Cos < 0.01 ? 1 : std::sin(Radians) / Cos;
}

void TKivProjection::InitRotation(double Elevation, double Rotation, int Tilt) {
  s1 = std::sin(-Elevation * DegToRad);
  c1 = std::cos(-Elevation * DegToRad);
  s2 = std::sin(-Rotation * DegToRad);
  c2 = std::cos(-Rotation * DegToRad);
  s3 = std::sin(Tilt * DegToRad);
  c3 = std::cos(Tilt * DegToRad);
}

void TKivProjection::Projection(int MaxDepth, const TRectF& Rect, const TPoint3D& RotationCenter,
                                const TView3DOptions* Options) {
  XC = Round((Rect.Left + Rect.Right) * 0.5) + Round(RotationCenter.X);
  YC = Round((Rect.Top + Rect.Bottom) * 0.5) + Round(RotationCenter.Y);
  ZC = Round(MaxDepth * 0.5 + RotationCenter.Z);
  XCO = XC;
  YCO = YC;
  if (!Options) return;
  XCO += Options->HorizOffset();
  YCO += Options->VertOffset();
  if (Is3D) Zf = Options->ZoomFloat() * 0.01;
  HasPerspective = Options->Perspective() > 0;
  // Perspective 15 with zoom 100 on a 600-wide rectangle gives P = 15 * 1 / 120 / 600, about
  // 0.0002; widths below 1 count as 1.
  if (HasPerspective) P = Options->Perspective() * Zf * (1.0 / 120) / std::max(1.0f, Rect.Right - Rect.Left);
}

void TKivProjection::Displacement(double x, double y, double z, double& dx, double& dy) const {
  if (IsOrthogonal) {
    dx = (x - XC + z * IOrthoX) * Zf;
    dy = (y - YC - z * IOrthoY) * Zf;
    return;
  }
  const double x0 = x - XC, y0 = y - YC, z0 = z - ZC;
  const double Depth = c2 * z0 - s2 * x0;  // depth after the rotation
  const double Across = c2 * x0 + s2 * z0;
  const double Up = c1 * y0 - Depth * s1;  // after the elevation
  const double f = HasPerspective ? Zf / ((c1 * Depth + y0 * s1) * P + 1) : Zf;
  dx = f * (Across * c3 - Up * s3);
  dy = f * (Up * c3 + Across * s3);
}

TPointF TKivProjection::Calculate3DPosition(int x, int y, int z) const {
  if (!IsOrthogonal && !Is3D) return {float(x), float(y)};
  double dx, dy;
  Displacement(x, y, z, dx, dy);
  return {float(Round(dx) + XCO), float(Round(dy) + YCO)};
}

TPointF TKivProjection::Calculate3DPosition(float x, float y, float z) const {
  double dx, dy;
  if (!IsOrthogonal && !Is3D) {
    dx = (x - XC) * Zf;
    dy = (y - YC) * Zf;
  } else {
    Displacement(x, y, z, dx, dy);
  }
  return {float(dx + XCO), float(dy + YCO)};
}

void TKivProjection::Calculate2DPosition(int& x, int& y, int z) const {
  if (Zf == 0) return;
  const double k = 1 / Zf;
  const double dx = k * (x - XCO), dy = k * (y - YCO);
  if (IsOrthogonal) {
    x = Round(dx - z * IOrthoX) + XC;
    y = Round(dy + z * IOrthoY) + YC;
    return;
  }
  if (!Is3D || std::abs(c1 * c2) < EdgeOnLimit) return;
  // Undo the tilt, then the elevation and rotation, for the plane at depth z.
  const double z0 = z - ZC;
  const double Across = dx * c3 + dy * s3;
  const double Up = dy * c3 - dx * s3;
  const double x0 = (Across - s2 * z0) / c2;
  // Solves Up = c1 * y0 - Depth * s1 for y0, with Depth rebuilt from the recovered x0, which is
  // why the check above needs both c1 and c2 away from zero.
  const double y0 = (Up + s1 * (c2 * z0 - s2 * x0)) / c1;
  x = Round(x0) + XC;
  y = Round(y0) + YC;
}

}  // namespace kiv
