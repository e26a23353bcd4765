// What the tree does with keys: deleting, expanding, checking, navigating,
// moving and resizing in designing mode, starting and ending edits.
#include "tree/keyboard/TreeKeyboard.h"

#include "kiv/platform/KivKeys.h"
#include "kiv/tree/base/TreeHost.h"
#include "kiv/tree/node/TreeNodeShape.h"
#include "kiv/tree/node/TreeSelection.h"
#include "tree/editor/KeyShortCut.h"
#include "tree/editor/TreeInPlaceEditor.h"
#include "tree/keyboard/KeyNavigation.h"
#include "tree/mouse/TreeMouseEditor.h"
#include "tree/undo/TreeUndo.h"
#include "tree/undo/UndoTexts.h"

namespace kiv {

// Only references are kept, so the host, editor, mouse editor and undo must all outlive this
// object.
TTreeKeyboard::TTreeKeyboard(ITreeHost& Host, TTreeInPlaceEditor& Editor, TTreeMouseEditor& Mouse,
                             TTreeUndo& Undo)
    : FHost(Host), FEditor(Editor), FMouse(Mouse), FUndo(Undo) {}

void TTreeKeyboard::ProcessKey(std::uint16_t Key, TShiftState Shift) {
  TSelectedShapeList& Selected = FHost.Selected();
  // Delete uses up the key even when deleting is not allowed, the tree is read-only or nothing is
  // selected.
  if (Key == vkDelete) {
    if (FHost.AllowDelete() && !FHost.ReadOnly() && Selected.Count() > 0) {
      // The undo record is taken before the shapes are removed.
      FUndo.WillChangeDiagram(UndoText::Delete);
      Selected.Delete();
    }
    return;
  }
  // Ctrl and Shift held together make the design-mode step 10 instead of 1.
  const int Step = Shift.Contains(ssCtrl) && Shift.Contains(ssShift) ? 10 : 1;
  int DX = 0, DY = 0;
  TTreeNodeShape* First = Selected.First();
  switch (Key) {
    case vkReturn:
      if (First) {
        // Only the first selected shape is toggled; it is then marked selected again.
        First->Toggle();
        First->SetSelected(true);
      }
      return;
    case vkEscape:
      EscapeMode();
      return;
    case vkSpace:
      if (!FEditor.Editing() && !FHost.Designing()) {
        // Each selected shape is recorded for undo before all of their checks are toggled
        // together.
        for (int I = 0; I < Selected.Count(); ++I) FUndo.WillChangeShape(Selected[I], false, UndoText::Check);
        Selected.ToggleCheck();
      }
      return;
    // Page, Home and End give the same vertical deltas as Up and Down, so in designing mode they
    // move by one step, not by a page.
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
    // Any other key starts an in-place edit of the first selected shape. This needs the key to
    // match the editor's shortcut, the tree to be writable, the editor to be enabled, and its mode
    // not to be tteMouse.
    default: {
      const TTreeTextEditor& Editor = FEditor.Options();
      if (ShortCutOf(Key, Shift) == Editor.ShortCut() && !FHost.ReadOnly() && First && Editor.Enabled() &&
          Editor.Mode() != tteMouse)
        FEditor.StartEditing(First);
      return;
    }
  }
  const TTreeNavigation Navigation = FHost.Navigation();
  // In designing mode, Ctrl or Shift moves or resizes instead of navigating. Otherwise tnNearest
  // picks the nearest shape, tnNone ignores the key, and every other mode, circular included, uses
  // explorer order.
  if (FHost.Designing() && (Shift.Contains(ssCtrl) || Shift.Contains(ssShift)))
    MoveSelectedByKey(DX, DY, Shift);
  else if (Navigation == tnNearest)
    TTreeKeyNavigation(FHost).Nearest(Key);
  else if (Navigation != tnNone)
    TTreeKeyNavigation(FHost).Explorer(Key);
}

void TTreeKeyboard::MoveSelectedByKey(int DX, int DY, TShiftState Shift) {
  // By position in the live list: a handler that destroys a shape leaves
  // nothing dangling here.
  const TSelectedShapeList& Selected = FHost.Selected();
  for (int I = 0; I < Selected.Count(); ++I) {
    TTreeNodeShape* Shape = Selected.GetShape(I);
    if (Shift.Contains(ssCtrl)) {
      FUndo.WillChangeShape(Shape, Shift.Contains(ssAlt), UndoText::Move);
      // Alt is passed both to the undo record and to the move.
      Shape->MoveByDelta(DX, DY, Shift.Contains(ssAlt));
    } else {
      FUndo.WillChangeShape(Shape, false, UndoText::Resize);
      // Shift without Ctrl drags the bottom-right corner by the deltas.
      Shape->Resize(rcRightBottom, DX, DY);
    }
  }
}

// The order matters: an edit is cancelled first. The mouse editor's Escape returns false when it
// was neither connecting nor drawing a polygon, and only then is the selection cleared.
void TTreeKeyboard::EscapeMode() {
  if (FEditor.Editing())
    FEditor.CancelEditing();
  else if (!FMouse.Escape())
    FHost.Selected().Clear();
}

}  // namespace kiv
