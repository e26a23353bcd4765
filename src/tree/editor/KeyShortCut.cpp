// Shortcuts made of a key code and the modifiers held with it.
#include "tree/editor/KeyShortCut.h"

namespace kiv {

TShortCut ShortCutOf(std::uint16_t Key, TShiftState Shift) {
  TShortCut Result = Key & 0xFF;
  if (Shift.Contains(ssShift)) Result |= scShift;
  if (Shift.Contains(ssCtrl)) Result |= scCtrl;
  if (Shift.Contains(ssAlt)) Result |= scAlt;
  return Result;
}

}  // namespace kiv
