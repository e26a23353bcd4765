// Path data, point lists and matrices of the SVG writer.
#include "canvas/svg/SvgGeometry.h"

#include "canvas/svg/SvgOutput.h"

namespace kiv {

namespace {

// Writes an "x y" pair through SvgNumber, so both coordinates get at most three decimals.
void AddPoint(QByteArray& Text, double X, double Y) {
  Text += SvgNumber(X);
  Text += ' ';
  Text += SvgNumber(Y);
}

}  // namespace

QByteArray SvgPathData(const QPainterPath& Path) {
  QByteArray Text;
  QPointF Start;
  int StartIndex = 0;
  // Qt strokes a figure that ends where it began as closed: so does "Z".
  const auto CloseIfBackAtStart = [&](int End) {
    const QPainterPath::Element Last = Path.elementAt(End - 1);
    // Closes only a figure of more than two elements whose last point is its start. For M(0,0)
    // L(10,0) L(0,0), End is 3, StartIndex is 0, and 3 > 2, so a 'Z' is added. An M followed by
    // one L back to the start is not closed.
    if (End - StartIndex > 2 && QPointF(Last.x, Last.y) == Start) Text += 'Z';
  };
  for (int I = 0; I < Path.elementCount(); ++I) {
    const QPainterPath::Element Element = Path.elementAt(I);
    switch (Element.type) {
      case QPainterPath::MoveToElement:
        // The figure before a move ends here, so it is closed before the new one starts.
        if (I > 0) CloseIfBackAtStart(I);
        Start = QPointF(Element.x, Element.y);
        StartIndex = I;
        Text += 'M';
        break;
      case QPainterPath::LineToElement:
        Text += 'L';
        break;
      case QPainterPath::CurveToElement:
        Text += 'C';
        break;
      // The two data elements following a curve element carry the rest of the cubic's points, so
      // after the 'C' they are separated by a space only.
      case QPainterPath::CurveToDataElement:
        Text += ' ';
        break;
    }
    AddPoint(Text, Element.x, Element.y);
  }
  if (Path.elementCount() > 0) CloseIfBackAtStart(Path.elementCount());
  return Text;
}

QByteArray SvgPoints(const QPointF* Points, int Count) {
  QByteArray Text;
  for (int I = 0; I < Count; ++I) {
    if (I > 0) Text += ' ';
    AddPoint(Text, Points[I].x(), Points[I].y());
  }
  return Text;
}

QByteArray SvgMatrix(const QTransform& M) {
  QByteArray Text("matrix(");
  for (const double Factor : {M.m11(), M.m12(), M.m21(), M.m22()}) {
    // The factors use eight significant digits, while the offsets go through AddPoint and get
    // three decimals.
    Text += QByteArray::number(Factor, 'g', 8);
    Text += ' ';
  }
  AddPoint(Text, M.dx(), M.dy());
  Text += ')';
  return Text;
}

}  // namespace kiv
