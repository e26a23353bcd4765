#pragma once
// TPaintRecorder: a paint device standing in for an image. A painter on it
// draws nothing; what it would draw is kept as a TPaintRecording, in the
// image's device pixels.
#include <QImage>
#include <QPaintDevice>
#include <memory>

#include "canvas/record/PaintRecording.h"

namespace kiv {

class TPaintRecorder : public QPaintDevice {
 public:
  // Records as a painter on Like would draw: its size, resolution and pixel ratio.
  explicit TPaintRecorder(const QImage& Like);
  ~TPaintRecorder() override;
  TPaintRecorder(const TPaintRecorder&) = delete;
  TPaintRecorder& operator=(const TPaintRecorder&) = delete;

  QPaintEngine* paintEngine() const override;
  // What was drawn since the recorder was made; call after the painter ended.
  TPaintRecording Take();

 protected:
  int metric(PaintDeviceMetric Metric) const override;

 private:
  class TEngine;
  QImage FLike;
  std::unique_ptr<TEngine> FEngine;
};

}  // namespace kiv
