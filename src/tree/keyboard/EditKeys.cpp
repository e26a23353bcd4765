// Matching a key against the platform's bindings of the editing sequences.
#include "tree/keyboard/EditKeys.h"

#include <QList>
#include <array>

namespace kiv {

namespace {

// The sequences are tried in this order. When a combination is bound to several of them, the first
// one in the list is returned.
constexpr std::array<QKeySequence::StandardKey, 5> EditKeys{
    QKeySequence::Undo, QKeySequence::Redo, QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Paste};

}  // namespace

// Only Shift, Ctrl and Alt are carried into the pressed sequence. A binding that needs any other
// modifier never matches.
std::optional<QKeySequence::StandardKey> EditKeyOf(int QtKey, TShiftState Shift) {
  Qt::KeyboardModifiers Modifiers;
  if (Shift.Contains(ssShift)) Modifiers |= Qt::ShiftModifier;
  if (Shift.Contains(ssCtrl)) Modifiers |= Qt::ControlModifier;
  if (Shift.Contains(ssAlt)) Modifiers |= Qt::AltModifier;
  const QKeySequence Pressed(QKeyCombination(Modifiers, Qt::Key(QtKey)));
  for (const QKeySequence::StandardKey Key : EditKeys)
    if (QKeySequence::keyBindings(Key).contains(Pressed)) return Key;
  return std::nullopt;
}

}  // namespace kiv
