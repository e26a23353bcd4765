#pragma once
// Shared value types: colours, transparency, points and rectangles.
#include <array>
#include <cstdint>
#include <vector>

namespace kiv {

// 32-bit colour: alpha in the top byte, then red, green, blue.
using TAlphaColor = std::uint32_t;
// Percent of transparency, 0 (opaque) .. 100 (invisible).
using TKivTransparency = std::uint8_t;

struct TPoint {
  int X = 0;
  int Y = 0;
  friend bool operator==(const TPoint&, const TPoint&) = default;
};

struct TPointF {
  float X = 0;
  float Y = 0;
  friend bool operator==(const TPointF&, const TPointF&) = default;
};

struct TPoint3D {
  float X = 0;
  float Y = 0;
  float Z = 0;
  friend bool operator==(const TPoint3D&, const TPoint3D&) = default;
};

struct TKivSize {
  float Width = 0;
  float Height = 0;
  friend bool operator==(const TKivSize&, const TKivSize&) = default;
};

struct TRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
  friend bool operator==(const TRect&, const TRect&) = default;
};

struct TRectF {
  float Left = 0;
  float Top = 0;
  float Right = 0;
  float Bottom = 0;
  float Width() const { return Right - Left; }
  float Height() const { return Bottom - Top; }
  TPointF TopLeft() const { return {Left, Top}; }
  TPointF BottomRight() const { return {Right, Bottom}; }
  friend bool operator==(const TRectF&, const TRectF&) = default;
};

inline TRectF RectF(float Left, float Top, float Right, float Bottom) {
  return TRectF{Left, Top, Right, Bottom};
}

using TPointArray = std::vector<TPointF>;
// Four corners of a (possibly projected) rectangle.
using TFourPoints = std::array<TPointF, 4>;

}  // namespace kiv
