// A shared font's block: the font and the count of its holders.
#include "kiv/canvas/attributes/SharedFont.h"

#include "kiv/canvas/attributes/KivFont.h"

namespace kiv {

// The block that several TSharedFont objects point at: one font copy plus the number of objects
// still holding it.
class TSharedFont::TBlock {
 public:
  explicit TBlock(const TKivFont& Source) : Font(Source, {}) {}
  const TKivFont Font;
  // Starts at one because the TSharedFont that creates the block is its first holder; each copy
  // adds one and each destruction removes one.
  std::size_t Holders = 1;
};

TSharedFont::TSharedFont(const TKivFont& Source) : FBlock(new TBlock(Source)) {}

TSharedFont::TSharedFont(const TSharedFont& Other) noexcept : FBlock(Other.FBlock) { Hold(FBlock); }

TSharedFont& TSharedFont::operator=(const TSharedFont& Other) noexcept {
  if (this == &Other) return *this;
  // Holding the new block before releasing the old one keeps a block shared by both objects from
  // reaching zero holders and being deleted in between.
  Hold(Other.FBlock);
  Release(FBlock);
  FBlock = Other.FBlock;
  return *this;
}

TSharedFont::~TSharedFont() { Release(FBlock); }

const TKivFont& TSharedFont::Font() const { return FBlock->Font; }

void TSharedFont::Hold(TBlock* Block) noexcept { ++Block->Holders; }

void TSharedFont::Release(TBlock* Block) noexcept {
  if (--Block->Holders == 0) delete Block;
}

const TKivFont& TSharedFont::FontOf(const TBlock* Block) { return Block->Font; }

}  // namespace kiv
