#pragma once
// Value types of text shapes: how margins are measured and where the text
// sits vertically in its box (the alignment is the framed shapes').
#include <cstdint>

#include "kiv/component/EnumNames.h"
#include "kiv/panel/shapes/KivShapeTypes.h"

namespace kiv {

// Margins in percent of the font size, in percent of the box size, or in pixels.
enum TMarginUnits : std::uint8_t { maPercentFont, maPercentSize, maPixels };

}  // namespace kiv

KIV_ENUM_NAMES(kiv::TMarginUnits, "maPercentFont", "maPercentSize", "maPixels")
