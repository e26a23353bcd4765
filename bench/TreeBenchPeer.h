#pragma once
// What the tree benchmarks compare the tree with: the same node shapes as a
// QGraphicsScene (the peer) and as a raw QPainter loop over a precomputed
// list of visible shapes (the floor). Both are built from a painted tree, so
// they draw exactly its rectangles, styles, colours, border pen and texts.
// A scene of Qt's own standard items (shapes, pixmaps, simple texts, lines)
// stands for the tree where a file writer is compared.
#include <QColor>
#include <QFont>
#include <QGraphicsScene>
#include <QImage>
#include <QPen>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <memory>
#include <vector>

class QPainter;

namespace kiv {

class TCustomTree;

namespace bench {

// One node shape as the tree draws it, in diagram coordinates.
struct TShapeRecord {
  enum TOutline { Rectangle, Ellipse, Diamond };
  QRectF Rect;
  TOutline Outline = Rectangle;
  QColor Fill;
  QPen Border;
  QFont Font;
  QColor TextColor;
  QString Text;
  // The shape's picture where it shows one, and where it is drawn.
  QImage Picture;
  QRectF PictureRect;
};

// One visible connection as the tree draws it: its points and pen.
struct TLineRecord {
  QPolygonF Points;
  QPen Pen;
};

// Every shape of Tree, in drawing order (the last one is on top).
std::vector<TShapeRecord> ShapeRecords(TCustomTree& Tree);

// Every visible connection of a painted Tree, in drawing order.
std::vector<TLineRecord> LineRecords(TCustomTree& Tree);

// A scene of Qt's standard items on a white background: the lines first,
// then per shape its rectangle or ellipse (a polygon for a diamond) with
// pen and brush, its picture as a pixmap item and its text as a simple text
// item in the shape's font, left of centre after the picture.
std::unique_ptr<QGraphicsScene> BuildStandardItemScene(const std::vector<TShapeRecord>& Records,
                                                       const std::vector<TLineRecord>& Lines);

// A scene with one item per record, stacked in record order, on a white
// background. Its spatial index is built before it is returned.
std::unique_ptr<QGraphicsScene> BuildScene(const std::vector<TShapeRecord>& Records);

// The records that overlap Area (touching edges count), in drawing order.
std::vector<const TShapeRecord*> VisibleRecords(const std::vector<TShapeRecord>& Records, const QRectF& Area);

// Fills the painter's device white and draws Shapes with Area's top-left at
// the device origin: the least any renderer must do for that view.
void DrawFloor(QPainter& Painter, const std::vector<const TShapeRecord*>& Shapes, const QRectF& Area);

}  // namespace bench
}  // namespace kiv
