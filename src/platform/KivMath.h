#pragma once
// Rounding as the library defines it: to nearest, halves to even.
#include <cmath>

namespace kiv {

// Round half to even (std::nearbyint in the default rounding mode).
inline int Round(double Value) { return static_cast<int>(std::nearbyint(Value)); }
inline long long Round64(double Value) { return static_cast<long long>(std::nearbyint(Value)); }

// Truncation toward zero, written out where the library truncates.
inline int Trunc(double Value) { return static_cast<int>(Value); }

constexpr double DegToRad = 3.14159265358979323846 / 180.0;

}  // namespace kiv
