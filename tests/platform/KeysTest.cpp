/*
 * Checks VirtualKeyOf, which maps Qt key codes to the classic virtual-key numbers and gives 0 to
 * keys that have none.
 */
#include <gtest/gtest.h>

#include <Qt>

#include "kiv/platform/KivKeys.h"

using namespace kiv;

TEST(VirtualKeys, QtKeysMapToTheClassicCodes) {
  const std::pair<int, int> Cases[] = {
      {Qt::Key_Return, 13},   {Qt::Key_Enter, 13},    {Qt::Key_Escape, 27}, {Qt::Key_Space, 32},
      {Qt::Key_PageUp, 33},   {Qt::Key_PageDown, 34}, {Qt::Key_End, 35},    {Qt::Key_Home, 36},
      {Qt::Key_Left, 37},     {Qt::Key_Up, 38},       {Qt::Key_Right, 39},  {Qt::Key_Down, 40},
      {Qt::Key_Delete, 46},   {Qt::Key_F1, 112},      {Qt::Key_F2, 113},    {Qt::Key_F24, 135},
      {Qt::Key_A, 65},        {Qt::Key_Z, 90},        {Qt::Key_0, 48},      {Qt::Key_9, 57},
      {Qt::Key_Backspace, 8}, {Qt::Key_Tab, 9},       {Qt::Key_Shift, 0},   {Qt::Key_Exclam, 0}};
  // Return and Enter both give 13, and the function keys run on from 112, so F24 gives 135.
  // Modifiers such as Shift and punctuation such as Exclam give 0.
  for (auto [QtKey, Code] : Cases) EXPECT_EQ(VirtualKeyOf(QtKey), Code) << QtKey;
}
