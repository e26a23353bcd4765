// Pens, brushes and fonts as SVG attributes, gradients and textures as
// definitions.
#include "canvas/svg/SvgPaint.h"

#include <QGradient>

#include "canvas/svg/SvgGeometry.h"

namespace kiv {

// Attributes the writer leaves out when they equal these: Stroke skips a square cap, a bevel join
// and a miter limit of 2. An empty Fill leaves fill as none.
const char* const SvgRootPaintDefaults =
    " fill=\"none\" fill-rule=\"evenodd\" stroke-linecap=\"square\" stroke-linejoin=\"bevel\""
    " stroke-miterlimit=\"2\"";

namespace {

// Writes six hex digits of the RGB value, four bits each from the top: 0xff8000 gives "#ff8000".
// Alpha is dropped and written as an opacity elsewhere.
QByteArray HexColor(const QColor& Color) {
  static const char Digits[] = "0123456789abcdef";
  const QRgb Rgb = Color.rgb();
  QByteArray Text("#000000");
  for (int I = 0; I < 6; ++I) Text[1 + I] = Digits[(Rgb >> (20 - 4 * I)) & 0xF];
  return Text;
}

void AddAttribute(QByteArray& Text, const char* Name, const QByteArray& Value) {
  Text += ' ';
  Text += Name;
  Text += "=\"";
  Text += Value;
  Text += '"';
}

void AddNumber(QByteArray& Text, const char* Name, double Value) {
  AddAttribute(Text, Name, SvgNumber(Value));
}

// The opacity a paint server's colour gets on top of its own alpha.
double AlphaOf(const QBrush& Brush) {
  // Gradient and texture brushes carry their alpha in their stops or image, so their factor is 1.
  return Brush.style() == Qt::SolidPattern ? Brush.color().alphaF() : 1.0;
}

QByteArray Stops(const QGradientStops& Stops) {
  QByteArray Text;
  for (const QGradientStop& Stop : Stops) {
    Text += "<stop";
    AddNumber(Text, "offset", Stop.first);
    AddAttribute(Text, "stop-color", HexColor(Stop.second));
    // stop-opacity is written only for stops that are not fully opaque.
    if (Stop.second.alpha() < 255) AddNumber(Text, "stop-opacity", Stop.second.alphaF());
    Text += "/>";
  }
  return Text;
}

// PadSpread and any spread not listed give "pad".
const char* SpreadName(QGradient::Spread Spread) {
  switch (Spread) {
    case QGradient::ReflectSpread:
      return "reflect";
    case QGradient::RepeatSpread:
      return "repeat";
    case QGradient::PadSpread:
      break;
  }
  return "pad";
}

// FlatCap maps to SVG's "butt". Any cap not listed gives "square", the root default.
const char* CapName(Qt::PenCapStyle Cap) {
  switch (Cap) {
    case Qt::FlatCap:
      return "butt";
    case Qt::RoundCap:
      return "round";
    default:
      return "square";
  }
}

// Qt's two miter joins both map to "miter". Any join not listed gives "bevel", the root default.
const char* JoinName(Qt::PenJoinStyle Join) {
  switch (Join) {
    case Qt::MiterJoin:
    case Qt::SvgMiterJoin:
      return "miter";
    case Qt::RoundJoin:
      return "round";
    default:
      return "bevel";
  }
}

}  // namespace

QByteArray TSvgPaint::Fill(const QBrush& Brush, double Opacity, const QPointF& Origin) {
  const QByteArray Server = PaintServer(Brush, Origin);
  // No paint server means no attributes, so the root's fill="none" holds.
  if (Server.isEmpty()) return QByteArray();
  QByteArray Text;
  AddAttribute(Text, "fill", Server);
  // Colour alpha times opacity: alpha 0.5 under opacity 0.8 writes 0.4. A result of 1 is left out.
  if (const double Alpha = AlphaOf(Brush) * Opacity; Alpha < 1) AddNumber(Text, "fill-opacity", Alpha);
  return Text;
}

QByteArray TSvgPaint::Stroke(const QPen& Pen, double Opacity) {
  if (Pen.style() == Qt::NoPen) return QByteArray();
  const QByteArray Server = PaintServer(Pen.brush(), QPointF());
  if (Server.isEmpty()) return QByteArray();
  QByteArray Text;
  AddAttribute(Text, "stroke", Server);
  if (const double Alpha = AlphaOf(Pen.brush()) * Opacity; Alpha < 1)
    AddNumber(Text, "stroke-opacity", Alpha);
  // A cosmetic pen keeps its width in device pixels whatever the transform.
  const double Width = Pen.widthF() > 0 ? Pen.widthF() : 1;
  if (Width != 1) AddNumber(Text, "stroke-width", Width);
  if (Pen.isCosmetic()) AddAttribute(Text, "vector-effect", "non-scaling-stroke");
  if (Pen.style() != Qt::SolidLine) {
    QByteArray Dashes;
    // Qt's dash lengths are in pen widths, so they are scaled: width 2 with pattern 4, 2 gives
    // "8,4". The offset is scaled the same way.
    for (const double Dash : Pen.dashPattern()) Dashes += SvgNumber(Dash * Width) + ',';
    if (!Dashes.isEmpty()) {
      Dashes.chop(1);
      AddAttribute(Text, "stroke-dasharray", Dashes);
      if (Pen.dashOffset() != 0) AddNumber(Text, "stroke-dashoffset", Pen.dashOffset() * Width);
    }
  }
  if (Pen.capStyle() != Qt::SquareCap) AddAttribute(Text, "stroke-linecap", CapName(Pen.capStyle()));
  const char* Join = JoinName(Pen.joinStyle());
  if (Pen.joinStyle() != Qt::BevelJoin) AddAttribute(Text, "stroke-linejoin", Join);
  // The miter limit is written only for miter joins, and only when it differs from the root's 2.
  if (qstrcmp(Join, "miter") == 0 && Pen.miterLimit() != 2)
    AddNumber(Text, "stroke-miterlimit", Pen.miterLimit());
  return Text;
}

QByteArray TSvgPaint::Font(const QFont& Font, int Dpi) {
  QByteArray Family;
  AppendXmlEscaped(Family, Font.family());
  QByteArray Text;
  AddAttribute(Text, "font-family", Family);
  // A pixel size is used when set. Otherwise points are converted at Dpi: 12 pt at 96 dpi gives
  // 16.
  AddNumber(Text, "font-size", Font.pixelSize() > 0 ? Font.pixelSize() : Font.pointSizeF() * Dpi / 72);
  // The weight is written as Qt's weight number, and only when it is not QFont::Normal.
  if (Font.weight() != QFont::Normal) AddNumber(Text, "font-weight", Font.weight());
  if (Font.style() != QFont::StyleNormal)
    AddAttribute(Text, "font-style", Font.style() == QFont::StyleItalic ? "italic" : "oblique");
  return Text;
}

QByteArray TSvgPaint::PaintServer(const QBrush& Brush, const QPointF& Origin) {
  switch (Brush.style()) {
    case Qt::NoBrush:
      return QByteArray();
    case Qt::SolidPattern:
      // A fully transparent colour paints nothing, so it gets no server.
      return Brush.color().alpha() == 0 ? QByteArray() : HexColor(Brush.color());
    case Qt::LinearGradientPattern:
    case Qt::RadialGradientPattern:
      // Gradients and textures become definitions written once, referred to by url.
      return "url(#" + Gradient(*Brush.gradient(), Brush.transform()) + ')';
    case Qt::TexturePattern:
      return "url(#" + Texture(Brush, Origin) + ')';
    default:
      // Hatches and conical gradients are not claimed: Qt draws them as
      // pictures before they reach this writer.
      return HexColor(Brush.color());
  }
}

QByteArray TSvgPaint::Gradient(const QGradient& Gradient, const QTransform& Transform) {
  QByteArray Body;
  // Both of Qt's object modes map to objectBoundingBox, and every other mode to userSpaceOnUse.
  const bool OfObject = Gradient.coordinateMode() == QGradient::ObjectMode ||
                        Gradient.coordinateMode() == QGradient::ObjectBoundingMode;
  AddAttribute(Body, "gradientUnits", OfObject ? "objectBoundingBox" : "userSpaceOnUse");
  if (Gradient.spread() != QGradient::PadSpread)
    AddAttribute(Body, "spreadMethod", SpreadName(Gradient.spread()));
  if (!Transform.isIdentity()) AddAttribute(Body, "gradientTransform", SvgMatrix(Transform));
  const char* Element;
  if (Gradient.type() == QGradient::RadialGradient) {
    const auto& Radial = static_cast<const QRadialGradient&>(Gradient);
    Element = "radialGradient";
    AddNumber(Body, "cx", Radial.center().x());
    AddNumber(Body, "cy", Radial.center().y());
    AddNumber(Body, "r", Radial.centerRadius());
    AddNumber(Body, "fx", Radial.focalPoint().x());
    AddNumber(Body, "fy", Radial.focalPoint().y());
    // fr is written only when the focal radius is positive.
    if (Radial.focalRadius() > 0) AddNumber(Body, "fr", Radial.focalRadius());
  } else {
    const auto& Linear = static_cast<const QLinearGradient&>(Gradient);
    Element = "linearGradient";
    AddNumber(Body, "x1", Linear.start().x());
    AddNumber(Body, "y1", Linear.start().y());
    AddNumber(Body, "x2", Linear.finalStop().x());
    AddNumber(Body, "y2", Linear.finalStop().y());
  }
  Body += '>';
  Body += Stops(Gradient.stops());
  Body += "</";
  Body += Element;
  Body += '>';
  return Definition(Element, Body);
}

QByteArray TSvgPaint::Texture(const QBrush& Brush, const QPointF& Origin) {
  const QImage Image = Brush.textureImage();
  const QByteArray ImageId = FImages.Define(Image);
  QByteArray Body;
  AddAttribute(Body, "patternUnits", "userSpaceOnUse");
  AddNumber(Body, "width", Image.width());
  AddNumber(Body, "height", Image.height());
  // The brush transform comes first, then the move to Origin, since QTransform products apply the
  // left factor first.
  const QTransform Transform = Brush.transform() * QTransform::fromTranslate(Origin.x(), Origin.y());
  if (!Transform.isIdentity()) AddAttribute(Body, "patternTransform", SvgMatrix(Transform));
  Body += "><use xlink:href=\"#" + ImageId + "\"/></pattern>";
  return Definition("pattern", Body);
}

QByteArray TSvgPaint::Definition(const char* Element, const QByteArray& Body) {
  // Body holds every attribute and the closing tag, so an identical definition is found here and
  // reused instead of being written twice.
  if (const auto Found = FDefinitions.constFind(Body); Found != FDefinitions.cend()) return *Found;
  // Gradients and patterns share one numbering, p1, p2, and so on. Each body is inserted once, so
  // the map's size counts the ids given out.
  QByteArray Id = 'p' + QByteArray::number(FDefinitions.size() + 1);
  // Body starts with the attributes and holds the element's own '>' and closing tag.
  FOut << "<defs><" << Element << " id=\"" << Id << '"' << Body << "</defs>\n";
  FDefinitions.insert(Body, Id);
  return Id;
}

}  // namespace kiv
