/*
 * Implements the ordered list of gradient stops, each holding a colour and an offset. Stops report
 * edits through the collection's Repaint, which calls the owning gradient's Changed callback with
 * the gradient as sender. InsertSilently is the only place stops are created. The public
 * operations around it (Add, Insert, AddItem, Get growth) then repaint once, or not at all for
 * Assign and Get. Add keeps stops sorted by offset, while Insert and Get place stops by index.
 */
#include "kiv/canvas/attributes/KivGradientColors.h"

#include <algorithm>
#include <string>

#include "kiv/canvas/attributes/KivGradient.h"
#include "kiv/component/ClassBuilder.h"
#include "kiv/platform/KivExceptions.h"

namespace kiv {

// Offset is limited to 0..1 and stored when non-zero; Transparency is never written.
const TClassInfo& TKivGradientColor::StaticClassInfo() {
  static const TClassInfo Info =
      TClassBuilder<TKivGradientColor>("TKivGradientColor", &TPersistent::StaticClassInfo())
          .Color("Color", &TKivGradientColor::Color, &TKivGradientColor::SetColor,
                 [](const TKivGradientColor& C) { return C.Color() != 0; })
          .Float(
              "Offset", &TKivGradientColor::Offset, &TKivGradientColor::SetOffset,
              [](const TKivGradientColor& C) { return C.Offset() != 0; }, 0, 1)
          .Integer(
              "Transparency", &TKivGradientColor::Transparency, &TKivGradientColor::SetTransparency,
              [](const TKivGradientColor&) { return false; }, 0, 255)
          .Build();
  return Info;
}

void TKivGradientColor::SetColor(TAlphaColor Value) {
  if (FColor == Value) return;
  FColor = Value;
  FCollection.Repaint();
}

void TKivGradientColor::SetOffset(double Value) {
  if (FOffset == Value) return;
  FOffset = Value;
  FCollection.Repaint();
}

// Copies colour and offset without repainting.
void TKivGradientColor::Assign(const TPersistent& Source) {
  if (const auto* Stop = dynamic_cast<const TKivGradientColor*>(&Source)) {
    FColor = Stop->FColor;
    FOffset = Stop->FOffset;
    return;
  }
  TPersistent::Assign(Source);
}

const TClassInfo& TKivGradientColors::StaticClassInfo() {
  static const TClassInfo Info{"TKivGradientColors", &TCollection::StaticClassInfo(), {}, {}};
  return Info;
}

// Valid indexes are 0 to Count()-1; any other index throws ERangeError.
void TKivGradientColors::CheckIndex(int Index) const {
  if (Index < 0 || Index >= Count())
    throw ERangeError("Gradient colour index " + std::to_string(Index) + " out of range");
}

TKivGradientColor& TKivGradientColors::Item(int Index) {
  CheckIndex(Index);
  return *FItems[static_cast<std::size_t>(Index)];
}

const TKivGradientColor& TKivGradientColors::Item(int Index) const {
  CheckIndex(Index);
  return *FItems[static_cast<std::size_t>(Index)];
}

// Neither checks Index nor repaints, so callers must keep Index within 0..Count() and notify
// themselves.
TKivGradientColor& TKivGradientColors::InsertSilently(int Index) {
  auto It = FItems.insert(FItems.begin() + Index, std::make_unique<TKivGradientColor>(*this));
  return **It;
}

TKivGradientColor& TKivGradientColors::AddItem() {
  TKivGradientColor& Stop = InsertSilently(Count());
  Repaint();
  return Stop;
}

void TKivGradientColors::Clear() {
  if (FItems.empty()) return;
  FItems.clear();
  Repaint();
}

// The offset is clamped to 0..1 and the new stop goes before the first stop with a larger offset,
// so equal offsets keep the order they were added in. Example: with stops at 0 and 1, Add(0.5)
// lands at index 1, while Add(1.7) is clamped to 1 and appended. A transparency of 0 keeps
// AColor's own alpha; any other value replaces it.
TKivGradientColor& TKivGradientColors::Add(double AOffset, TAlphaColor AColor, int ATransparency) {
  const double Offset = std::clamp(AOffset, 0.0, 1.0);
  const auto Before = std::find_if(FItems.begin(), FItems.end(),
                                   [Offset](const auto& Stop) { return Stop->Offset() > Offset; });
  TKivGradientColor& Stop = InsertSilently(static_cast<int>(Before - FItems.begin()));
  Stop.FOffset = Offset;
  Stop.FColor = ATransparency == 0 ? AColor : WithAlpha(AColor, AlphaFromTransparency(ATransparency));
  Repaint();
  return Stop;
}

// Index may equal Count() to append. The offset is neither clamped nor used for ordering.
TKivGradientColor& TKivGradientColors::Insert(int Index, double AOffset) {
  if (Index < 0 || Index > Count())
    throw ERangeError("Gradient colour index " + std::to_string(Index) + " out of range");
  TKivGradientColor& Stop = InsertSilently(Index);
  Stop.FOffset = AOffset;
  Repaint();
  return Stop;
}

void TKivGradientColors::Delete(int Index) {
  CheckIndex(Index);
  FItems.erase(FItems.begin() + Index);
  Repaint();
}

// Negative indexes throw, while indexes past the end grow the list with default stops, silently.
// Example: with two stops, Get(4) adds three.
TKivGradientColor& TKivGradientColors::Get(int Index) {
  if (Index < 0) CheckIndex(Index);
  while (Count() <= Index) InsertSilently(Count());
  return *FItems[static_cast<std::size_t>(Index)];
}

void TKivGradientColors::Put(int Index, const TKivGradientColor& Value) {
  TKivGradientColor& Stop = Get(Index);
  // Skips a stop that already has the same colour and offset; growth caused by Get is reported
  // only through the Repaint below.
  if (Stop.Color() == Value.Color() && Stop.Offset() == Value.Offset()) return;
  Stop.Assign(Value);
  Repaint();
}

void TKivGradientColors::Repaint() { DoNotify(FGradient.Changed(), &FGradient); }

// Replaces every stop with copies of the source's stops without repainting; self-assignment is
// skipped, since clearing first would lose the source.
void TKivGradientColors::Assign(const TPersistent& Source) {
  if (const auto* Other = dynamic_cast<const TKivGradientColors*>(&Source)) {
    if (Other == this) return;
    FItems.clear();
    for (const auto& Stop : Other->FItems) InsertSilently(Count()).Assign(*Stop);
    return;
  }
  TCollection::Assign(Source);
}

}  // namespace kiv
