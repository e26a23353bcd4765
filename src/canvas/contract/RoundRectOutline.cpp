#include "canvas/contract/RoundRectOutline.h"

#include <algorithm>
#include <cmath>

#include "kiv/canvas/attributes/KivCorners.h"
#include "kiv/platform/KivMath.h"

namespace kiv {

namespace {

constexpr int ArcSegments = 8;  // per round corner

float CornerSize(int Requested, float Side) {
  return std::min<float>(float(std::max(1, Requested / 2 * 2)), std::abs(Side));
}

// One corner of the outline. (CX, CY) is the corner point; (SX, SY) points from
// it into the rectangle; StartAngle is where a round corner begins, clockwise.
struct TCorner {
  float CX, CY;
  float SX, SY;
  double StartAngle;
  TKivCornerStyle Style;
};

void AddCorner(TPointArray& Out, const TCorner& C, float W, float H, bool HorizontalFirst) {
  switch (C.Style) {
    case cosNone:
      Out.push_back({C.CX, C.CY});
      break;
    case cosBevel: {
      const TPointF OnHoriz{C.CX + C.SX * std::trunc(W / 2), C.CY};
      const TPointF OnVert{C.CX, C.CY + C.SY * std::trunc(H / 2)};
      Out.push_back(HorizontalFirst ? OnHoriz : OnVert);
      Out.push_back(HorizontalFirst ? OnVert : OnHoriz);
      break;
    }
    case cosRound: {
      const double RX = W / 2.0, RY = H / 2.0;
      const double MX = C.CX + C.SX * RX, MY = C.CY + C.SY * RY;  // ellipse centre
      for (int I = 0; I <= ArcSegments; ++I) {
        const double A = (C.StartAngle + 90.0 * I / ArcSegments) * DegToRad;
        Out.push_back({float(MX + RX * std::cos(A)), float(MY + RY * std::sin(A))});
      }
      break;
    }
  }
}

}  // namespace

TPointArray RoundRectOutline(const TRectF& R, int X, int Y, const TKivCorners& ACorners) {
  const float W = CornerSize(X, R.Width()), H = CornerSize(Y, R.Height());
  const float L = std::min(R.Left, R.Right), Rt = std::max(R.Left, R.Right);
  const float T = std::min(R.Top, R.Bottom), B = std::max(R.Top, R.Bottom);
  TPointArray Out;
  // Angles run clockwise on screen (y grows downwards).
  AddCorner(Out, {Rt, T, -1, 1, 270, ACorners.RightTop().Style()}, W, H, true);
  AddCorner(Out, {Rt, B, -1, -1, 0, ACorners.RightBottom().Style()}, W, H, false);
  AddCorner(Out, {L, B, 1, -1, 90, ACorners.LeftBottom().Style()}, W, H, true);
  AddCorner(Out, {L, T, 1, 1, 180, ACorners.LeftTop().Style()}, W, H, false);
  return Out;
}

TPointArray ClosedOutline(TPointArray Outline) {
  if (!Outline.empty()) Outline.push_back(Outline.front());
  return Outline;
}

}  // namespace kiv
