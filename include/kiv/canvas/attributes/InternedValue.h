#pragma once
// TInternedValue: one shared, immutable copy of each distinct value, so that
// thousands of attribute objects with equal settings hold one copy between them.
#include <cstddef>
#include <mutex>
#include <unordered_map>
#include <utility>

namespace kiv {

/// A handle to a value kept once per distinct value. Changing the value
/// through Modify moves this handle to the copy of the new value; other
/// handles that held the old value keep it. T needs == and a std::hash.
template <class T>
class TInternedValue {
 public:
  TInternedValue() : TInternedValue(T{}) {}
  explicit TInternedValue(const T& Value) : FEntry(Acquire(Value)) {}
  TInternedValue(const TInternedValue& Other) : FEntry(Other.FEntry) { AddRef(FEntry); }
  TInternedValue& operator=(const TInternedValue& Other) {
    if (this != &Other && FEntry != Other.FEntry) {
      AddRef(Other.FEntry);
      Release(std::exchange(FEntry, Other.FEntry));
    }
    return *this;
  }
  ~TInternedValue() { Release(FEntry); }

  const T& operator*() const { return FEntry->first; }
  const T* operator->() const { return &FEntry->first; }

  // Applies Change to a copy of the value and moves to the copy of the
  // result; whether the value changed.
  template <class TChange>
  bool Modify(TChange&& Change) {
    T Value = FEntry->first;
    Change(Value);
    if (Value == FEntry->first) return false;
    Release(std::exchange(FEntry, Acquire(Value)));
    return true;
  }

  // Whether both handles share one copy.
  bool SharesWith(const TInternedValue& Other) const { return FEntry == Other.FEntry; }
  // The number of distinct values held at present.
  static std::size_t DistinctCount() {
    const std::lock_guard<std::mutex> Lock(Table().Mutex);
    return Table().Values.size();
  }

 private:
  // Value and number of handles; map nodes keep their address.
  using TEntry = std::pair<const T, std::size_t>;
  struct TTable {
    std::mutex Mutex;
    std::unordered_map<T, std::size_t> Values;
  };

  // Never destroyed: attribute objects of static lifetime may outlive any
  // other static.
  static TTable& Table() {
    static TTable* const Instance = new TTable;
    return *Instance;
  }
  static TEntry* Acquire(const T& Value) {
    const std::lock_guard<std::mutex> Lock(Table().Mutex);
    TEntry& Entry = *Table().Values.try_emplace(Value, 0).first;
    ++Entry.second;
    return &Entry;
  }
  static void AddRef(TEntry* Entry) {
    const std::lock_guard<std::mutex> Lock(Table().Mutex);
    ++Entry->second;
  }
  static void Release(TEntry* Entry) {
    const std::lock_guard<std::mutex> Lock(Table().Mutex);
    if (--Entry->second == 0) Table().Values.erase(Table().Values.find(Entry->first));
  }

  TEntry* FEntry;
};

}  // namespace kiv
