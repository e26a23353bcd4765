// An element's font: an owned pointer or a hold on a shared block, told
// apart by the pointer's lowest bit.
#include "kiv/tree/element/ElementFont.h"

#include "kiv/canvas/attributes/KivFont.h"

namespace kiv {

TSharedFont::TBlock* TElementFont::Block() const {
  return reinterpret_cast<TSharedFont::TBlock*>(FBits & ~SharedBit);
}

const TKivFont* TElementFont::Get() const {
  if (Shared()) return &TSharedFont::FontOf(Block());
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
    TSharedFont::Release(Block());
  else
    delete Own();
  FBits = 0;
}

}  // namespace kiv
