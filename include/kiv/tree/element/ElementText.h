#pragma once
// TElementText: the text of a tree element in 16 bytes. A short single line
// (most labels of a large diagram are a few characters) sits inside it; a
// longer line or a text object with its layout lives on the heap.
#include <QString>
#include <QStringView>
#include <cstdint>
#include <memory>

namespace kiv {

class TTreeStrings;

/// An element's text: a single line, or a text object.
class TElementText {
 public:
  TElementText() = default;
  TElementText(const TElementText&) = delete;
  TElementText& operator=(const TElementText&) = delete;
  ~TElementText() { Clear(); }

  // The text object, or null while the text is a single line.
  TTreeStrings* Strings() const {
    return FSize == HeapStrings ? static_cast<TTreeStrings*>(Heap()) : nullptr;
  }
  // Makes Value the text; the single line goes.
  void SetStrings(std::unique_ptr<TTreeStrings> Value);
  // The single line, valid until the text changes; empty while a text
  // object exists.
  QStringView Single() const;
  // Makes the text the single line Value; a text object goes.
  void SetSingle(QStringView Value);
  // No text at all.
  void Clear();

 private:
  static constexpr std::uint8_t InlineUnits = 7;
  static constexpr std::uint8_t HeapString = 0xFF;
  static constexpr std::uint8_t HeapStrings = 0xFE;

  // The heap block's address is copied in and out of FUnits bytewise, so
  // that the whole object needs no more than two-byte alignment.
  void* Heap() const;
  void SetHeap(void* Block, std::uint8_t Kind);

  // The characters of a short line, or the address of the heap block.
  char16_t FUnits[InlineUnits];
  // Length of a short line, or HeapString, or HeapStrings.
  std::uint8_t FSize = 0;
};

}  // namespace kiv
