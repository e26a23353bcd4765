#pragma once
// A parent control and event handlers that log what a TView3DOptions does, in order.
#include <string>
#include <vector>

#include "kiv/canvas/contract/View3DOptions.h"
#include "kiv/platform/KivControl.h"

namespace kiv::test {

class TViewRecorder : public TKivControl {
 public:
  explicit TViewRecorder(TView3DOptions& Options) {
    Options.SetParent(this);
    Options.OnScrolled = [this](bool IsHoriz) {
      Log.push_back(IsHoriz ? "scrolled horiz" : "scrolled vert");
    };
    Options.OnChangedZoom = [this, &Options](int NewZoom) {
      Log.push_back("zoom " + std::to_string(NewZoom) + " from " + std::to_string(Options.Zoom()));
    };
  }
  void Repaint() override { Log.push_back("repaint"); }

  std::vector<std::string> Log;
};

}  // namespace kiv::test
