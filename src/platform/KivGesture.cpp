/*
 * Tracks one pan: Begin sets the start and marks the first event, MoveBy adds a delta while MoveTo
 * sets a point, and End marks the last event at the last location and clears Active.
 */
#include "kiv/platform/KivGesture.h"

namespace kiv {

TGestureEventInfo TPanGestureTracker::Begin(TPointF Start) {
  FActive = true;
  FLocation = Start;
  return Info(true, false);
}

TGestureEventInfo TPanGestureTracker::MoveBy(TPointF Delta) {
  FLocation = {FLocation.X + Delta.X, FLocation.Y + Delta.Y};
  return Info(false, false);
}

TGestureEventInfo TPanGestureTracker::MoveTo(TPointF Location) {
  FLocation = Location;
  return Info(false, false);
}

TGestureEventInfo TPanGestureTracker::End() {
  FActive = false;
  return Info(false, true);
}

TGestureEventInfo TPanGestureTracker::Info(bool Begins, bool Ends) const {
  return {igiPan, FLocation, Begins, Ends};
}

}  // namespace kiv
