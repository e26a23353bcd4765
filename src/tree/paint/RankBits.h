#pragma once
// A set of root ranks kept as bits, so that the next root of a kind after a
// given one is found a word of 64 roots at a time, without visiting the
// roots in between.
#include <bit>
#include <cstdint>
#include <vector>

namespace kiv {

/// A set of root ranks as bits.
class TRankBits {
 public:
  // Ranks from Count on are left out of every answer.
  void Resize(std::uint32_t Count) {
    FCount = Count;
    FWords.resize((Count + 63) / 64);
  }

  void Set(std::uint32_t Rank, bool Value) {
    const std::uint64_t Bit = std::uint64_t(1) << (Rank % 64);
    std::uint64_t& Word = FWords[Rank / 64];
    Word = Value ? Word | Bit : Word & ~Bit;
  }

  // The first rank from From on in the set, or the count when none is.
  std::uint32_t NextFrom(std::uint32_t From) const {
    if (From >= FCount) return FCount;
    std::size_t W = From / 64;
    std::uint64_t Word = FWords[W] & (~std::uint64_t(0) << (From % 64));
    while (Word == 0) {
      if (++W == FWords.size()) return FCount;
      Word = FWords[W];
    }
    const std::uint32_t Rank = std::uint32_t(W * 64 + std::countr_zero(Word));
    return Rank < FCount ? Rank : FCount;
  }

 private:
  std::vector<std::uint64_t> FWords;
  std::uint32_t FCount = 0;
};

}  // namespace kiv
