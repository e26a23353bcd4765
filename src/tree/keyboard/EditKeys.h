#pragma once
// The platform's standard key sequences for undo, redo and the clipboard, as
// the tree's key handling sees a key: a Qt key code and the modifiers held.
#include <QKeySequence>
#include <optional>

#include "kiv/platform/KivInput.h"

namespace kiv {

// Undo, Redo, Copy, Cut or Paste when the key is one of their bindings on
// this platform; nothing otherwise.
std::optional<QKeySequence::StandardKey> EditKeyOf(int QtKey, TShiftState Shift);

}  // namespace kiv
