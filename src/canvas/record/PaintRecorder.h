#pragma once
// TPaintRecorder: a paint device standing in for an image. A painter on it
// draws nothing; what it would draw goes into a TPaintRecording, in the
// image's device pixels, as it is drawn.
#include <QImage>
#include <QPaintDevice>
#include <memory>

#include "canvas/record/PaintRecording.h"

namespace kiv {

class TPaintRecorder : public QPaintDevice {
 public:
  // Records into Into as a painter on Like would draw: its size,
  // resolution and pixel ratio. The recording is not finished here.
  TPaintRecorder(const QImage& Like, TPaintRecording& Into);
  ~TPaintRecorder() override;
  TPaintRecorder(const TPaintRecorder&) = delete;
  TPaintRecorder& operator=(const TPaintRecorder&) = delete;

  QPaintEngine* paintEngine() const override;

 protected:
  int metric(PaintDeviceMetric Metric) const override;

 private:
  class TEngine;
  QImage FLike;
  std::unique_ptr<TEngine> FEngine;
};

}  // namespace kiv
