#pragma once
// Stored-form names of the platform and canvas enumerations that panel
// properties carry (mouse buttons, shift keys, stretch quality).
#include "kiv/canvas/contract/KivCanvas.h"
#include "kiv/component/EnumNames.h"
#include "kiv/platform/KivInput.h"

KIV_ENUM_NAMES(kiv::TMouseButton, "mbLeft", "mbRight", "mbMiddle")
KIV_ENUM_NAMES(kiv::TShiftStateItem, "ssShift", "ssAlt", "ssCtrl", "ssLeft", "ssRight", "ssMiddle",
               "ssDouble", "ssTouch", "ssPen", "ssCommand", "ssHorizontal")
KIV_ENUM_NAMES(kiv::TCanvasStretchQuality, "sqHigh", "sqLow")
