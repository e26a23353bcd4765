#pragma once
// Text for the Qt canvas: the font conversion and the text layouts that both
// measure and draw (single line, no wrapping, left-to-right), kept for the
// texts drawn most recently so that a repaint lays out only what changed.
#include <QFont>
#include <QPainterPath>
#include <QSizeF>
#include <QString>
#include <QTextLayout>
#include <cstddef>
#include <list>
#include <memory>
#include <unordered_map>

namespace kiv {

class TFont;

// The QFont of AFont, whose Size is in pixels at the layout resolution.
QFont ToQFont(const TFont& AFont);

// Text as it is measured and drawn: a line too long for Qt's text
// arithmetic in this font is cut, and ends with an ellipsis.
QString DrawableText(const QString& Text, const QFont& Font);

class TCanvasText {
 public:
  // Layouts kept: enough for the texts of a full view and the fonts' line
  // heights, and for those a detailed navigator map of a few thousand shapes
  // draws (all at 100 %, whatever the map's size), so that drawing the map
  // again lays out none of them; about 1.2 KB a layout, 5 MB at most.
  static constexpr std::size_t DefaultCapacity = 4096;

  explicit TCanvasText(std::size_t ACapacity = DefaultCapacity) : FCapacity(ACapacity) {}
  // Number of layouts kept at the moment.
  std::size_t Count() const { return FEntries.size(); }

  // Width and height of the text's layout rectangle.
  QSizeF Measure(const QString& Text, const QFont& Font);
  // Draws with the layout's top-left at TopLeft, in the painter's current state.
  void Draw(QPainter& Painter, const QPointF& TopLeft, const QString& Text, const QFont& Font,
            const QColor& Color);
  // Draws the text's line with its baseline starting at Baseline, in the
  // painter's pen.
  void DrawAtBaseline(QPainter& Painter, const QPointF& Baseline, const QString& Text, const QFont& Font);
  // The glyph outlines with the layout's top-left at (0, 0); empty when the text
  // cannot be converted.
  static QPainterPath TextPath(const QString& Text, const QFont& Font);

 private:
  struct TKey {
    QString Text;  // as given, before any cut
    QFont Font;
    std::size_t Hash;  // of both, worked out once
    bool Is(const QString& AText, const QFont& AFont) const { return Text == AText && Font == AFont; }
    friend bool operator==(const TKey& A, const TKey& B) { return A.Hash == B.Hash && A.Is(B.Text, B.Font); }
  };
  struct TKeyHash {
    std::size_t operator()(const TKey& Key) const noexcept { return Key.Hash; }
  };
  struct TEntry {
    TKey Key;
    std::unique_ptr<QTextLayout> Layout;
    QTextLine Line;
  };
  using TEntries = std::list<TEntry>;

  // The layout of the text in the font, made when it is not kept yet; the
  // least recently used one gives way when the cache is full.
  TEntry& Layout(const QString& Text, const QFont& Font);
  // The font's hash, worked out again only when the font is not the last one
  // hashed: a paint asks for the same few fonts again and again.
  std::size_t FontHash(const QFont& Font);

  std::size_t FCapacity;
  // Most recently used first.
  TEntries FEntries;
  std::unordered_map<TKey, TEntries::iterator, TKeyHash> FIndex;
  QFont FHashedFont;
  std::size_t FHashedFontHash = qHash(QFont());
};

}  // namespace kiv
