#pragma once
// Colour values of the FONT tag's COLOR attribute.
#include <QStringView>
#include <optional>

#include "kiv/platform/KivTypes.h"

namespace kiv {

// A colour Qt can name (SVG names, #RGB, #RRGGBB, #AARRGGBB and the like) or the
// signed 32-bit decimal integer a saved font description holds; nothing otherwise.
std::optional<TAlphaColor> ParseRichTextColor(QStringView Value);

}  // namespace kiv
