#pragma once
// TElementFont: a tree element's font in one pointer: none, a font of its
// own, or a shared font it reads with others until it needs one of its own.
#include <cstdint>
#include <memory>

#include "kiv/canvas/attributes/SharedFont.h"

namespace kiv {

class TKivFont;

/// An element's font: none, its own, or shared.
class TElementFont {
 public:
  TElementFont() = default;
  TElementFont(const TElementFont&) = delete;
  TElementFont& operator=(const TElementFont&) = delete;
  ~TElementFont() { Reset(); }

  // The font read, own or shared; none when there is none.
  const TKivFont* Get() const;
  // The own font; none while there is none or it is shared.
  TKivFont* Own() const { return Shared() ? nullptr : reinterpret_cast<TKivFont*>(FBits); }
  bool Shared() const { return (FBits & SharedBit) != 0; }
  void SetOwn(std::unique_ptr<TKivFont> Font);
  void Share(const TSharedFont& Font);
  void Reset();

 private:
  // Fonts and shared blocks are aligned to more than two bytes: the lowest
  // bit tells which one the pointer is.
  static constexpr std::uintptr_t SharedBit = 1;

  // The shared block, while Shared.
  TSharedFont::TBlock* Block() const;

  std::uintptr_t FBits = 0;
};

}  // namespace kiv
