#pragma once
// Interactive gestures as a control receives them.
#include "kiv/platform/KivTypes.h"

namespace kiv {

// Identifier of the interactive pan gesture.
constexpr int igiPan = 260;

struct TGestureEventInfo {
  int GestureID = 0;
  // Where the gesture is now, in the control's local coordinates.
  TPointF Location;
  // First and last event of the gesture.
  bool Begins = false;
  bool Ends = false;
};

// Follows one pan gesture and describes each step of it. Qt reports a pan
// either as a start point plus an offset (QPanGesture), as deltas (native
// pan gestures) or as touch points (a one-finger pan); all are turned into a
// moving location.
class TPanGestureTracker {
 public:
  bool Active() const { return FActive; }
  TGestureEventInfo Begin(TPointF Start);
  TGestureEventInfo MoveBy(TPointF Delta);
  TGestureEventInfo MoveTo(TPointF Location);
  TGestureEventInfo End();

 private:
  TGestureEventInfo Info(bool Begins, bool Ends) const;

  bool FActive = false;
  TPointF FLocation;
};

}  // namespace kiv
