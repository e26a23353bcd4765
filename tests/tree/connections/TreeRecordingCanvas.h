#pragma once
// The recording canvas, with rotated labels recorded as RotateLabel calls.
#include "RecordingCanvas.h"

namespace kiv::test {

class TTreeRecordingCanvas : public TRecordingCanvas {
 public:
  void RotateLabel3D(int X, int Y, int, const QString& St, double RotDegree) override {
    RotateLabel(X, Y, St, RotDegree);
  }
};

}  // namespace kiv::test
