/*
 * Pushing onto a full stack drops its oldest entry, and a zero capacity ignores every push;
 * popping an empty stack returns an empty string; one function-local static holds both stacks.
 */
#include "html/RichTextStacks.h"

#include <utility>

namespace kiv {

void TBoundedStringStack::Push(QString Item) {
  if (FCapacity == 0) return;
  if (FItems.size() == FCapacity) FItems.pop_front();
  FItems.push_back(std::move(Item));
}

QString TBoundedStringStack::Pop() {
  if (FItems.empty()) return QString();
  QString Top = std::move(FItems.back());
  FItems.pop_back();
  return Top;
}

TRichTextStacks& RichTextStacks() {
  static TRichTextStacks Stacks;
  return Stacks;
}

}  // namespace kiv
