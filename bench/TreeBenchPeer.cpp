/*
 * Turns a tree's visible shapes and connections into plain records, then builds what the tree is
 * compared with from those records: a scene of Qt's standard items, a scene of custom items that
 * draw and hit-test like the tree's shapes, or a bare painter loop. ShapeRecords must run first,
 * and every other function reads its vector. TShapeItem and VisibleRecords keep references and
 * pointers into that vector, so it must outlive the scene and the visible lists, and must not be
 * resized after they are built.
 */
#include "TreeBenchPeer.h"

#include <QGraphicsItem>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>

#include "canvas/qt/CanvasText.h"
#include "kiv/canvas/attributes/KivFont.h"
#include "kiv/canvas/attributes/KivPen.h"
#include "kiv/canvas/attributes/KivPicture.h"
#include "kiv/tree/Tree.h"
#include "kiv/tree/connection/TreeConnection.h"
#include "kiv/tree/node/TreeNodeShape.h"

namespace kiv::bench {
namespace {

// QColor::fromRgba reads the value as a QRgb, so its bytes are taken in Qt's 0xAARRGGBB order.
QColor ToQColor(TAlphaColor Color) { return QColor::fromRgba(Color); }

// Only circles and diamonds get their own outline; every other style is drawn as a rectangle.
TShapeRecord::TOutline OutlineOf(TTreeShapeStyle Style) {
  switch (Style) {
    case tssCircle:
      return TShapeRecord::Ellipse;
    case tssDiamond:
      return TShapeRecord::Diamond;
    default:
      return TShapeRecord::Rectangle;
  }
}

// The vertices are the midpoints of the four edges, in the order left, top, right, bottom. For
// example, (0, 0, 20 × 10) gives (0, 5), (10, 0), (20, 5) and (10, 10).
QPolygonF DiamondOf(const QRectF& R) {
  const QPointF C = R.center();
  return QPolygonF({QPointF(R.left(), C.y()), QPointF(C.x(), R.top()), QPointF(R.right(), C.y()),
                    QPointF(C.x(), R.bottom())});
}

// Body, border and centred text of one shape: what the scene's items and the
// floor loop both draw.
void DrawRecord(QPainter& Painter, const TShapeRecord& R) {
  Painter.setPen(R.Border);
  Painter.setBrush(R.Fill);
  switch (R.Outline) {
    case TShapeRecord::Rectangle:
      Painter.drawRect(R.Rect);
      break;
    case TShapeRecord::Ellipse:
      Painter.drawEllipse(R.Rect);
      break;
    case TShapeRecord::Diamond:
      Painter.drawPolygon(DiamondOf(R.Rect));
      break;
  }
  Painter.setFont(R.Font);
  // drawText uses the pen, so the pen must switch from the border to the text colour after the
  // outline is drawn.
  Painter.setPen(R.TextColor);
  Painter.drawText(R.Rect, Qt::AlignCenter, R.Text);
}

// A node shape in the scene: hit by its outline, not its bounding box.
class TShapeItem : public QGraphicsItem {
 public:
  explicit TShapeItem(const TShapeRecord& Record) : FRecord(Record) {
    // A stroked pen lies centred on the edge, so half its width falls outside Rect. A width of 2
    // grows the bounds by 1 on each side, and NoPen adds nothing; too small a rect would leave
    // stroke pixels unrepainted.
    const qreal Half = Record.Border.style() == Qt::NoPen ? 0 : Record.Border.widthF() / 2;
    FBounds = Record.Rect.adjusted(-Half, -Half, Half, Half);
    switch (Record.Outline) {
      case TShapeRecord::Rectangle:
        FShape.addRect(Record.Rect);
        break;
      case TShapeRecord::Ellipse:
        FShape.addEllipse(Record.Rect);
        break;
      case TShapeRecord::Diamond:
        FShape.addPolygon(DiamondOf(Record.Rect));
        // addPolygon leaves the subpath open, and closing it makes the outline end where it
        // starts.
        FShape.closeSubpath();
        break;
    }
  }

  QRectF boundingRect() const override { return FBounds; }
  QPainterPath shape() const override { return FShape; }
  void paint(QPainter* Painter, const QStyleOptionGraphicsItem*, QWidget*) override {
    DrawRecord(*Painter, FRecord);
  }

 private:
  // This is a reference, not a copy, so the records vector passed to BuildScene must stay alive
  // and unmoved while the scene exists.
  const TShapeRecord& FRecord;
  QRectF FBounds;
  QPainterPath FShape;
};

}  // namespace

std::vector<TShapeRecord> ShapeRecords(TCustomTree& Tree) {
  std::vector<TShapeRecord> Records;
  Records.reserve(size_t(Tree.Shapes().Count()));
  for (int I = 0; I < Tree.Shapes().Count(); ++I) {
    TTreeNodeShape& Shape = *Tree.Shapes()[I];
    // Hidden shapes are skipped, so record indexes need not match shape indexes.
    if (!Shape.Visible()) continue;
    TShapeRecord R;
    // normalized() gives a positive width and height even when X1 < X0 or Y1 < Y0.
    R.Rect = QRectF(QPointF(Shape.X0(), Shape.Y0()), QPointF(Shape.X1(), Shape.Y1())).normalized();
    R.Outline = OutlineOf(Shape.Style());
    R.Fill = ToQColor(Shape.Color());
    const TKivPen& Border = Shape.EffectiveBorder();
    // An invisible border becomes NoPen, which also keeps TShapeItem's bounds at Rect.
    R.Border = Border.Visible() ? QPen(ToQColor(Border.Color()), Border.Width()) : QPen(Qt::NoPen);
    const TKivFont& Font = Shape.EffectiveFont();
    R.Font = ToQFont(Font);
    R.TextColor = ToQColor(Font.Color());
    R.Text = Shape.SimpleText();
    // Picture stays null and PictureRect stays empty unless the shape has a picture with a
    // non-null image.
    if (const TPicture* Picture = Shape.GetPicture(); Picture && !Picture->Image().isNull()) {
      R.Picture = Picture->Image();
      const TRectF& At = Shape.ImageRect();
      R.PictureRect = QRectF(QPointF(At.Left, At.Top), QPointF(At.Right, At.Bottom)).normalized();
    }
    Records.push_back(std::move(R));
  }
  return Records;
}

std::vector<TLineRecord> LineRecords(TCustomTree& Tree) {
  std::vector<TLineRecord> Lines;
  const TTreeConnectionList& Connections = Tree.Connections();
  Lines.reserve(size_t(Connections.Count()));
  for (int I = 0; I < Connections.Count(); ++I) {
    const TTreeConnection& Connection = *Connections[I];
    const TKivPen* Pen = Connection.ShownBorder();
    // A connection is skipped when it is hidden, has no shown pen, or its pen is invisible.
    if (!Connection.Visible() || !Pen || !Pen->Visible()) continue;
    TLineRecord Line;
    for (const TConnectionPoint& P : Connection.Points().Items()) Line.Points << QPointF(P.X, P.Y);
    Line.Pen = QPen(ToQColor(Pen->Color()), Pen->Width());
    Lines.push_back(std::move(Line));
  }
  return Lines;
}

std::unique_ptr<QGraphicsScene> BuildStandardItemScene(const std::vector<TShapeRecord>& Records,
                                                       const std::vector<TLineRecord>& Lines) {
  auto Scene = std::make_unique<QGraphicsScene>();
  Scene->setBackgroundBrush(Qt::white);
  for (const TLineRecord& Line : Lines) {
    QPainterPath Path;
    Path.addPolygon(Line.Points);
    Scene->addPath(Path, Line.Pen);
  }
  for (const TShapeRecord& R : Records) {
    switch (R.Outline) {
      case TShapeRecord::Rectangle:
        Scene->addRect(R.Rect, R.Border, R.Fill);
        break;
      case TShapeRecord::Ellipse:
        Scene->addEllipse(R.Rect, R.Border, R.Fill);
        break;
      case TShapeRecord::Diamond:
        Scene->addPolygon(DiamondOf(R.Rect), R.Border, R.Fill);
        break;
    }
    // The text starts 2 units inside the shape, or 2 past the picture. A picture ending at x 30
    // puts the text at 32.
    qreal TextLeft = R.Rect.left() + 2;
    if (!R.Picture.isNull()) {
      QGraphicsPixmapItem* Picture = Scene->addPixmap(QPixmap::fromImage(R.Picture));
      Picture->setPos(R.PictureRect.topLeft());
      TextLeft = R.PictureRect.right() + 2;
    }
    QGraphicsSimpleTextItem* Text = Scene->addSimpleText(R.Text, R.Font);
    Text->setBrush(R.TextColor);
    // This centres the text vertically: a rect centre of 50 and a text height of 14 give y 43.
    Text->setPos(TextLeft, R.Rect.center().y() - Text->boundingRect().height() / 2);
  }
  // Fixing the scene rect to the items' bounds keeps render's source rectangle from changing with
  // later queries.
  Scene->setSceneRect(Scene->itemsBoundingRect());
  Scene->items(QRectF(0, 0, 1, 1));  // builds the index
  return Scene;
}

std::unique_ptr<QGraphicsScene> BuildScene(const std::vector<TShapeRecord>& Records) {
  auto Scene = std::make_unique<QGraphicsScene>();
  Scene->setBackgroundBrush(Qt::white);
  // Items added later stack above earlier ones, as later shapes do in the tree.
  for (const TShapeRecord& R : Records) Scene->addItem(new TShapeItem(R));
  Scene->setSceneRect(Scene->itemsBoundingRect());
  Scene->items(QRectF(0, 0, 1, 1));  // builds the index
  return Scene;
}

std::vector<const TShapeRecord*> VisibleRecords(const std::vector<TShapeRecord>& Records,
                                                const QRectF& Area) {
  // Comparisons use <=, so a record whose edge touches Area counts as visible.
  std::vector<const TShapeRecord*> Visible;
  for (const TShapeRecord& R : Records)
    if (R.Rect.left() <= Area.right() && Area.left() <= R.Rect.right() && R.Rect.top() <= Area.bottom() &&
        Area.top() <= R.Rect.bottom())
      Visible.push_back(&R);
  return Visible;
}

void DrawFloor(QPainter& Painter, const std::vector<const TShapeRecord*>& Shapes, const QRectF& Area) {
  // The whole device is cleared on each call, so pixels from the previous frame don't survive.
  Painter.fillRect(Painter.viewport(), Qt::white);
  // save/restore undoes the translation, because FloorRepaint reuses one painter and the shifts
  // would otherwise pile up. With Area.left at 500, a shape at x 520 lands at 20.
  Painter.save();
  Painter.translate(-Area.topLeft());
  for (const TShapeRecord* R : Shapes) DrawRecord(Painter, *R);
  Painter.restore();
}

}  // namespace kiv::bench
