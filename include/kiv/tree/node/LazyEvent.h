#pragma once
// An event member that costs one pointer until a handler is assigned: node
// shapes carry several events that almost none of them ever use.
#include <memory>
#include <utility>

namespace kiv {

/// An event handler held behind one pointer until a handler is set.
template <class TEvent>
class TLazyEvent {
 public:
  TLazyEvent() = default;
  TLazyEvent(const TLazyEvent&) = delete;
  TLazyEvent& operator=(const TLazyEvent&) = delete;

  // Assigning an empty handler frees the storage.
  template <class THandler>
  TLazyEvent& operator=(THandler&& Handler) {
    TEvent Event(std::forward<THandler>(Handler));
    if (!Event)
      FEvent.reset();
    else if (FEvent)
      *FEvent = std::move(Event);
    else
      FEvent = std::make_unique<TEvent>(std::move(Event));
    return *this;
  }

  explicit operator bool() const { return FEvent != nullptr; }

  template <class... TArgs>
  void operator()(TArgs&&... Args) const {
    if (FEvent) (*FEvent)(std::forward<TArgs>(Args)...);
  }

 private:
  std::unique_ptr<TEvent> FEvent;
};

}  // namespace kiv
