#pragma once
// Small value types of the panel controls: bevels, margin units, the legacy
// border style, text formats and the kinds of mouse events broadcast.
#include <cstdint>

#include "kiv/component/EnumNames.h"

namespace kiv {

enum TPanelBevel : std::uint8_t { bvNone, bvLowered, bvRaised };
// 0 .. 100 pixels.
using TBevelWidth = std::uint8_t;
enum TKivUnits : std::uint8_t { muPercent, muPixels };
enum TBorderStyle : std::uint8_t { bsNone, bsSingle };
// Plain text, or text with rich-text mark-up.
enum TTextFormat : std::uint8_t { ttfNormal, ttfHtml };
enum TKivMouseEventKind : std::uint8_t { meDown, meUp, meMove };

}  // namespace kiv

KIV_ENUM_NAMES(kiv::TPanelBevel, "bvNone", "bvLowered", "bvRaised")
KIV_ENUM_NAMES(kiv::TKivUnits, "muPercent", "muPixels")
KIV_ENUM_NAMES(kiv::TBorderStyle, "bsNone", "bsSingle")
KIV_ENUM_NAMES(kiv::TTextFormat, "ttfNormal", "ttfHtml")
KIV_ENUM_NAMES(kiv::TKivMouseEventKind, "meDown", "meUp", "meMove")
