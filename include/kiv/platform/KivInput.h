#pragma once
// Platform-neutral input values: mouse buttons and the shift state that
// mouse, wheel and key operations of a control receive.
#include "kiv/platform/EnumSet.h"

namespace kiv {

enum TMouseButton { mbLeft, mbRight, mbMiddle };

// Modifier keys and mouse buttons held, plus the double-click mark of the
// second press of a double click and the horizontal-wheel mark.
enum TShiftStateItem {
  ssShift,
  ssAlt,
  ssCtrl,
  ssLeft,
  ssRight,
  ssMiddle,
  ssDouble,
  ssTouch,
  ssPen,
  ssCommand,
  ssHorizontal
};

using TShiftState = TEnumSet<TShiftStateItem>;

}  // namespace kiv
