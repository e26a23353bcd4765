#pragma once
// Text for the Qt canvas: the font conversion and one reusable text layout that
// both measures and draws (single line, no wrapping, left-to-right).
#include <QFont>
#include <QPainterPath>
#include <QSizeF>
#include <QString>
#include <QTextLayout>

namespace kiv {

class TFont;

// The QFont of AFont, whose Size is in pixels at the layout resolution.
QFont ToQFont(const TFont& AFont);

// Text as it is measured and drawn: a line too long for Qt's text
// arithmetic in this font is cut, and ends with an ellipsis.
QString DrawableText(const QString& Text, const QFont& Font);

class TCanvasText {
 public:
  // Width and height of the text's layout rectangle.
  QSizeF Measure(const QString& Text, const QFont& Font);
  // Draws with the layout's top-left at TopLeft, in the painter's current state.
  void Draw(QPainter& Painter, const QPointF& TopLeft, const QString& Text, const QFont& Font,
            const QColor& Color);
  // The glyph outlines with the layout's top-left at (0, 0); empty when the text
  // cannot be converted.
  static QPainterPath TextPath(const QString& Text, const QFont& Font);

 private:
  // Lays the text out again only when the text or the font changed.
  const QTextLine& Layout(const QString& Text, const QFont& Font);

  QString FText;  // as given, before any cut
  QTextLayout FLayout;
  QTextLine FLine;
  bool FValid = false;
};

}  // namespace kiv
