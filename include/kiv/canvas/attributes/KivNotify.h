#pragma once
// The change callback every drawing attribute reports to its owner.
#include <atomic>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

namespace kiv {

class TPersistent;
class TNotifyEvent;

// What a TNotifyEvent can be made from: any callable taking the sender.
template <class THandler>
inline constexpr bool IsNotifyHandler = !std::is_same_v<std::decay_t<THandler>, TNotifyEvent> &&
                                        std::is_invocable_v<const std::decay_t<THandler>&, TPersistent*>;

/// A callback taking the changed attribute, two pointers wide. Owners pass a
/// lambda capturing one pointer (their `this`), which is kept in place; any
/// larger handler lives in a shared block on the heap. Every attribute object
/// carries one, and a diagram holds hundreds of thousands of them.
class TNotifyEvent {
 public:
  TNotifyEvent() = default;
  TNotifyEvent(std::nullptr_t) {}

  template <class THandler, class = std::enable_if_t<IsNotifyHandler<THandler>>>
  TNotifyEvent(THandler&& Handler) {
    using T = std::decay_t<THandler>;
    if constexpr (std::is_pointer_v<T> || std::is_member_pointer_v<T>) {
      if (!Handler) return;
    }
    if constexpr (sizeof(T) <= sizeof(void*) && std::is_trivially_copyable_v<T> &&
                  std::is_trivially_destructible_v<T>) {
      ::new (static_cast<void*>(&FStorage)) T(std::forward<THandler>(Handler));
      FInvoke = [](const TStorage& Storage, TPersistent* Sender) {
        (*std::launder(reinterpret_cast<const T*>(&Storage)))(Sender);
      };
    } else {
      auto* Block = new THeapBlock{std::function<void(TPersistent*)>(std::forward<THandler>(Handler)), {1}};
      if (!Block->Handler) {
        delete Block;
        return;
      }
      FStorage.Block = Block;
      FInvoke = &InvokeHeap;
    }
  }

  TNotifyEvent(const TNotifyEvent& Other) : FInvoke(Other.FInvoke), FStorage(Other.FStorage) {
    if (OnHeap()) FStorage.Block->Refs.fetch_add(1, std::memory_order_relaxed);
  }
  TNotifyEvent(TNotifyEvent&& Other) noexcept
      : FInvoke(std::exchange(Other.FInvoke, nullptr)), FStorage(Other.FStorage) {}
  TNotifyEvent& operator=(TNotifyEvent Other) noexcept {
    std::swap(FInvoke, Other.FInvoke);
    std::swap(FStorage, Other.FStorage);
    return *this;
  }
  ~TNotifyEvent() {
    if (OnHeap() && FStorage.Block->Refs.fetch_sub(1, std::memory_order_acq_rel) == 1) delete FStorage.Block;
  }

  explicit operator bool() const { return FInvoke != nullptr; }
  void operator()(TPersistent* Sender) const { FInvoke(FStorage, Sender); }

 private:
  struct THeapBlock {
    std::function<void(TPersistent*)> Handler;
    std::atomic<long> Refs;
  };
  union TStorage {
    THeapBlock* Block;
    alignas(void*) unsigned char Inline[sizeof(void*)];
  };
  using TInvoke = void (*)(const TStorage&, TPersistent*);

  static void InvokeHeap(const TStorage& Storage, TPersistent* Sender) { Storage.Block->Handler(Sender); }
  bool OnHeap() const { return FInvoke == &InvokeHeap; }

  TInvoke FInvoke = nullptr;
  TStorage FStorage{};
};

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
