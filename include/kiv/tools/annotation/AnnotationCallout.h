#pragma once
// TAnnotationCallout: the callout of an annotation: a line from the box to
// a point of the chart, hidden until shown.
#include "kiv/chart/parts/Callout.h"

namespace kiv {

class TAnnotationCallout : public TCallout {
  KIV_PERSISTENT(TAnnotationCallout)

 public:
  // Neither the pointer nor its line shows.
  explicit TAnnotationCallout(TNotifyEvent OnChange = {});

  // The point the callout leads to, in chart pixels, and its depth.
  int XPosition() const { return FXPosition; }
  void SetXPosition(int Value) { Change(FXPosition, Value); }
  int YPosition() const { return FYPosition; }
  void SetYPosition(int Value) { Change(FYPosition, Value); }
  int ZPosition() const { return FZPosition; }
  void SetZPosition(int Value) { Change(FZPosition, Value); }

  // The three positions, then the callout's settings.
  void Assign(const TPersistent& Source) override;

 private:
  int FXPosition = 0;
  int FYPosition = 0;
  int FZPosition = 0;
};

}  // namespace kiv
