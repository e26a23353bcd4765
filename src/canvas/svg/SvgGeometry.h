#pragma once
// Shapes as SVG geometry: path data and point lists.
#include <QByteArray>
#include <QPainterPath>
#include <QPointF>

namespace kiv {

// Path as the text of a "d" attribute.
QByteArray SvgPathData(const QPainterPath& Path);
// Points as the text of a "points" attribute.
QByteArray SvgPoints(const QPointF* Points, int Count);

}  // namespace kiv
