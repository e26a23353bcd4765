#pragma once
// Shapes as SVG geometry: path data, point lists and matrices.
#include <QByteArray>
#include <QPainterPath>
#include <QPointF>
#include <QTransform>

namespace kiv {

// Path as the text of a "d" attribute.
QByteArray SvgPathData(const QPainterPath& Path);
// Points as the text of a "points" attribute.
QByteArray SvgPoints(const QPointF* Points, int Count);
// M as "matrix(…)": its factors to eight significant digits (three decimals
// would move far points), its offsets as other coordinates.
QByteArray SvgMatrix(const QTransform& M);

}  // namespace kiv
