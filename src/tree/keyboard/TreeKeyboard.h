#pragma once
// TTreeKeyboard: the tree's part that acts on keys: deleting, expanding,
// checking, navigating, moving and resizing in designing mode, Escape, and
// starting an edit with the editor's shortcut.
#include <cstdint>

#include "kiv/platform/KivInput.h"

namespace kiv {

class ITreeHost;
class TTreeInPlaceEditor;
class TTreeMouseEditor;
class TTreeUndo;

/// Acts on the tree's keys.
class TTreeKeyboard {
 public:
  TTreeKeyboard(ITreeHost& Host, TTreeInPlaceEditor& Editor, TTreeMouseEditor& Mouse, TTreeUndo& Undo);

  // The whole key behaviour: Key is a classic virtual-key code (see
  // KivKeys.h), Shift the modifiers held.
  void ProcessKey(std::uint16_t Key, TShiftState Shift);

 private:
  // Moves (Ctrl) or widens (Shift alone) every selected shape by a key step.
  void MoveSelectedByKey(int DX, int DY, TShiftState Shift);
  // Escape: cancels the edit, else connecting, else the polygon being
  // drawn, else clears the selection.
  void EscapeMode();

  ITreeHost& FHost;
  TTreeInPlaceEditor& FEditor;
  TTreeMouseEditor& FMouse;
  TTreeUndo& FUndo;
};

}  // namespace kiv
