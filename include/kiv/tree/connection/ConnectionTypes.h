#pragma once
// Vocabulary of connections: how each point of a route is placed, how the
// route is drawn, and the arrow heads at its ends.
#include <cstdint>

#include "kiv/component/EnumNames.h"
#include "kiv/platform/KivTypes.h"

namespace kiv {

enum TConnectionPointStyle : std::uint8_t {
  cpsAutoFrom,
  cpsAutoTo,
  cpsFromPercent,
  cpsToPercent,
  cpsFromRel,
  cpsToRel,
  cpsPrevious,
  cpsNext,
  cpsFixed
};
inline constexpr int ConnectionPointStyleCount = cpsFixed + 1;

enum TTreeConnectionStyle : std::uint8_t { csAuto, csLine, csSides, csCurve, csInvertedSides };

enum TConnectionArrowStyle : std::uint8_t { casNone, casSolid, casLines, casSquare, casCircle, casDiamond };

/// One point of a route: a rule and its parameter per axis, and the position
/// last calculated from them, in canvas coordinates.
struct TConnectionPoint {
  TConnectionPointStyle XStyle = cpsFixed;
  TConnectionPointStyle YStyle = cpsFixed;
  float XValue = 0;
  float YValue = 0;
  float X = 0;
  float Y = 0;
};

}  // namespace kiv

KIV_ENUM_NAMES(kiv::TConnectionPointStyle, "cpsAutoFrom", "cpsAutoTo", "cpsFromPercent", "cpsToPercent",
               "cpsFromRel", "cpsToRel", "cpsPrevious", "cpsNext", "cpsFixed")
KIV_ENUM_NAMES(kiv::TTreeConnectionStyle, "csAuto", "csLine", "csSides", "csCurve", "csInvertedSides")
KIV_ENUM_NAMES(kiv::TConnectionArrowStyle, "casNone", "casSolid", "casLines", "casSquare", "casCircle",
               "casDiamond")
