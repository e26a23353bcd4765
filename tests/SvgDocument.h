#pragma once
// Reading an SVG document as a viewer would: whether it parses, the texts it
// holds and the picture it draws, and how far that picture is from another.
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <algorithm>
#include <cstdlib>

namespace kiv::test {

// The content of every text element, in document order; Error receives the
// parser's message when the document is not well-formed XML.
inline QStringList SvgTexts(const QByteArray& Document, QString& Error) {
  QStringList Texts;
  QXmlStreamReader Reader(Document);
  while (!Reader.atEnd()) {
    Reader.readNext();
    if (Reader.isStartElement() && Reader.name() == u"text")
      Texts << Reader.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
  }
  Error = Reader.hasError() ? Reader.errorString() : QString();
  return Texts;
}

// The document drawn by Qt's SVG renderer into a white image of Size; a null
// image when the renderer cannot read it.
inline QImage RenderSvg(const QByteArray& Document, const QSize& Size) {
  QSvgRenderer Renderer(Document);
  if (!Renderer.isValid()) return QImage();
  QImage Image(Size, QImage::Format_ARGB32_Premultiplied);
  Image.fill(Qt::white);
  QPainter Painter(&Image);
  Renderer.render(&Painter);
  return Image;
}

// The largest difference of two images of one size in any channel, each
// pixel's difference averaged over the square of Radius around it: a line
// drawn half a pixel aside differs little, a line or letter missing or
// misplaced a lot.
inline int MostLocalDifference(const QImage& A, const QImage& B, int Radius = 1) {
  const QImage P = A.convertToFormat(QImage::Format_ARGB32), Q = B.convertToFormat(QImage::Format_ARGB32);
  const auto Channel = [](QRgb Pixel, int Shift) { return int((Pixel >> Shift) & 0xFF); };
  int Most = 0;
  for (int Y = Radius; Y + Radius < P.height(); ++Y)
    for (int X = Radius; X + Radius < P.width(); ++X)
      for (const int Shift : {0, 8, 16, 24}) {
        int Sum = 0;
        for (int DY = -Radius; DY <= Radius; ++DY)
          for (int DX = -Radius; DX <= Radius; ++DX)
            Sum += Channel(P.pixel(X + DX, Y + DY), Shift) - Channel(Q.pixel(X + DX, Y + DY), Shift);
        Most = std::max(Most, std::abs(Sum) / ((2 * Radius + 1) * (2 * Radius + 1)));
      }
  return Most;
}

// How far apart a bitmap and an SVG renderer's picture of the same drawing
// may be: a tolerance at a scale of comparison.
struct TPictureTolerance {
  int Radius;
  int Most;
};
// Shapes come out alike to the pixel; letters are placed by each renderer
// its own way, so pictures with text are compared over 7 x 7 pixels.
constexpr TPictureTolerance ShapesTolerance{1, 24};
constexpr TPictureTolerance TextTolerance{3, 50};

inline int MostLocalDifference(const QImage& A, const QImage& B, const TPictureTolerance& Scale) {
  return MostLocalDifference(A, B, Scale.Radius);
}

}  // namespace kiv::test
