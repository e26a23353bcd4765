#pragma once
// Value types of framed shapes: text and sibling alignment, the callout
// side, the layout of child shapes and the outline style. Tree nodes and
// chart text shapes share the vertical text alignment.
#include <cstdint>

#include "kiv/component/EnumNames.h"

namespace kiv {

enum TAlignment : std::uint8_t { taLeftJustify, taRightJustify, taCenter };
enum TVertTextAlign : std::uint8_t { vtaCenter, vtaTop, vtaBottom };
enum TShapeCalloutSide : std::uint8_t { csNone, csLeft, csTop, csRight, csBottom };
// Children in a column or in a row.
enum TKivShapeLayout : std::uint8_t { slTopBottom, slLeftRight };
enum TChartObjectShapeStyle : std::uint8_t { fosRectangle, fosRoundRectangle, fosEllipse };

}  // namespace kiv

KIV_ENUM_NAMES(kiv::TAlignment, "taLeftJustify", "taRightJustify", "taCenter")
KIV_ENUM_NAMES(kiv::TVertTextAlign, "vtaCenter", "vtaTop", "vtaBottom")
KIV_ENUM_NAMES(kiv::TShapeCalloutSide, "csNone", "csLeft", "csTop", "csRight", "csBottom")
KIV_ENUM_NAMES(kiv::TKivShapeLayout, "slTopBottom", "slLeftRight")
KIV_ENUM_NAMES(kiv::TChartObjectShapeStyle, "fosRectangle", "fosRoundRectangle", "fosEllipse")
