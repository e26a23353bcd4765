#pragma once
// TKivProjection: maps chart space (pixels before zoom and scrolling, plus a
// depth) to device pixels, and device pixels back to chart space.
//
// Zoom scales about the centre of the drawing bounds; the view offsets are added
// afterwards in device pixels, unscaled.
#include "kiv/platform/KivTypes.h"

namespace kiv {

class TView3DOptions;

class TKivProjection {
 public:
  // Begins a drawing pass: the 3D flag, then either the orthogonal depth factors
  // or the rotation coefficients. Zoom and perspective wait for Projection.
  void Init(const TView3DOptions* Options, bool Is3D);

  // Sets the projection centre from Rect (the drawing bounds) and applies the
  // offsets, the zoom and the perspective of Options.
  void Projection(int MaxDepth, const TRectF& Rect, const TPoint3D& RotationCenter,
                  const TView3DOptions* Options);

  // Integer form: rounded device pixels; in 2D the point comes back unchanged.
  TPointF Calculate3DPosition(int x, int y, int z) const;
  // Float form: unrounded; in 2D it still applies the offsets.
  TPointF Calculate3DPosition(float x, float y, float z) const;

  // Device pixels back to chart space at depth z. Perspective is not undone;
  // a zero zoom factor or an edge-on 3D view leaves the point unchanged.
  void Calculate2DPosition(int& x, int& y, int z) const;

  int XC = 0, YC = 0, ZC = 0;  // projection centre (XCenter, YCenter, ZCenter)
  int XCO = 0, YCO = 0;        // the centre moved by the view offsets
  double Zf = 1;               // zoom factor
  double P = 0;                // perspective factor
  double IOrthoX = 1;          // horizontal depth factor, orthogonal mode
  double IOrthoY = 1;          // vertical depth factor, orthogonal mode
  // sin and cos of -Elevation, -Rotation and the whole-degree Tilt.
  double s1 = 0, s2 = 0, s3 = 0;
  double c1 = 1, c2 = 1, c3 = 1;
  bool Is3D = false;
  bool IsOrthogonal = false;
  bool HasPerspective = false;

 private:
  // Zoomed displacement from (XCO, YCO) in orthogonal or rotated 3D mode.
  void Displacement(double x, double y, double z, double& dx, double& dy) const;
  void InitOrthogonal(int OrthoAngle);
  void InitRotation(double Elevation, double Rotation, int Tilt);
};

}  // namespace kiv
