#pragma once
// The painter's pens, brushes and fonts as SVG presentation attributes.
// Gradients and textures become definitions, written at their first use and
// referred to by id afterwards. Definitions sit in <defs>, which viewers
// never draw by themselves, wherever the document has got to.
#include <QBrush>
#include <QByteArray>
#include <QFont>
#include <QHash>
#include <QPen>

#include "canvas/svg/SvgImages.h"
#include "canvas/svg/SvgOutput.h"

namespace kiv {

// The attributes the document's root sets once: what a shape gets when its
// group says nothing. They are Qt's defaults where SVG's differ.
extern const char* const SvgRootPaintDefaults;

class TSvgPaint {
 public:
  TSvgPaint(TSvgOutput& Out, TSvgImages& Images) : FOut(Out), FImages(Images) {}

  // ' fill="…"' and its opacity for an area filled with Brush at Opacity;
  // nothing for no fill (the root's default). Origin places a texture.
  QByteArray Fill(const QBrush& Brush, double Opacity, const QPointF& Origin = {});
  // The stroke attributes of Pen at Opacity; nothing for no stroke.
  QByteArray Stroke(const QPen& Pen, double Opacity);
  // The font attributes of Font, its size in pixels at Dpi.
  static QByteArray Font(const QFont& Font, int Dpi);

 private:
  // "#rrggbb" or "url(#id)" for Brush; empty when it paints nothing.
  QByteArray PaintServer(const QBrush& Brush, const QPointF& Origin);
  QByteArray Gradient(const QGradient& Gradient, const QTransform& Transform);
  QByteArray Texture(const QBrush& Brush, const QPointF& Origin);
  // The id of a definition whose text after the id is Body (opened by
  // Element), written now when it is new.
  QByteArray Definition(const char* Element, const QByteArray& Body);

  TSvgOutput& FOut;
  TSvgImages& FImages;
  QHash<QByteArray, QByteArray> FDefinitions;
};

}  // namespace kiv
