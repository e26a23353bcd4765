#include "kiv/canvas/qt/CanvasText.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTextOption>
#include <algorithm>

#include "kiv/canvas/attributes/PlatformFont.h"

namespace kiv {

namespace {

// Resolution at which layouts without a paint device resolve point sizes.
double LayoutDpi() {
  const QScreen* Screen = QGuiApplication::primaryScreen();
  return Screen ? Screen->logicalDotsPerInchY() : 96.0;
}

}  // namespace

QFont ToQFont(const TFont& AFont) {
  QFont Font(AFont.Family());
  // Point sizes keep fractions (a zoomed font), pixel sizes would not.
  Font.setPointSizeF(std::max(0.01, AFont.Size() * 72.0 / LayoutDpi()));
  const TFontStyles Style = AFont.Style();
  Font.setBold(Style.Contains(fsBold));
  Font.setItalic(Style.Contains(fsItalic));
  Font.setUnderline(Style.Contains(fsUnderline));
  Font.setStrikeOut(Style.Contains(fsStrikeOut));
  return Font;
}

const QTextLine& TCanvasText::Layout(const QString& Text, const QFont& Font) {
  if (FValid && FLayout.text() == Text && FLayout.font() == Font) return FLine;
  FLayout.clearLayout();
  FLayout.setText(Text);
  FLayout.setFont(Font);
  QTextOption Option(Qt::AlignLeft | Qt::AlignTop);
  Option.setWrapMode(QTextOption::NoWrap);
  Option.setTextDirection(Qt::LeftToRight);
  FLayout.setTextOption(Option);
  FLayout.setCacheEnabled(true);
  FLayout.beginLayout();
  FLine = FLayout.createLine();
  FLine.setLineWidth(10000);
  FLine.setPosition(QPointF(0, 0));
  FLayout.endLayout();
  FValid = true;
  return FLine;
}

QSizeF TCanvasText::Measure(const QString& Text, const QFont& Font) {
  const QTextLine& Line = Layout(Text, Font);
  return QSizeF(Line.naturalTextWidth(), Line.height());
}

void TCanvasText::Draw(QPainter& Painter, const QPointF& TopLeft, const QString& Text,
                       const QFont& Font, const QColor& Color) {
  Layout(Text, Font);
  Painter.setPen(Color);
  FLayout.draw(&Painter, TopLeft);
}

QPainterPath TCanvasText::TextPath(const QString& Text, const QFont& Font) {
  QPainterPath Path;
  Path.addText(QPointF(0, QFontMetricsF(Font).ascent()), Font, Text);
  return Path;
}

}  // namespace kiv
