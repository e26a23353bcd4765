#pragma once
// The change callback every drawing attribute reports to its owner.
#include <functional>
#include <utility>

namespace kiv {

class TPersistent;

using TNotifyEvent = std::function<void(TPersistent* Sender)>;

// Calls Event with Sender when an event is assigned.
inline void DoNotify(const TNotifyEvent& Event, TPersistent* Sender) {
  if (Event) Event(Sender);
}

/// Detaches a callback for the lifetime of the guard, so that a batch of
/// changes (building default values, copying) reaches nobody.
class TDetachedNotify {
 public:
  explicit TDetachedNotify(TNotifyEvent& Event) : FEvent(Event), FSaved(std::exchange(Event, {})) {}
  ~TDetachedNotify() { FEvent = std::move(FSaved); }
  TDetachedNotify(const TDetachedNotify&) = delete;
  TDetachedNotify& operator=(const TDetachedNotify&) = delete;

 private:
  TNotifyEvent& FEvent;
  TNotifyEvent FSaved;
};

}  // namespace kiv
