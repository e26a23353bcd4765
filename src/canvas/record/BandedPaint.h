#pragma once
// Drawing onto a large image with more than one core: what a painter draws
// is recorded first, then drawn again in horizontal bands of about equal
// work, one thread a band. The pixels are those of drawing directly.
#include <QImage>
#include <QPainter>
#include <functional>

namespace kiv {

// Draws onto Image by Draw, split over at most Bands threads (the calling
// thread draws one band). One band, or a drawing that cannot be recorded
// faithfully, is drawn directly.
void PaintInBands(QImage& Image, const std::function<void(QPainter& Painter)>& Draw, int Bands);

// The bands a drawing that large is worth splitting into on this machine:
// one for small images, where starting threads costs more than it saves.
int BandsFor(const QImage& Image);

}  // namespace kiv
