// The mouse wheel: by WheelNavigation it moves the selection, scrolls or
// zooms, one step per notch.
#include <algorithm>
#include <cstdlib>

#include "kiv/canvas/contract/View3DOptions.h"
#include "kiv/panel/control/KivPanelExtended.h"
#include "kiv/platform/KivKeys.h"
#include "kiv/tree/base/TreeHost.h"
#include "tree/viewport/TreeViewport.h"

namespace kiv {

namespace {

// Qt's wheel delta of one notch; touchpads send fractions of it.
constexpr int NotchDelta = 120;

}  // namespace

void TTreeViewport::Wheel(int WheelDelta) {
  IWheelRest += WheelDelta;
  const int Notches = IWheelRest / NotchDelta;
  IWheelRest -= Notches * NotchDelta;
  for (int I = 0; I < std::abs(Notches); ++I) WheelNotch(Notches < 0 ? 1 : -1);
}

void TTreeViewport::WheelNotch(int Towards) {
  TView3DOptions& View = FHost.Panel().View3DOptions();
  switch (FHost.WheelNavigation()) {
    case wnSelection:
      FProcessKey(Towards > 0 ? vkDown : vkUp);
      break;
    case wnScrollVert:
      View.SetVertOffset(View.VertOffset() + 20 * Towards);
      break;
    case wnScrollHoriz:
      View.SetHorizOffset(View.HorizOffset() + 2 * Towards);
      break;
    case wnZoom: {
      const double Step = std::max(1.0, View.ZoomFloat() * 0.05);
      View.SetZoomFloat(std::max(1.0, View.ZoomFloat() - Towards * Step));
      break;
    }
    case wnNone:
      break;
  }
}

}  // namespace kiv
