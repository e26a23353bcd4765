// What the tree does with keys: deleting, expanding, checking, navigating,
// moving and resizing in designing mode, starting and ending edits.
#include <utility>

#include "kiv/platform/KivKeys.h"
#include "kiv/tree/Tree.h"
#include "kiv/tree/input/KeyNavigation.h"
#include "kiv/tree/input/KeyShortCut.h"
#include "kiv/tree/input/TreeMouseState.h"
#include "kiv/tree/node/PolygonShape.h"
#include "kiv/tree/node/TreeNodeShape.h"

namespace kiv {

void TCustomTree::KeyDown(int& Key, char16_t& KeyChar, TShiftState Shift) {
  TCustomKivPanelExtended::KeyDown(Key, KeyChar, Shift);
  // Only the key counts: a typed "." (46) is not Delete, nor "q" (113) F2.
  if (const std::uint16_t Code = VirtualKeyOf(Key)) ProcessKey(Code, Shift);
}

void TCustomTree::ProcessKey(std::uint16_t Key, TShiftState Shift) {
  if (Key == vkDelete) {
    if (FAllowDelete && !FReadOnly) FSelected->Delete();
    return;
  }
  const int Step = Shift.Contains(ssCtrl) && Shift.Contains(ssShift) ? 10 : 1;
  int DX = 0, DY = 0;
  TTreeNodeShape* First = FSelected->First();
  switch (Key) {
    case vkReturn:
      if (First) {
        First->Toggle();
        First->SetSelected(true);
      }
      return;
    case vkEscape:
      EscapeMode();
      return;
    case vkSpace:
      if (!IEditing && !FDesigning) FSelected->ToggleCheck();
      return;
    case vkPrior:
    case vkHome:
    case vkUp:
      DY = -Step;
      break;
    case vkNext:
    case vkEnd:
    case vkDown:
      DY = Step;
      break;
    case vkLeft:
      DX = -Step;
      break;
    case vkRight:
      DX = Step;
      break;
    default:
      if (ShortCutOf(Key, Shift) == FTextEditor->ShortCut() && !FReadOnly && First &&
          FTextEditor->Enabled() && FTextEditor->Mode() != tteMouse)
        StartEditing(First);
      return;
  }
  if (FDesigning && (Shift.Contains(ssCtrl) || Shift.Contains(ssShift)))
    MoveSelectedByKey(DX, DY, Shift);
  else if (FNavigation == tnNearest)
    TTreeKeyNavigation(*this).Nearest(Key);
  else if (FNavigation != tnNone)
    TTreeKeyNavigation(*this).Explorer(Key);
}

void TCustomTree::MoveSelectedByKey(int DX, int DY, TShiftState Shift) {
  // By position in the live list: a handler that destroys a shape leaves
  // nothing dangling here.
  for (int I = 0; I < FSelected->Count(); ++I) {
    TTreeNodeShape* Shape = FSelected->GetShape(I);
    if (Shift.Contains(ssCtrl))
      Shape->MoveByDelta(DX, DY, Shift.Contains(ssAlt));
    else
      Shape->Resize(rcRightBottom, DX, DY);
  }
}

void TCustomTree::EscapeMode() {
  if (IEditing) {
    CancelEditing();
  } else if (IMouse->Connecting) {
    StopConnecting();
    IMouse->Connecting = false;
    IMouse->Shape1 = nullptr;
    IMouse->Shape2 = nullptr;
    Invalidate();
  } else if (TPolygonShape* Polygon = std::exchange(IMouse->PolygonShape, nullptr)) {
    // The last vertex followed the mouse; the polygon ends without it.
    FSelected->Clear();
    if (Polygon->Points().Count() > 0) Polygon->Points().Delete(Polygon->Points().Count() - 1);
    Polygon->SetSelected(true);
    if (OnNewPolygon) OnNewPolygon(this, Polygon);
    Invalidate();
  } else {
    FSelected->Clear();
  }
}

}  // namespace kiv
