#pragma once
// An image over another image's pixels, for a second thread's painter: one
// image takes one painter at a time, and two images over the same pixels
// let two threads draw into them at once (on rows apart, or one after the
// other). The whole image, not a part moved to the origin: gradients follow
// device positions and would come out a shade different.
#include <QImage>

namespace kiv {

inline QImage ImageOver(const QImage& Target, uchar* Bits) {
  QImage Image(Bits, Target.width(), Target.height(), Target.bytesPerLine(), Target.format());
  Image.setDotsPerMeterX(Target.dotsPerMeterX());
  Image.setDotsPerMeterY(Target.dotsPerMeterY());
  return Image;
}

}  // namespace kiv
