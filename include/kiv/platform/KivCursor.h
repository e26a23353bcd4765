#pragma once
// The classic cursor identifiers and their Qt cursor shapes.
#include <Qt>

namespace kiv {

// Values are the classic platform's cursor identifiers, so stored forms and
// code that names a cursor by number (-21 hand point, -3 cross) keep working.
enum TCursor : int {
  crDefault = 0,
  crNone = -1,
  crArrow = -2,
  crCross = -3,
  crIBeam = -4,
  crSizeNESW = -6,
  crSizeNS = -7,
  crSizeNWSE = -8,
  crSizeWE = -9,
  crUpArrow = -10,
  crHourGlass = -11,
  crDrag = -12,
  crNoDrop = -13,
  crHSplit = -14,
  crVSplit = -15,
  crMultiDrag = -16,
  crSQLWait = -17,
  crNo = -18,
  crAppStart = -19,
  crHelp = -20,
  crHandPoint = -21,
  crSizeAll = -22
};

// The Qt shape that shows a cursor; an unknown identifier shows the arrow.
Qt::CursorShape ToQtCursorShape(TCursor Cursor);

}  // namespace kiv
