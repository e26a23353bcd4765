#pragma once
// TKivPanning: the settings and anchor of a panel's mouse panning.
#include "kiv/panel/zoom/ZoomPanning.h"

namespace kiv {

/// The settings and anchor of a panel's mouse panning.
class TKivPanning : public TZoomPanning {
  KIV_PERSISTENT(TKivPanning)

 public:
  // Panning stops when the mouse leaves the control.
  bool InsideBounds() const { return FInsideBounds; }
  void SetInsideBounds(bool Value) { FInsideBounds = Value; }
  TMouseWheelStyle MouseWheel() const { return FMouseWheel; }
  void SetMouseWheel(TMouseWheelStyle Value) { FMouseWheel = Value; }

  // Copies InsideBounds from another panning object (what a panel's Panning
  // setter takes over); other sources are ignored.
  void Assign(const TPersistent& Source) override;

 private:
  bool FInsideBounds = false;
  TMouseWheelStyle FMouseWheel = pmwNormal;
};

}  // namespace kiv
