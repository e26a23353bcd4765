#include "canvas/qt/CanvasText.h"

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

// Qt lays text out in 26.6 fixed point: a line wider than 2^25 pixels wraps
// round and comes out empty. Text is cut well below that, at 2^24 pixels
// for glyphs two em wide.
constexpr double MaxLineWidth = 1 << 24;

double PixelSize(const QFont& Font) {
  return Font.pixelSize() > 0 ? Font.pixelSize() : Font.pointSizeF() * LayoutDpi() / 72.0;
}

}  // namespace

QString DrawableText(const QString& Text, const QFont& Font) {
  const qsizetype Limit =
      std::max<qsizetype>(2, qsizetype(MaxLineWidth / (2 * std::max(1.0, PixelSize(Font)))));
  if (Text.size() <= Limit) return Text;
  qsizetype Kept = Limit - 1;
  // Never half a surrogate pair.
  if (Text[Kept - 1].isHighSurrogate()) --Kept;
  return Text.left(Kept) + QChar(0x2026);
}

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

std::size_t TCanvasText::FontHash(const QFont& Font) {
  if (!(Font == FHashedFont)) {
    FHashedFont = Font;
    FHashedFontHash = qHash(Font);
  }
  return FHashedFontHash;
}

TCanvasText::TEntry& TCanvasText::Layout(const QString& Text, const QFont& Font) {
  // A text is mostly measured and then drawn at once: the newest layout first.
  if (!FEntries.empty() && FEntries.front().Key.Is(Text, Font)) return FEntries.front();
  TKey Key{Text, Font, qHash(Text, FontHash(Font))};
  if (const auto Found = FIndex.find(Key); Found != FIndex.end()) {
    FEntries.splice(FEntries.begin(), FEntries, Found->second);
    return *Found->second;
  }
  if (FEntries.size() >= std::max<std::size_t>(FCapacity, 1)) {
    FIndex.erase(FEntries.back().Key);
    FEntries.pop_back();
  }
  auto Layout = std::make_unique<QTextLayout>(DrawableText(Text, Font), Font);
  QTextOption Option(Qt::AlignLeft | Qt::AlignTop);
  Option.setWrapMode(QTextOption::NoWrap);
  Option.setTextDirection(Qt::LeftToRight);
  Layout->setTextOption(Option);
  Layout->setCacheEnabled(true);
  Layout->beginLayout();
  QTextLine Line = Layout->createLine();
  Line.setLineWidth(10000);
  Line.setPosition(QPointF(0, 0));
  Layout->endLayout();
  FEntries.push_front({Key, std::move(Layout), Line});
  FIndex.emplace(std::move(Key), FEntries.begin());
  return FEntries.front();
}

QSizeF TCanvasText::Measure(const QString& Text, const QFont& Font) {
  const QTextLine& Line = Layout(Text, Font).Line;
  return QSizeF(Line.naturalTextWidth(), Line.height());
}

void TCanvasText::Draw(QPainter& Painter, const QPointF& TopLeft, const QString& Text, const QFont& Font,
                       const QColor& Color) {
  TEntry& Entry = Layout(Text, Font);
  Painter.setPen(Color);
  Entry.Layout->draw(&Painter, TopLeft);
}

void TCanvasText::DrawAtBaseline(QPainter& Painter, const QPointF& Baseline, const QString& Text,
                                 const QFont& Font) {
  const TEntry& Entry = Layout(Text, Font);
  Entry.Layout->draw(&Painter, Baseline - QPointF(0, Entry.Line.ascent()));
}

QPainterPath TCanvasText::TextPath(const QString& Text, const QFont& Font) {
  QPainterPath Path;
  Path.addText(QPointF(0, QFontMetricsF(Font).ascent()), Font, DrawableText(Text, Font));
  return Path;
}

}  // namespace kiv
