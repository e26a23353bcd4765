#pragma once
// The recording canvas, with rotated labels recorded as RotateLabel calls and
// the fill colour of every rectangle kept.
#include "RecordingCanvas.h"

namespace kiv::test {

class TTreeRecordingCanvas : public TRecordingCanvas {
 public:
  void RotateLabel3D(int X, int Y, int, const QString& St, double RotDegree) override {
    RotateLabel(X, Y, St, RotDegree);
  }
  void Rectangle(float X0, float Y0, float X1, float Y1) override {
    RectangleFills.push_back(Brush().Color());
    TRecordingCanvas::Rectangle(X0, Y0, X1, Y1);
  }

  std::vector<TAlphaColor> RectangleFills;
};

}  // namespace kiv::test
