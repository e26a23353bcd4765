#pragma once
// Mouse buttons and modifier keys between Qt and the library: Qt's input
// state as a control's operations receive it, and the library's as the
// controls' signals hand it to Qt slots.
#include <Qt>

#include "kiv/platform/KivInput.h"

namespace kiv {

TShiftState ShiftStateOf(Qt::KeyboardModifiers Modifiers, Qt::MouseButtons Buttons);
// False for buttons the control does not know (back, forward…).
bool MouseButtonOf(Qt::MouseButton Button, TMouseButton& Result);

// The modifier keys of a shift state (its mouse buttons and marks left out).
Qt::KeyboardModifiers ToQtModifiers(TShiftState Shift);
Qt::MouseButton ToQtButton(TMouseButton Button);

}  // namespace kiv
