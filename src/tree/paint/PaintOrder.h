#pragma once
// The items one paint draws, put in the order a full walk would draw them:
// root rank, then place in the root's walk. Each item's key is read once and
// the keys are sorted a byte at a time, over the bytes that differ, so that a
// paint of millions of items neither compares through each item's root nor
// moves the items themselves.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "tree/paint/TreeDrawItem.h"

namespace kiv {

/// Items picked for one paint, sorted into the order of a full walk.
class TPaintOrder {
 public:
  // Starts a paint; a paint of very many items gives their room back.
  void Clear();
  // Item must stay where it is until the paint ends.
  void Add(const TTreeDrawItem& Item);
  // Sorts into walk order; an item added twice is kept once.
  void Sort();

  std::size_t Size() const { return FEntries.size(); }
  template <class F>
  void ForEach(F&& Visit) const {
    // The items lie in the index's order, not this one: ask for the ones a
    // little ahead while drawing this one.
    for (std::size_t I = 0; I < FEntries.size(); ++I) {
      if (I + PrefetchAhead < FEntries.size()) __builtin_prefetch(FEntries[I + PrefetchAhead].Item);
      Visit(*FEntries[I].Item);
    }
  }

 private:
  static constexpr std::size_t PrefetchAhead = 8;

  struct TEntry {
    std::uint64_t Key;
    const TTreeDrawItem* Item;
  };

  std::vector<TEntry> FEntries;
  std::vector<TEntry> FScratch;
};

}  // namespace kiv
