#pragma once
// Reading an SVG document as a viewer would: whether it parses, the texts it
// holds and the picture it draws.
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QSvgRenderer>
#include <QXmlStreamReader>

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

}  // namespace kiv::test
