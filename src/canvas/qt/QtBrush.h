#pragma once
// The device fill of the Qt canvas: what the next fill uses, kept between calls
// as the canvas prepares it, and its conversion to a QBrush.
#include <QBrush>
#include <QImage>

#include "canvas/qt/QtGradient.h"
#include "kiv/canvas/attributes/PlatformBrush.h"

namespace kiv {

class TKivBrush;

struct TDeviceFill {
  TBrushKind Kind = TBrushKind::Solid;
  TAlphaColor Color = 0xFFFFFFFF;
  TDeviceGradient Gradient;
  QImage Bitmap;
};

// The brush's kind, colour and picture; the gradient is the canvas's to prepare.
void CopyBrush(const TKivBrush& ABrush, TDeviceFill& Fill);

// No brush for kind None (and for a bitmap kind without a picture).
QBrush ToQBrush(const TDeviceFill& Fill);

}  // namespace kiv
