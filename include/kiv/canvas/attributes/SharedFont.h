#pragma once
// TSharedFont: a font that many owners read at once, kept while any holds
// it. Its values are fixed when it is made; an owner that wants to change
// its font makes a copy of its own. A diagram of millions of labels in a
// few fonts holds each font once.
#include <cstddef>

namespace kiv {

class TKivFont;

/// A fixed font held by many owners, freed with the last.
class TSharedFont {
 public:
  // A copy of Source's values and parts, notifying nobody.
  explicit TSharedFont(const TKivFont& Source);
  TSharedFont(const TSharedFont& Other) noexcept;
  TSharedFont& operator=(const TSharedFont& Other) noexcept;
  ~TSharedFont();

  const TKivFont& Font() const;

  // For owners that keep a hold in one pointer: the block behind a hold,
  // taken and given back by hand.
  class TBlock;
  TBlock* Block() const { return FBlock; }
  static void Hold(TBlock* Block) noexcept;
  static void Release(TBlock* Block) noexcept;
  static const TKivFont& FontOf(const TBlock* Block);

 private:
  TBlock* FBlock;
};

}  // namespace kiv
