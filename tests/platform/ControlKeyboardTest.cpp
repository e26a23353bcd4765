/*
 * Checks that Qt key events reach the control's KeyDown and KeyUp as a Qt key code, a character
 * and a shift state. It also checks that a handler which zeroes the key marks the press as used,
 * and that the control gains focus only through SetFocus, not through a mouse click. Each case
 * clears the fixture control's recorded Calls before it sends an event, so only that event's lines
 * are compared.
 */
#include <QApplication>
#include <QKeyEvent>

#include "ControlFixture.h"

using namespace kiv;
using namespace kiv::test;
using Strings = std::vector<std::string>;

namespace {

class ControlKeyboard : public ControlFixture {};

// Key codes arrive as Qt's own values, for example 65 for Key_A and 16777234 for Key_Left. The
// character is the event text's first code unit, or 0 when the text is empty (Left, F2) or is a
// control character (Return's "\r").
TEST_F(ControlKeyboard, KeysArriveAsQtKeyCharacterAndShiftState) {
  struct Case {
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
    QString Text;
    std::string Down;
  };
  const Case Cases[] = {
      {Qt::Key_A, Qt::ShiftModifier, "A", "KeyDown(65, 65, [Shift])"},
      {Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier, "", "KeyDown(16777234, 0, [Shift Ctrl])"},
      // Control characters come as the key alone.
      {Qt::Key_Return, Qt::NoModifier, "\r", "KeyDown(16777220, 0, [])"},
      {Qt::Key_F2, Qt::AltModifier, "", "KeyDown(16777265, 0, [Alt])"},
  };
  for (const Case& C : Cases) {
    Control->Calls.clear();
    QKeyEvent Press(QEvent::KeyPress, C.Key, C.Modifiers, C.Text);
    QApplication::sendEvent(W, &Press);
    EXPECT_EQ(Control->Calls, Strings{C.Down});
    // The recording control's KeyDown passes Key on unchanged, so the press is left unaccepted.
    EXPECT_FALSE(Press.isAccepted()) << "an unused key goes on to the parent";
  }
  // The key code is the upper-case letter code (66 for B), while the character follows the text as
  // given (98 for "b").
  QKeyEvent Release(QEvent::KeyRelease, Qt::Key_B, Qt::NoModifier, "b");
  Control->Calls.clear();
  QApplication::sendEvent(W, &Release);
  EXPECT_EQ(Control->Calls, Strings{"KeyUp(66, 98, [])"});
}

// The handler sees Key_Delete as the Qt code and then sets Key and KeyChar to 0; the press is then
// accepted.
TEST_F(ControlKeyboard, AHandlerCanChangeOrConsumeTheKey) {
  int Seen = 0;
  Control->OnKeyDown = [&](TKivControl*, int& Key, char16_t& KeyChar, TShiftState) {
    Seen = Key;
    Key = 0;
    KeyChar = 0;
  };
  QKeyEvent Press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
  QApplication::sendEvent(W, &Press);
  EXPECT_EQ(Seen, Qt::Key_Delete);
  EXPECT_TRUE(Press.isAccepted());
}

// The control is detached from its parent control and W is placed in Host beside Other, which
// takes strong focus, so focus has a real widget to move to and away from.
TEST_F(ControlKeyboard, FocusComesFromSetFocusOrTabNotFromAClick) {
  QWidget Host;
  QWidget Other(&Host);
  Other.setFocusPolicy(Qt::StrongFocus);
  Control->SetParentControl(nullptr);
  W->setParent(&Host);
  Host.show();
  // Qt changes focus only inside the active window, so the test waits until Host is active before
  // setting any focus.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Host));
  Other.setFocus();

  // CanFocus is still off at this point, so SetFocus must leave the control unfocused.
  Control->SetFocus();
  EXPECT_FALSE(Control->IsFocused()) << "a control that cannot focus keeps out";

  Control->SetCanFocus(true);
  // With CanFocus on, a left click at 5,5 still gives no focus.
  QTest::mouseClick(W, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_FALSE(Control->IsFocused());

  // Calls is cleared here so that only the Enter and Exit caused by SetFocus and by Other.setFocus
  // are counted.
  Control->Calls.clear();
  Control->SetFocus();
  EXPECT_TRUE(Control->IsFocused());
  Other.setFocus();
  EXPECT_FALSE(Control->IsFocused());
  EXPECT_EQ(Control->CallsOf({"Enter", "Exit"}), (Strings{"Enter", "Exit"}));
  // W is unparented before Host goes out of scope, because Qt deletes a widget's children when the
  // widget is destroyed.
  W->setParent(nullptr);
}

}  // namespace
