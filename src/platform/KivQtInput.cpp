// Mouse buttons and modifier keys between Qt and the library, from one table
// each way.
#include "kiv/platform/KivQtInput.h"

#include <array>
#include <utility>

namespace kiv {

namespace {

// Meta maps to ssCommand. ShiftStateOf and ToQtModifiers walk this same table, so an entry added
// here converts both ways.
constexpr std::array<std::pair<Qt::KeyboardModifier, TShiftStateItem>, 4> Keys{
    {{Qt::ShiftModifier, ssShift},
     {Qt::AltModifier, ssAlt},
     {Qt::ControlModifier, ssCtrl},
     {Qt::MetaModifier, ssCommand}}};
// Buttons held during an event, as shift-state items; Qt buttons missing here are dropped from the
// shift state.
constexpr std::array<std::pair<Qt::MouseButton, TShiftStateItem>, 3> HeldButtons{
    {{Qt::LeftButton, ssLeft}, {Qt::RightButton, ssRight}, {Qt::MiddleButton, ssMiddle}}};
// The one button of a press or release; a Qt button missing here has no library counterpart.
constexpr std::array<std::pair<Qt::MouseButton, TMouseButton>, 3> Buttons{
    {{Qt::LeftButton, mbLeft}, {Qt::RightButton, mbRight}, {Qt::MiddleButton, mbMiddle}}};

}  // namespace

// ssDouble, ssTouch, ssPen and ssHorizontal are never set here.
TShiftState ShiftStateOf(Qt::KeyboardModifiers Modifiers, Qt::MouseButtons Held) {
  TShiftState S;
  for (auto [Modifier, Item] : Keys)
    if (Modifiers.testFlag(Modifier)) S.Include(Item);
  for (auto [Button, Item] : HeldButtons)
    if (Held.testFlag(Button)) S.Include(Item);
  return S;
}

// For a button outside the table, returns false and leaves Result untouched.
bool MouseButtonOf(Qt::MouseButton Button, TMouseButton& Result) {
  for (auto [QtButton, Ours] : Buttons)
    if (QtButton == Button) {
      Result = Ours;
      return true;
    }
  return false;
}

// Only the four keyboard items come back; held buttons and other marks in Shift are ignored.
Qt::KeyboardModifiers ToQtModifiers(TShiftState Shift) {
  Qt::KeyboardModifiers Modifiers;
  for (auto [Modifier, Item] : Keys)
    if (Shift.Contains(Item)) Modifiers |= Modifier;
  return Modifiers;
}

// Qt::NoButton when the value matches no table entry.
Qt::MouseButton ToQtButton(TMouseButton Button) {
  for (auto [QtButton, Ours] : Buttons)
    if (Ours == Button) return QtButton;
  return Qt::NoButton;
}

}  // namespace kiv
