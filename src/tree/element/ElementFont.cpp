// An element's font: an owned pointer or a hold on a shared block, told
// apart by the pointer's lowest bit.
#include "kiv/tree/element/ElementFont.h"

#include "kiv/canvas/attributes/KivFont.h"

namespace kiv {

namespace {

TSharedFont::TBlock* BlockOf(std::uintptr_t Bits, std::uintptr_t SharedBit) {
  return reinterpret_cast<TSharedFont::TBlock*>(Bits & ~SharedBit);
}

}  // namespace

const TKivFont* TElementFont::Get() const {
  if (Shared()) return &TSharedFont::FontOf(BlockOf(FBits, SharedBit));
  return Own();
}

void TElementFont::SetOwn(std::unique_ptr<TKivFont> Font) {
  Reset();
  FBits = reinterpret_cast<std::uintptr_t>(Font.release());
}

void TElementFont::Share(const TSharedFont& Font) {
  TSharedFont::Hold(Font.Block());
  Reset();
  FBits = reinterpret_cast<std::uintptr_t>(Font.Block()) | SharedBit;
}

void TElementFont::Reset() {
  if (Shared())
    TSharedFont::Release(BlockOf(FBits, SharedBit));
  else
    delete Own();
  FBits = 0;
}

}  // namespace kiv
