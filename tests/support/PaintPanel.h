#pragma once
// One paint of a whole panel into a white image of its size, then the events
// the paint left behind (scroll bars follow a paint once it is over).
#include <QApplication>
#include <QImage>
#include <QPainter>

#include "kiv/panel/control/KivPanel.h"

namespace kiv::test {

inline QImage PaintPanel(TCustomKivPanel& Panel, int Width, int Height) {
  QImage Image(Width, Height, QImage::Format_ARGB32_Premultiplied);
  Image.fill(Qt::white);
  {
    QPainter Painter(&Image);
    Panel.Draw(&Painter, TRectF{0, 0, float(Width), float(Height)});
  }
  QApplication::processEvents();
  return Image;
}

}  // namespace kiv::test
