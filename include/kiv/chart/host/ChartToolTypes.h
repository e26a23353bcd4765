#pragma once
// The moments of a chart's drawing pass and the input actions that chart
// tools are told about.
#include <cstdint>

namespace kiv {

enum TToolChartEvent : std::uint8_t {
  tceAfterDraw,
  tceBeforeSeries,
  tceAfterBackground,
  tceBeforeAxes,
  tceAfterSeries,
  tceMouseLeave
};

enum TToolMouseKind : std::uint8_t { tmkDown, tmkMove, tmkUp };

// A key went down or up.
enum TToolKeyKind : std::uint8_t { tkkDown, tkkUp };

}  // namespace kiv
