#include "tree/paint/PaintOrder.h"

#include <array>
#include <utility>

#include "kiv/tree/node/TreeNodeShape.h"

namespace kiv {

namespace {

constexpr int KeyBytes = 8;
constexpr int Buckets = 256;
// Entries kept between paints; a larger paint (the map of a huge diagram)
// frees its room when the next one starts.
constexpr std::size_t KeptEntries = std::size_t(1) << 20;

std::uint64_t WalkKey(const TTreeDrawItem& Item) {
  return std::uint64_t(Item.Root->PaintState().RootRank) << 32 | Item.Seq;
}

unsigned ByteOf(std::uint64_t Key, int Byte) { return unsigned(Key >> (8 * Byte)) & 0xFF; }

}  // namespace

void TPaintOrder::Clear() {
  if (FEntries.capacity() > KeptEntries) {
    FEntries = {};
    FScratch = {};
  }
  FEntries.clear();
}

void TPaintOrder::Add(const TTreeDrawItem& Item) { FEntries.push_back({WalkKey(Item), &Item}); }

void TPaintOrder::Sort() {
  // Least significant byte first, each pass stable; a byte every key shares
  // is skipped (most of a key's bytes, in practice).
  std::array<std::array<std::size_t, Buckets>, KeyBytes> Counts{};
  for (const TEntry& Entry : FEntries)
    for (int Byte = 0; Byte < KeyBytes; ++Byte) ++Counts[Byte][ByteOf(Entry.Key, Byte)];
  FScratch.resize(FEntries.size());
  for (int Byte = 0; Byte < KeyBytes; ++Byte) {
    std::array<std::size_t, Buckets>& Count = Counts[Byte];
    if (FEntries.empty() || Count[ByteOf(FEntries.front().Key, Byte)] == FEntries.size()) continue;
    std::size_t Start = 0;
    for (std::size_t& Bucket : Count) Start += std::exchange(Bucket, Start);
    for (const TEntry& Entry : FEntries) FScratch[Count[ByteOf(Entry.Key, Byte)]++] = Entry;
    FEntries.swap(FScratch);
  }
  std::size_t Kept = 0;
  for (std::size_t I = 0; I < FEntries.size(); ++I)
    if (Kept == 0 || FEntries[I].Key != FEntries[Kept - 1].Key || FEntries[I].Item != FEntries[Kept - 1].Item)
      FEntries[Kept++] = FEntries[I];
  FEntries.resize(Kept);
}

}  // namespace kiv
