/*
 * Maps the library's cursor constants to Qt cursor shapes; a few pairs share one shape, such as
 * both wait cursors and both no-drop cursors, and crDefault, crArrow and any value not listed fall
 * back to the arrow.
 */
#include "kiv/platform/KivCursor.h"

namespace kiv {

Qt::CursorShape ToQtCursorShape(TCursor Cursor) {
  switch (Cursor) {
    case crNone:
      return Qt::BlankCursor;
    case crCross:
      return Qt::CrossCursor;
    case crIBeam:
      return Qt::IBeamCursor;
    case crSizeNESW:
      return Qt::SizeBDiagCursor;
    case crSizeNS:
      return Qt::SizeVerCursor;
    case crSizeNWSE:
      return Qt::SizeFDiagCursor;
    case crSizeWE:
      return Qt::SizeHorCursor;
    case crUpArrow:
      return Qt::UpArrowCursor;
    case crHourGlass:
    case crSQLWait:
      return Qt::WaitCursor;
    case crDrag:
      return Qt::DragMoveCursor;
    case crMultiDrag:
      return Qt::DragCopyCursor;
    case crNoDrop:
    case crNo:
      return Qt::ForbiddenCursor;
    case crHSplit:
      return Qt::SplitHCursor;
    case crVSplit:
      return Qt::SplitVCursor;
    case crAppStart:
      return Qt::BusyCursor;
    case crHelp:
      return Qt::WhatsThisCursor;
    case crHandPoint:
      return Qt::PointingHandCursor;
    case crSizeAll:
      return Qt::SizeAllCursor;
    // TKivControl::SetCursor does not call this for crDefault; it clears the widget's cursor
    // instead.
    case crDefault:
    case crArrow:
      break;
  }
  return Qt::ArrowCursor;
}

}  // namespace kiv
