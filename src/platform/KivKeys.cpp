/*
 * Maps a Qt key code to the library's virtual-key number. Digits and letters pass through
 * unchanged, and F1 to F24 map by their offset from F1. A fixed set of editing and navigation keys
 * map one by one, and any other key gives 0.
 */
#include "kiv/platform/KivKeys.h"

#include <Qt>

namespace kiv {

std::uint16_t VirtualKeyOf(int QtKey) {
  if ((QtKey >= Qt::Key_0 && QtKey <= Qt::Key_9) || (QtKey >= Qt::Key_A && QtKey <= Qt::Key_Z))
    return static_cast<std::uint16_t>(QtKey);  // Qt uses the same codes here
  // Key_F3, for example, gives vkF1 + 2, since the offset from Key_F1 is added to vkF1.
  if (QtKey >= Qt::Key_F1 && QtKey <= Qt::Key_F24)
    return static_cast<std::uint16_t>(vkF1 + (QtKey - Qt::Key_F1));
  switch (QtKey) {
    case Qt::Key_Backspace:
      return vkBack;
    case Qt::Key_Tab:
      return vkTab;
    case Qt::Key_Return:
    // Return and the keypad's Enter both give vkReturn.
    case Qt::Key_Enter:
      return vkReturn;
    case Qt::Key_Escape:
      return vkEscape;
    case Qt::Key_Space:
      return vkSpace;
    case Qt::Key_PageUp:
      return vkPrior;
    case Qt::Key_PageDown:
      return vkNext;
    case Qt::Key_End:
      return vkEnd;
    case Qt::Key_Home:
      return vkHome;
    case Qt::Key_Left:
      return vkLeft;
    case Qt::Key_Up:
      return vkUp;
    case Qt::Key_Right:
      return vkRight;
    case Qt::Key_Down:
      return vkDown;
    case Qt::Key_Insert:
      return vkInsert;
    case Qt::Key_Delete:
      return vkDelete;
    default:
      // 0 is the result for every key without a virtual-key number.
      return 0;
  }
}

}  // namespace kiv
