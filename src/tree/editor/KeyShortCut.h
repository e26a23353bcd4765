#pragma once
// Shortcuts: a classic key code in the low byte with modifier bits above,
// so that a shortcut matches a key only with exactly its modifiers.
#include <cstdint>

#include "kiv/platform/KivInput.h"
#include "kiv/tree/format/TreeTextEditor.h"

namespace kiv {

constexpr TShortCut scShift = 0x2000, scCtrl = 0x4000, scAlt = 0x8000;

// The shortcut that the key code Key pressed with Shift makes.
TShortCut ShortCutOf(std::uint16_t Key, TShiftState Shift);

}  // namespace kiv
