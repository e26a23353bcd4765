/*
 * Keeps an element's text in one small buffer. It holds either up to InlineUnits UTF-16 units
 * inline, with FSize as their count, or a pointer in the buffer's first bytes to a heap QString or
 * TTreeStrings, with FSize set to HeapString or HeapStrings. Clear frees that block before
 * anything new is stored.
 */
#include "kiv/tree/element/ElementText.h"

#include <algorithm>
#include <cstring>

#include "kiv/tree/element/TreeStrings.h"

namespace kiv {

void* TElementText::Heap() const {
  void* Block;
  // Read with memcpy, as the pointer's bytes sit inside a char16_t buffer that need not be aligned
  // for a pointer.
  std::memcpy(&Block, FUnits, sizeof Block);
  return Block;
}

void TElementText::SetHeap(void* Block, std::uint8_t Kind) {
  std::memcpy(FUnits, &Block, sizeof Block);
  FSize = Kind;
}

void TElementText::SetStrings(std::unique_ptr<TTreeStrings> Value) {
  Clear();
  if (Value) SetHeap(Value.release(), HeapStrings);
}

QStringView TElementText::Single() const {
  if (FSize == HeapString) return QStringView(*static_cast<const QString*>(Heap()));
  if (FSize == HeapStrings) return {};
  return QStringView(FUnits, FSize);
}

void TElementText::SetSingle(QStringView Value) {
  // Copied first: Value may be this text's own heap block.
  if (Value.size() <= InlineUnits) {
    char16_t Units[InlineUnits];
    std::copy(Value.utf16(), Value.utf16() + Value.size(), Units);
    Clear();
    std::copy(Units, Units + Value.size(), FUnits);
    FSize = std::uint8_t(Value.size());
  } else {
    auto Line = std::make_unique<QString>(Value.toString());
    Clear();
    SetHeap(Line.release(), HeapString);
  }
}

void TElementText::Clear() {
  if (FSize == HeapString) delete static_cast<QString*>(Heap());
  if (FSize == HeapStrings) delete static_cast<TTreeStrings*>(Heap());
  FSize = 0;
}

}  // namespace kiv
