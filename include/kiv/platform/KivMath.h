#pragma once
// Rounding as the library defines it: to nearest, halves to even.
#include <cmath>
#include <limits>

namespace kiv {

// A whole number as an int: beyond int's range it saturates and NaN gives 0,
// so that no value reaching the drawing code converts with undefined
// behaviour (it lands far off the canvas instead).
inline int SaturatedInt(double Whole) {
  if (Whole != Whole) return 0;
  if (Whole >= double(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (Whole <= double(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(Whole);
}

// A + B, saturating at the ends of int: for sizes that add up as long as the
// input goes on (the lines of a text, the parts of a layout).
inline int SaturatedAdd(int A, int B) { return SaturatedInt(double(A) + double(B)); }

// Round half to even (std::nearbyint in the default rounding mode), saturating.
inline int Round(double Value) { return SaturatedInt(std::nearbyint(Value)); }
inline long long Round64(double Value) {
  const double Whole = std::nearbyint(Value);
  if (Whole != Whole) return 0;
  if (Whole >= 0x1p63) return std::numeric_limits<long long>::max();
  if (Whole < -0x1p63) return std::numeric_limits<long long>::min();
  return static_cast<long long>(Whole);
}

// Truncation toward zero, written out where the library truncates; saturating.
inline int Trunc(double Value) { return SaturatedInt(std::trunc(Value)); }

constexpr double DegToRad = 3.14159265358979323846 / 180.0;

}  // namespace kiv
