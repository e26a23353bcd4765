/*
 * Tracks a drag rectangle: Activate anchors both corners at one point and marks it active, and
 * Check orders corners so X0 <= X1 and Y0 <= Y1.
 */
#include "kiv/panel/zoom/ZoomPanning.h"

#include <utility>

namespace kiv {

const TClassInfo& TZoomPanning::StaticClassInfo() {
  static const TClassInfo Info{"TZoomPanning", &TPersistent::StaticClassInfo(), {}, {}};
  return Info;
}

void TZoomPanning::Activate(int x, int y) {
  X0 = X1 = x;
  Y0 = Y1 = y;
  FActive = true;
}

void TZoomPanning::Check() {
  if (X0 > X1) std::swap(X0, X1);
  if (Y0 > Y1) std::swap(Y0, Y1);
}

}  // namespace kiv
