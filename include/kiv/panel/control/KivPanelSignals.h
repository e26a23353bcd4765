#pragma once
// TKivPanelSignals: the Qt face of a panel's view events. A panel makes it
// on first request and owns it; until then its events emit nothing.
#include <QObject>

namespace kiv {

/// Qt signals for a panel's scroll and zoom events, any number of slots each.
///
/// Order: the panel's own On… slot runs first, then this signal, whose slots
/// run in the order they were connected.
class TKivPanelSignals : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

 Q_SIGNALS:
  // The view scrolled (after OnScroll).
  void scrolled();
  // The view zoomed (after OnZoom).
  void zoomed();
  // The view went back to its home zoom (after OnUndoZoom).
  void zoomUndone();
};

}  // namespace kiv
