#pragma once
// A filled rectangle as every paint engine receives it. QPainter::fillRect
// takes a shortcut on Qt's raster engine that a recording engine never sees
// (it gets a rectangle drawn without a pen), so a recorded fill could land
// on other pixels; this one lands on the same.
#include <QPainter>

namespace kiv {

// Rect filled with Brush; the painter's pen and brush are changed.
inline void FillRecordable(QPainter& Painter, const QRectF& Rect, const QBrush& Brush) {
  Painter.setPen(Qt::NoPen);
  Painter.setBrush(Brush);
  Painter.drawRect(Rect);
}

}  // namespace kiv
