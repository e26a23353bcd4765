#pragma once
// Small rectangle arithmetic of the paint index: unions, growth and
// containment of diagram areas (touching counts as meeting, see
// RectsOverlap).
#include <algorithm>

#include "kiv/platform/KivTypes.h"

namespace kiv {

// The smallest rectangle holding both.
inline TRectF RectUnion(const TRectF& A, const TRectF& B) {
  return {std::min(A.Left, B.Left), std::min(A.Top, B.Top), std::max(A.Right, B.Right),
          std::max(A.Bottom, B.Bottom)};
}

// Area grown by By on every side.
inline TRectF Grown(const TRectF& Area, float By) {
  return {Area.Left - By, Area.Top - By, Area.Right + By, Area.Bottom + By};
}

// Whether R lies inside Area, edges included.
inline bool Inside(const TRectF& R, const TRectF& Area) {
  return Area.Left <= R.Left && R.Right <= Area.Right && Area.Top <= R.Top && R.Bottom <= Area.Bottom;
}

// The size of the area A and B share (none when they do not meet).
inline double SharedSize(const TRectF& A, const TRectF& B) {
  const float Across = std::min(A.Right, B.Right) - std::max(A.Left, B.Left);
  const float Down = std::min(A.Bottom, B.Bottom) - std::max(A.Top, B.Top);
  return double(std::max(0.0f, Across)) * double(std::max(0.0f, Down));
}

}  // namespace kiv
