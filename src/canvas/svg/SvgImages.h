#pragma once
// The pictures of an SVG document, each written once: the first use of a
// picture writes its PNG data as a definition, and every use refers to it.
// A picture is known by Qt's cache key and, failing that, by its content.
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QString>

#include "canvas/svg/SvgOutput.h"

namespace kiv {

class TSvgImages {
 public:
  explicit TSvgImages(TSvgOutput& Out) : FOut(Out) {}

  // The id ("i1", ...) of Image's definition, written at its first use.
  QByteArray Define(const QImage& Image);
  QByteArray Define(const QPixmap& Pixmap);

 private:
  struct TWritten {
    QImage Image;
    QByteArray Id;
  };
  // The definition of an image whose cache key is new: one of the same
  // content when there is one.
  QByteArray DefineByContent(const QImage& Image);
  QByteArray Write(const QImage& Image);

  TSvgOutput& FOut;
  QHash<qint64, QByteArray> FByImageKey;
  QHash<qint64, QByteArray> FByPixmapKey;
  QMultiHash<std::size_t, TWritten> FByContent;
  int FCount = 0;
};

}  // namespace kiv
