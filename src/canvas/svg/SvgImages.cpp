// The SVG writer's pictures: PNG data written once, referred to by id.
#include "canvas/svg/SvgImages.h"

#include <QBuffer>
#include <QImageWriter>

namespace kiv {

namespace {

// Hashes the pixel bytes together with size and format. Equal hashes are settled by comparing
// whole images in DefineByContent.
std::size_t ContentHash(const QImage& Image) {
  return qHashMulti(qHashBits(Image.constBits(), std::size_t(Image.sizeInBytes())), Image.width(),
                    Image.height(), int(Image.format()));
}

QByteArray PngOf(const QImage& Image) {
  QByteArray Png;
  QBuffer Buffer(&Png);
  Buffer.open(QIODevice::WriteOnly);
  QImageWriter(&Buffer, "png").write(Image);
  return Png;
}

}  // namespace

QByteArray TSvgImages::Define(const QImage& Image) {
  const qint64 Key = Image.cacheKey();
  // A known cache key returns its id without hashing or comparing any pixels.
  if (const auto Found = FByImageKey.constFind(Key); Found != FByImageKey.cend()) return *Found;
  QByteArray Id = DefineByContent(Image);
  FByImageKey.insert(Key, Id);
  return Id;
}

QByteArray TSvgImages::Define(const QPixmap& Pixmap) {
  const qint64 Key = Pixmap.cacheKey();
  if (const auto Found = FByPixmapKey.constFind(Key); Found != FByPixmapKey.cend()) return *Found;
  // Pixmaps are converted to images, and their keys are kept in a map apart from image keys.
  QByteArray Id = DefineByContent(Pixmap.toImage());
  FByPixmapKey.insert(Key, Id);
  return Id;
}

QByteArray TSvgImages::DefineByContent(const QImage& Image) {
  const std::size_t Hash = ContentHash(Image);
  // Walks every entry with this hash, because the multi-hash may hold several, and compares them
  // with QImage equality.
  for (auto Found = FByContent.constFind(Hash); Found != FByContent.cend() && Found.key() == Hash; ++Found)
    if (Found->Image == Image) return Found->Id;
  QByteArray Id = Write(Image);
  // A copy of the image is kept so later images with the same hash can be compared against it.
  FByContent.insert(Hash, TWritten{Image, Id});
  return Id;
}

QByteArray TSvgImages::Write(const QImage& Image) {
  // The pre-increment numbers ids from one: "i1", "i2", and so on.
  QByteArray Id = "i" + QByteArray::number(++FCount);
  FOut << "<defs><image id=\"" << Id << "\" width=\"" << Image.width() << "\" height=\"" << Image.height()
       << "\" xlink:href=\"data:image/png;base64," << PngOf(Image).toBase64() << "\"/></defs>\n";
  return Id;
}

}  // namespace kiv
