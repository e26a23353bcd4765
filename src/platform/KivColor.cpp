/*
 * Turns a transparency percentage into an 8-bit alpha after clamping: 0 gives 255, 100 gives 0.
 */
#include "kiv/platform/KivColor.h"

#include <algorithm>

#include "kiv/platform/KivMath.h"

namespace kiv {

std::uint8_t AlphaFromTransparency(int Transparency) {
  const int T = std::clamp(Transparency, 0, 100);
  return static_cast<std::uint8_t>(Round(255.0 * (1.0 - T / 100.0)));
}

}  // namespace kiv
