#pragma once
// Stored-form names of the platform and canvas enumerations that panel
// properties carry (mouse buttons, shift keys, stretch quality).
#include "EnumNames.h"
#include "KivCanvas.h"
#include "KivInput.h"

KIV_ENUM_NAMES(kiv::TMouseButton, "mbLeft", "mbRight", "mbMiddle")
KIV_ENUM_NAMES(kiv::TShiftStateItem, "ssShift", "ssAlt", "ssCtrl", "ssLeft", "ssRight", "ssMiddle",
               "ssDouble", "ssTouch", "ssPen", "ssCommand", "ssHorizontal")
KIV_ENUM_NAMES(kiv::TCanvasStretchQuality, "sqHigh", "sqLow")
