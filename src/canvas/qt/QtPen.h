#pragma once
// The device stroke of the Qt canvas, made from the canvas pen.
#include <QPen>

namespace kiv {

class TKivPen;

struct TDeviceStroke {
  // False for a hidden pen or psClear: outlines are skipped.
  bool Visible = true;
  // Dash styles without a Qt counterpart keep the dash this pen already has.
  QPen Pen{Qt::black, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin};
};

// Width 0 draws as 0.1; small dots override the dash style.
void ApplyPenTo(const TKivPen& APen, TDeviceStroke& Stroke);

}  // namespace kiv
