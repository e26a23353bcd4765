#pragma once
// Small pictures written by a painter onto the streaming SVG device, and the
// elements of the document with the attributes they carry and inherit.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QMap>
#include <QPainter>
#include <QXmlStreamReader>
#include <functional>
#include <vector>

#include "canvas/svg/SvgPaintDevice.h"

namespace kiv::test {

inline const QSize SvgPictureSize(120, 90);

// What Draw paints on a device of Size, as an SVG document.
inline QByteArray WriteSvg(const std::function<void(QPainter&)>& Draw, const QSize& Size = SvgPictureSize) {
  QBuffer Buffer;
  Buffer.open(QIODevice::WriteOnly);
  TSvgPaintDevice Svg(Buffer, Size);
  QPainter Painter;
  EXPECT_TRUE(Painter.begin(&Svg));
  Draw(Painter);
  EXPECT_TRUE(Painter.end());
  return Buffer.data();
}

struct TSvgElement {
  QString Name;
  // The attributes written on the element itself.
  QMap<QString, QString> Own;
  // Those with the ones its enclosing elements give it.
  QMap<QString, QString> Effective;
  // A text element's content.
  QString Text;
};

// Every element of Document in document order; a parse error fails the test.
inline std::vector<TSvgElement> SvgElements(const QByteArray& Document) {
  std::vector<TSvgElement> Elements;
  std::vector<QMap<QString, QString>> Enclosing{{}};
  QXmlStreamReader Reader(Document);
  while (!Reader.atEnd()) {
    Reader.readNext();
    if (Reader.isEndElement()) Enclosing.pop_back();
    if (!Reader.isStartElement()) continue;
    TSvgElement Element{Reader.name().toString(), {}, Enclosing.back(), {}};
    for (const QXmlStreamAttribute& Attribute : Reader.attributes()) {
      Element.Own.insert(Attribute.qualifiedName().toString(), Attribute.value().toString());
      Element.Effective.insert(Attribute.qualifiedName().toString(), Attribute.value().toString());
    }
    if (Element.Name == u"text")
      Element.Text = Reader.readElementText(QXmlStreamReader::IncludeChildElements);
    else
      Enclosing.push_back(Element.Effective);
    Elements.push_back(std::move(Element));
  }
  EXPECT_FALSE(Reader.hasError()) << Reader.errorString().toStdString();
  return Elements;
}

// The elements named Name.
inline std::vector<TSvgElement> SvgElementsNamed(const QByteArray& Document, const QString& Name) {
  std::vector<TSvgElement> Named;
  for (TSvgElement& Element : SvgElements(Document))
    if (Element.Name == Name) Named.push_back(std::move(Element));
  return Named;
}

}  // namespace kiv::test
