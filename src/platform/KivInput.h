#pragma once
// Platform-neutral input values: mouse buttons and the shift state that
// mouse, wheel and key operations of a control receive.
#include <cstdint>
#include <initializer_list>

namespace kiv {

enum TMouseButton { mbLeft, mbRight, mbMiddle };

// Modifier keys and mouse buttons held, plus the double-click mark of the
// second press of a double click and the horizontal-wheel mark.
enum TShiftStateItem {
  ssShift,
  ssAlt,
  ssCtrl,
  ssLeft,
  ssRight,
  ssMiddle,
  ssDouble,
  ssTouch,
  ssPen,
  ssCommand,
  ssHorizontal
};

// A small set of TShiftStateItem. Bits() and FromBits() let other layers
// convert it to their own set types without a dependency from here.
class TShiftState {
 public:
  constexpr TShiftState() = default;
  constexpr TShiftState(std::initializer_list<TShiftStateItem> Items) {
    for (TShiftStateItem I : Items) Include(I);
  }

  constexpr bool Contains(TShiftStateItem I) const { return (FBits >> I) & 1u; }
  constexpr void Include(TShiftStateItem I) { FBits |= 1u << I; }
  constexpr void Exclude(TShiftStateItem I) { FBits &= ~(1u << I); }
  constexpr bool Empty() const { return FBits == 0; }
  // True when every item of Other is in this set.
  constexpr bool ContainsAll(TShiftState Other) const { return (FBits & Other.FBits) == Other.FBits; }
  constexpr std::uint32_t Bits() const { return FBits; }
  static constexpr TShiftState FromBits(std::uint32_t Bits) {
    TShiftState S;
    S.FBits = Bits;
    return S;
  }

  friend constexpr bool operator==(TShiftState, TShiftState) = default;

 private:
  std::uint32_t FBits = 0;
};

}  // namespace kiv
