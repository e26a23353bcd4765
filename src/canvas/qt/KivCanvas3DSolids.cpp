// TKivCanvas3D: the 3D solids, drawn as projected faces filled with the brush
// and outlined with the pen, far faces first.
#include <algorithm>
#include <cmath>
#include <numeric>

#include "canvas/qt/KivCanvas3D.h"
#include "kiv/canvas/attributes/KivBrush.h"
#include "kiv/platform/KivMath.h"

namespace kiv {

namespace {

using TFace = TKivCanvas3D::TFace;

// Each ring of a solid of revolution has 24 points, so every side face spans 15 degrees.
constexpr int RingSegments = 24;

// The outline extruded from Z0 to Z1: back cap, sides, front cap.
std::vector<TFace> Prism(const TPointArray& Outline, float Z0, float Z1) {
  // An empty outline yields only two empty caps; the side loop never runs, so its modulo never
  // divides by zero.
  std::vector<TFace> Faces;
  TFace Back, Front;
  for (const TPointF& P : Outline) {
    Back.push_back({P.X, P.Y, Z1});
    Front.push_back({P.X, P.Y, Z0});
  }
  Faces.push_back(Back);
  for (std::size_t I = 0; I < Outline.size(); ++I) {
    const TPointF& A = Outline[I];
    // The modulo closes the ring: with a 4-point outline, I = 3 pairs point 3 with point 0.
    const TPointF& B = Outline[(I + 1) % Outline.size()];
    Faces.push_back({{A.X, A.Y, Z0}, {B.X, B.Y, Z0}, {B.X, B.Y, Z1}, {A.X, A.Y, Z1}});
  }
  Faces.push_back(Front);
  return Faces;
}

TPoint3D Centroid(const TFace& Face) {
  TPoint3D C;
  for (const TPoint3D& P : Face) {
    C.X += P.X;
    C.Y += P.Y;
    C.Z += P.Z;
  }
  // An empty face divides its sums by 1 rather than by 0.
  const float N = float(std::max<std::size_t>(Face.size(), 1));
  return {C.X / N, C.Y / N, C.Z / N};
}

}  // namespace

// Each vertex is projected, and the face is filled with the brush and outlined with the pen as one
// polygon.
void TKivCanvas3D::DrawFace(const TFace& Face) {
  TPointArray Points;
  Points.reserve(Face.size());
  for (const TPoint3D& P : Face) Points.push_back(Calculate3DPosition(P));
  Polygon(Points);
}

// Deeper faces first. Among faces at the same mean depth, an oblique view
// hides those facing away from the direction in which depth moves on screen.
void TKivCanvas3D::DrawSolid(std::vector<TFace> Faces) {
  // All vertices of all faces are pooled, so Middle is the centre of the whole solid, weighted by
  // vertex count rather than by face.
  TFace All;
  for (const TFace& Face : Faces) All.insert(All.end(), Face.begin(), Face.end());
  const TPoint3D Middle = Centroid(All);
  // Facing counts only in an orthogonal view; otherwise both shifts are zero and depth ties keep
  // their input order.
  const double ShiftX = ProjectionState().IsOrthogonal ? ProjectionState().IOrthoX : 0;
  const double ShiftY = ProjectionState().IsOrthogonal ? -ProjectionState().IOrthoY : 0;
  struct TKey {
    double Depth;
    double Facing;
  };
  std::vector<TKey> Keys;
  for (const TFace& Face : Faces) {
    const TPoint3D C = Centroid(Face);
    // Facing is the face centre's offset from the solid's centre, taken along the direction
    // (IOrthoX, -IOrthoY).
    Keys.push_back({C.Z, (C.X - Middle.X) * ShiftX + (C.Y - Middle.Y) * ShiftY});
  }
  std::vector<std::size_t> Order(Faces.size());
  std::iota(Order.begin(), Order.end(), 0);
  // stable_sort keeps equal keys in their given order, so drawing stays the same from one pass to
  // the next.
  std::stable_sort(Order.begin(), Order.end(), [&](std::size_t A, std::size_t B) {
    // Larger depth is drawn first: a Prism from Z0 = 0 to Z1 = 10 draws its back cap (depth 10),
    // then its sides (5), then its front cap (0).
    if (Keys[A].Depth != Keys[B].Depth) return Keys[A].Depth > Keys[B].Depth;
    // Ties go by ascending Facing, so faces lying toward (IOrthoX, -IOrthoY) from the centre are
    // painted over the rest.
    return Keys[A].Facing < Keys[B].Facing;
  });
  for (std::size_t I : Order) DrawFace(Faces[I]);
}

// The trailing bool and int are ignored; the box is the rectangle extruded from Z0 to Z1.
void TKivCanvas3D::Cube(int Left, int Right, int Top, int Bottom, int Z0, int Z1, bool, int) {
  const float L = float(Left), R = float(Right), T = float(Top), B = float(Bottom);
  DrawSolid(Prism({{L, T}, {R, T}, {R, B}, {L, B}}, float(Z0), float(Z1)));
}

// The extra int is dropped and the call forwarded; the other overload ignores DarkSides and
// RoundSize as well.
void TKivCanvas3D::Cube(int Left, int Right, int Top, int Bottom, int Z0, int Z1, int, bool DarkSides,
                        int RoundSize) {
  Cube(Left, Right, Top, Bottom, Z0, Z1, DarkSides, RoundSize);
}

void TKivCanvas3D::Diamond(int Left, int Top, int Right, int Bottom, int Z0, int Z1) {
  const float L = float(Left), R = float(Right), T = float(Top), B = float(Bottom);
  // The corners are the midpoints of the rectangle's edges: Left 0, Right 10, Top 0, Bottom 20
  // gives (5, 0), (10, 10), (5, 20), (0, 10).
  const float MX = (L + R) / 2, MY = (T + B) / 2;
  DrawSolid(Prism({{MX, T}, {R, MY}, {MX, B}, {L, MY}}, float(Z0), float(Z1)));
}

void TKivCanvas3D::Arrow(bool Filled, const TPointF& FromPoint, const TPointF& ToPoint, int ArrowWidth,
                         int ArrowHeight, int Z0, int Z1, int ArrowPercent) {
  const TPointArray Outline =
      TKivCanvas::GetArrowPoints(FromPoint, ToPoint, float(ArrowWidth), float(ArrowHeight), ArrowPercent);
  // Only a filled arrow is extruded; otherwise just its front outline at Z0 is drawn, closed by
  // repeating its first point.
  if (Filled) {
    DrawSolid(Prism(Outline, float(Z0), float(Z1)));
    return;
  }
  TPointArray Front = Calc3DPoints(Outline, Z0);
  Front.push_back(Front.front());
  Polyline(Front);
}

// A solid of revolution along the vertical (Top to Bottom) or horizontal (Left
// to Right) axis; the ring at Top, or at Right, is scaled by TopScale.
void TKivCanvas3D::RevolutionSolid(bool Vertical, int Left, int Top, int Right, int Bottom, int Z0, int Z1,
                                   double TopScale) {
  // The ring spans the rectangle across the axis and Z0 to Z1 in depth, centred on both.
  const double CX = (Left + Right) * 0.5, CY = (Top + Bottom) * 0.5, CZ = (Z0 + Z1) * 0.5;
  const double RX = (Right - Left) * 0.5, RY = (Bottom - Top) * 0.5, RZ = (Z1 - Z0) * 0.5;
  auto RingPoint = [&](bool AtTop, int I) {
    const double A = I * 360.0 / RingSegments * DegToRad, Scale = AtTop ? TopScale : 1;
    // Cosine gives the offset across the axis and sine the depth: I = 6 is 90 degrees, so the
    // point sits at the centre across and at depth CZ + RZ * Scale.
    const double Across = std::cos(A) * Scale, Depth = CZ + RZ * std::sin(A) * Scale;
    if (Vertical) return TPoint3D{float(CX + RX * Across), float(AtTop ? Top : Bottom), float(Depth)};
    return TPoint3D{float(AtTop ? Right : Left), float(CY + RY * Across), float(Depth)};
  };
  std::vector<TFace> Faces;
  TFace Base, Cap;
  for (int I = 0; I < RingSegments; ++I) {
    Base.push_back(RingPoint(false, I));
    Cap.push_back(RingPoint(true, I));
    const int Next = (I + 1) % RingSegments;
    Faces.push_back({RingPoint(false, I), RingPoint(false, Next), RingPoint(true, Next), RingPoint(true, I)});
  }
  Faces.push_back(Base);
  // No cap is added when TopScale is 0 or negative.
  if (TopScale > 0) Faces.push_back(Cap);
  DrawSolid(std::move(Faces));
}

void TKivCanvas3D::Cylinder(bool Vertical, int Left, int Top, int Right, int Bottom, int Z0, int Z1, bool) {
  RevolutionSolid(Vertical, Left, Top, Right, Bottom, Z0, Z1, 1);
}

void TKivCanvas3D::Cone(bool Vertical, int Left, int Top, int Right, int Bottom, int Z0, int Z1, bool,
                        int ConePercent) {
  // ConePercent is a share of the base radius: 50 gives a top ring half as wide, and 0 gives a
  // point.
  RevolutionSolid(Vertical, Left, Top, Right, Bottom, Z0, Z1, ConePercent * 0.01);
}

void TKivCanvas3D::Pyramid(bool Vertical, int Left, int Top, int Right, int Bottom, int Z0, int Z1, bool) {
  const float L = float(Left), R = float(Right), T = float(Top), B = float(Bottom);
  const float F = float(Z0), K = float(Z1), MZ = (F + K) / 2;
  // The base at Bottom (vertical) or Left (horizontal), the apex opposite.
  const TFace Base = Vertical ? TFace{{L, B, F}, {R, B, F}, {R, B, K}, {L, B, K}}
                              : TFace{{L, T, F}, {L, B, F}, {L, B, K}, {L, T, K}};
  // The apex is centred across the base at mid depth, at Top for a vertical pyramid or at Right
  // for a horizontal one.
  const TPoint3D Apex = Vertical ? TPoint3D{(L + R) / 2, T, MZ} : TPoint3D{R, (T + B) / 2, MZ};
  std::vector<TFace> Faces{Base};
  // One triangle per base edge (corner, next corner, apex); with the base, that makes five faces.
  for (std::size_t I = 0; I < Base.size(); ++I) Faces.push_back({Base[I], Base[(I + 1) % Base.size()], Apex});
  DrawSolid(std::move(Faces));
}

void TKivCanvas3D::PyramidTrunc(const TRectF& R, int StartZ, int EndZ, int TruncX, int TruncZ, bool TopCover,
                                bool BottomCover) {
  const float F = float(StartZ), K = float(EndZ);
  const TFace Bottom{
      {R.Left, R.Bottom, F}, {R.Right, R.Bottom, F}, {R.Right, R.Bottom, K}, {R.Left, R.Bottom, K}};
  // The top is inset by TruncX at each side and by TruncZ at each end: Left 0, Right 100 and
  // TruncX 20 give a top from 20 to 80.
  const float TL = R.Left + TruncX, TR = R.Right - TruncX, TF = F + TruncZ, TK = K - TruncZ;
  const TFace Top{{TL, R.Top, TF}, {TR, R.Top, TF}, {TR, R.Top, TK}, {TL, R.Top, TK}};
  std::vector<TFace> Faces;
  for (std::size_t I = 0; I < 4; ++I) {
    const std::size_t Next = (I + 1) % 4;
    // Each side joins a bottom edge to the matching top edge; the modulo wraps corner 3 back to
    // corner 0.
    Faces.push_back({Bottom[I], Bottom[Next], Top[Next], Top[I]});
  }
  if (BottomCover) Faces.push_back(Bottom);
  if (TopCover) Faces.push_back(Top);
  DrawSolid(std::move(Faces));
}

void TKivCanvas3D::Pie3D(int XCenter, int YCenter, int XRadius, int YRadius, int Z0, int Z1,
                         double StartAngle, double EndAngle, bool, bool DrawSides, int DonutPercent,
                         const TKivGradient*, int, int, TKivTransparency ATransparency, bool, bool, bool) {
  // One point every 10 degrees or closer along the rim.
  const int Steps = std::max(2, int(std::ceil(std::abs(EndAngle - StartAngle) / (10 * DegToRad))));
  // Rim takes Steps + 1 points from StartAngle to EndAngle in radians; a 90-degree span gives 9
  // steps. Backwards runs from the end angle to the start, so the inner rim leads into the outer
  // rim's start.
  auto Rim = [&](double Scale, TPointArray& Out, bool Backwards) {
    for (int I = 0; I <= Steps; ++I) {
      const int Step = Backwards ? Steps - I : I;
      const double A = StartAngle + (EndAngle - StartAngle) * Step / Steps;
      Out.push_back(PointFromCircle(XRadius * Scale, YRadius * Scale, A, XCenter, YCenter));
    }
  };
  TPointArray Outline;
  // With no hole the outline is a wedge from the centre; otherwise the inner rim at DonutPercent
  // of the radius runs backwards, then the outer rim forwards, closing a ring sector.
  if (DonutPercent == 0)
    Outline.push_back({float(XCenter), float(YCenter)});
  else
    Rim(DonutPercent * 0.01, Outline, true);
  Rim(1, Outline, false);
  const bool Blend = ATransparency != 0;
  // A non-zero transparency wraps the whole slice, sides included, in one blending pass.
  if (Blend) BeginBlending(TRectF{}, ATransparency);
  if (DrawSides)
    DrawSolid(Prism(Outline, float(Z0), float(Z1)));
  else
    PolygonWithZ(Outline, Z0);
  if (Blend) EndBlending(nullptr);
}

void TKivCanvas3D::Sphere(float X, float Y, float Z, float Radius) {
  const TPointF C = Calculate3DPosition(X, Y, Z);
  // Only the centre is projected; the radius is scaled by ProjectionState().Zf, so the sphere is
  // always drawn as a circle.
  const float R = float(Radius * ProjectionState().Zf);
  Ellipse(C.X - R, C.Y - R, C.X + R, C.Y + R);
}

void TKivCanvas3D::Surface3D(int, bool SameBrush, bool, bool, int NumXValues, int NumZValues,
                             const TSurfaceCalcPoints& CalcPoints, TKivCachedMesh*&) {
  std::array<TPoint3D, 4> Corners;
  TAlphaColor Color = Brush().Color();
  // Both indices start at 1, so CalcPoints is asked for (NumXValues - 1) * (NumZValues - 1) cells.
  for (int Z = 1; Z < NumZValues; ++Z) {
    for (int X = 1; X < NumXValues; ++X) {
      // A cell for which CalcPoints returns false is not drawn.
      if (!CalcPoints(X, Z, Corners, Color)) continue;
      // With SameBrush, the colour CalcPoints reports is ignored and every cell keeps the current
      // brush colour.
      if (!SameBrush) Brush().SetColor(Color);
      DrawFace({Corners.begin(), Corners.end()});
    }
  }
}

}  // namespace kiv
