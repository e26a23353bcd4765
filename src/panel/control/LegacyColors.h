#pragma once
// Colours of older stored forms, written as a classic colour identifier
// (clRed, clNavy, ...) or as an integer.
#include "kiv/component/StoredValue.h"
#include "kiv/platform/KivTypes.h"

namespace kiv {

// The opaque colour of an identifier or the integer itself; raises
// EPropertyValueError for anything else.
TAlphaColor LegacyColor(const TStoredValue& Value);

}  // namespace kiv
