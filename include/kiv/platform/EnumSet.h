#pragma once
// A set of enumeration values (up to 32), streamed as [a, b].
#include <cstdint>
#include <initializer_list>

namespace kiv {

template <class E>
class TEnumSet {
 public:
  constexpr TEnumSet() = default;
  constexpr TEnumSet(std::initializer_list<E> Values) {
    for (E V : Values) Include(V);
  }

  constexpr bool Contains(E V) const { return (FBits >> static_cast<unsigned>(V)) & 1u; }
  constexpr void Include(E V) { FBits |= 1u << static_cast<unsigned>(V); }
  constexpr void Exclude(E V) { FBits &= ~(1u << static_cast<unsigned>(V)); }
  constexpr bool Empty() const { return FBits == 0; }
  // True when every value of Other is in this set.
  constexpr bool ContainsAll(TEnumSet Other) const { return (FBits & Other.FBits) == Other.FBits; }
  constexpr std::uint32_t Bits() const { return FBits; }
  static constexpr TEnumSet FromBits(std::uint32_t Bits) {
    TEnumSet S;
    S.FBits = Bits;
    return S;
  }

  friend constexpr bool operator==(TEnumSet, TEnumSet) = default;

 private:
  std::uint32_t FBits = 0;
};

}  // namespace kiv
