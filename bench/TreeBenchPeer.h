#pragma once
// What the tree benchmarks compare the tree with: the same node shapes as a
// QGraphicsScene (the peer) and as a raw QPainter loop over a precomputed
// list of visible shapes (the floor). Both are built from a painted tree, so
// they draw exactly its rectangles, styles, colours, border pen and texts.
#include <QColor>
#include <QFont>
#include <QGraphicsScene>
#include <QPen>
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
};

// Every shape of Tree, in drawing order (the last one is on top).
std::vector<TShapeRecord> ShapeRecords(TCustomTree& Tree);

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
