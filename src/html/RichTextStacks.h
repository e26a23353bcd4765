#pragma once
// The style stack and the font stack shared by every rich-text call.
#include <QString>
#include <cstddef>
#include <deque>

namespace kiv {

// A stack of strings that keeps at most Capacity entries: pushing onto a full
// stack forgets the oldest entry, so tags left open by many texts cannot grow
// memory without bound. Popping an empty stack yields an empty string.
class TBoundedStringStack {
 public:
  explicit TBoundedStringStack(std::size_t Capacity) : FCapacity(Capacity) {}

  void Push(QString Item);
  QString Pop();
  void Clear() { FItems.clear(); }
  std::size_t Count() const { return FItems.size(); }
  std::size_t Capacity() const { return FCapacity; }

 private:
  std::size_t FCapacity;
  std::deque<QString> FItems;
};

struct TRichTextStacks {
  // Opening style tags such as "<B>", for the generic closing tag "</>".
  TBoundedStringStack Styles{256};
  // Font descriptions saved by BIG, SMALL, SUB, SUPER, H1..H6, PRE and FONT.
  TBoundedStringStack Fonts{256};
};

// The program-wide stacks: tags left open at the end of a text stay open for
// the next text, on any canvas.
TRichTextStacks& RichTextStacks();

}  // namespace kiv
