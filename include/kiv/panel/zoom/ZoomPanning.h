#pragma once
// TZoomPanning: the rectangle or anchor a mouse drag of a panel holds while
// zooming or panning. The panel drives it; the object only keeps the corners.
#include <cstdint>

#include "kiv/component/EnumNames.h"
#include "kiv/component/Persistent.h"

namespace kiv {

enum TMouseWheelStyle : std::uint8_t { pmwNormal, pmwInverted, pmwNone };
enum TPanningMode : std::uint8_t { pmNone, pmHorizontal, pmVertical, pmBoth };

/// The rectangle or anchor a mouse drag of a panel holds while zooming or panning.
class TZoomPanning : public TPersistent {
  KIV_PERSISTENT(TZoomPanning)

 public:
  bool Active() const { return FActive; }
  void SetActive(bool Value) { FActive = Value; }

  // Starts a drag: both corners at (x, y).
  void Activate(int x, int y);
  // Orders the corners so that X0 <= X1 and Y0 <= Y1.
  void Check();

  // The anchor corner and the moving corner, in panel pixels.
  int X0 = 0;
  int Y0 = 0;
  int X1 = 0;
  int Y1 = 0;

 private:
  bool FActive = false;
};

}  // namespace kiv

KIV_ENUM_NAMES(kiv::TMouseWheelStyle, "pmwNormal", "pmwInverted", "pmwNone")
KIV_ENUM_NAMES(kiv::TPanningMode, "pmNone", "pmHorizontal", "pmVertical", "pmBoth")
