#pragma once
// Events a panel broadcasts to its registered listeners.
#include "kiv/panel/control/PanelTypes.h"
#include "kiv/platform/KivInput.h"

namespace kiv {

class TCustomKivPanel;

/// An event a panel broadcasts to its listeners.
class TKivEvent {
 public:
  virtual ~TKivEvent() = default;
  // Set by the panel just before the broadcast.
  TCustomKivPanel* Sender = nullptr;
};

/// A mouse press, move or release over a panel, in its local pixels.
class TKivMouseEvent : public TKivEvent {
 public:
  TKivMouseEventKind Event = meDown;
  TMouseButton Button = mbLeft;
  TShiftState Shift;
  // Local pixels of the panel.
  float X = 0;
  float Y = 0;
};

// View3D was switched.
class TKivView3DEvent : public TKivEvent {};

// The mouse left the panel.
class TMouseLeaveEvent : public TKivEvent {};

// The view scrolled (the panel's OnScroll fires right after).
class TKivScrollEvent : public TKivEvent {};

// The view zoomed or is about to (the panel's OnZoom fires right after; a
// tree's PendingZoom gives the new zoom).
class TKivZoomEvent : public TKivEvent {};

/// Receives the events a panel broadcasts; register it with the panel.
class IKivEventListener {
 public:
  virtual ~IKivEventListener() = default;
  virtual void ReceiveEvent(TKivEvent& Event) = 0;
};

}  // namespace kiv
