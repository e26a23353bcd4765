#pragma once
// Conversions between the library's points and rectangles (edges kept as
// Left, Top, Right, Bottom) and Qt's (corner and size), for programs that
// hold Qt values. A QRect's right() is one less than Left + Width; these
// convert through the size, so a rectangle keeps its width both ways.
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>

#include "kiv/platform/KivTypes.h"

namespace kiv {

inline QPointF ToQPointF(const TPointF& P) { return {P.X, P.Y}; }
inline TPointF ToPointF(const QPointF& P) { return {float(P.x()), float(P.y())}; }
inline QPoint ToQPoint(const TPoint& P) { return {P.X, P.Y}; }
inline TPoint ToPoint(const QPoint& P) { return {P.x(), P.y()}; }

inline QRectF ToQRectF(const TRectF& R) { return {R.Left, R.Top, R.Width(), R.Height()}; }
inline TRectF ToRectF(const QRectF& R) {
  return {float(R.left()), float(R.top()), float(R.left() + R.width()), float(R.top() + R.height())};
}
inline QRect ToQRect(const TRect& R) { return {R.Left, R.Top, R.Width(), R.Height()}; }
inline TRect ToRect(const QRect& R) {
  return {R.left(), R.top(), R.left() + R.width(), R.top() + R.height()};
}

}  // namespace kiv
