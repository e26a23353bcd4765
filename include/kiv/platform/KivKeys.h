#pragma once
// Classic virtual-key codes for Qt keys: key handling and stored shortcuts
// (F2 is 113) speak in these codes.
#include <cstdint>

namespace kiv {

constexpr std::uint16_t vkBack = 8, vkTab = 9, vkReturn = 13, vkEscape = 27, vkSpace = 32, vkPrior = 33,
                        vkNext = 34, vkEnd = 35, vkHome = 36, vkLeft = 37, vkUp = 38, vkRight = 39,
                        vkDown = 40, vkInsert = 45, vkDelete = 46, vkF1 = 112, vkF2 = 113;

// The virtual-key code of a Qt::Key: digits, letters, F1..F24 and the
// editing and navigation keys; 0 for a key without one.
std::uint16_t VirtualKeyOf(int QtKey);

}  // namespace kiv
