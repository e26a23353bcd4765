#pragma once
// Validation of transparency percents.
#include <string>

#include "kiv/platform/KivExceptions.h"
#include "kiv/platform/KivTypes.h"

namespace kiv {

// Value as a transparency; raises ERangeError outside 0..100.
inline TKivTransparency CheckedTransparency(int Value) {
  if (Value < 0 || Value > 100)
    throw ERangeError("Transparency " + std::to_string(Value) + " outside 0..100");
  return static_cast<TKivTransparency>(Value);
}

}  // namespace kiv
