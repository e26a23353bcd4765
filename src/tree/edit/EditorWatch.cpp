// Keys and focus of the in-place editor, handed to the tree.
#include "kiv/tree/edit/EditorWatch.h"

#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>

#include "kiv/platform/KivControlWidget.h"
#include "kiv/platform/KivKeys.h"
#include "kiv/tree/Tree.h"
#include "kiv/tree/input/KeyShortCut.h"

namespace kiv {

// As the editor's child the watch is deleted with it, and it filters the editor's own events.
TTreeEditorWatch::TTreeEditorWatch(TCustomTree& Tree, QObject* Memo) : QObject(Memo), FTree(Tree) {
  Memo->installEventFilter(this);
}

bool TTreeEditorWatch::eventFilter(QObject* Watched, QEvent* Event) {
  // Outside an edit every event passes on unchanged.
  if (!FTree.Editing()) return QObject::eventFilter(Watched, Event);
  bool Used = false;
  if (Event->type() == QEvent::KeyPress) {
    const auto* Key = static_cast<QKeyEvent*>(Event);
    const std::uint16_t Code = VirtualKeyOf(Key->key());
    const TShiftState Shift = ShiftStateOf(Key->modifiers(), QGuiApplication::mouseButtons());
    if (Code == vkEscape) {
      FTree.Forward([this] { FTree.CancelEditing(); });
      Used = true;
    } else if (Code != 0 && ShortCutOf(Code, Shift) == FTree.TextEditor().ShortCut()) {
      FTree.Forward([this] { FTree.StopEditing(); });
      Used = true;
    }
  } else if (Event->type() == QEvent::FocusOut) {
    // A window switch or the editor's own context menu is not leaving it.
    const Qt::FocusReason Reason = static_cast<QFocusEvent*>(Event)->reason();
    if (Reason != Qt::ActiveWindowFocusReason && Reason != Qt::PopupFocusReason)
      FTree.Forward([this] { FTree.StopEditing(); });
  }
  // Used keeps Escape and the shortcut from reaching the editor, but a focus loss still reaches
  // it.
  return Used || QObject::eventFilter(Watched, Event);
}

}  // namespace kiv
