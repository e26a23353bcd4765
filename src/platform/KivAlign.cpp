/*
 * Lays out child widgets by docking them to the sides of an area. AlignBounds cuts strips off the
 * free space for every Top item, then every Bottom, Left and Right item, each group in list order,
 * and gives every Client item what is left; items with None keep their own bounds. TKivAlignLayout
 * is a QLayout that keeps each item with its alignment; setGeometry runs the visible items'
 * current geometries through AlignBounds and applies the result. SetWidgetAlign adds, changes or
 * removes a widget's entry and invalidates the layout so the next pass docks again.
 */
#include "kiv/platform/KivAlign.h"

#include <QWidget>
#include <algorithm>

namespace kiv {

namespace {

// Cuts a strip of the given thickness off one side of Free and returns it.
QRectF TakeStrip(QRectF& Free, TAlignLayout Side, qreal Thickness) {
  // Top and Bottom strips are cut from the height, Left and Right strips from the width.
  const qreal Along =
      (Side == TAlignLayout::Top || Side == TAlignLayout::Bottom) ? Free.height() : Free.width();
  // Clamping keeps a strip inside the free space and Free from getting a negative size: with 50
  // free pixels of height, a Top item 80 high gets a strip 50 high and leaves Free 0 high.
  const qreal T = std::clamp(Thickness, qreal(0), Along);
  QRectF Strip = Free;
  switch (Side) {
    case TAlignLayout::Top:
      Strip.setHeight(T);
      Free.setTop(Free.top() + T);
      break;
    case TAlignLayout::Bottom:
      Strip.setTop(Free.bottom() - T);
      Free.setBottom(Free.bottom() - T);
      break;
    case TAlignLayout::Left:
      Strip.setWidth(T);
      Free.setLeft(Free.left() + T);
      break;
    case TAlignLayout::Right:
      Strip.setLeft(Free.right() - T);
      Free.setRight(Free.right() - T);
      break;
    // These cut nothing, and the strip returned is the whole free space.
    case TAlignLayout::None:
    case TAlignLayout::Client:
      break;
  }
  return Strip;
}

}  // namespace

// Because the sides are taken in a fixed order, top and bottom strips span the full width and left
// and right strips fit between them. Example: area 100x100 at the origin, a Top item 20 high and a
// Left item 30 wide: Top gets (0,0,100,20), Free becomes (0,20,100,80), Left gets (0,20,30,80),
// and a Client item gets (30,20,70,80).
std::vector<QRectF> AlignBounds(const QRectF& Area, const std::vector<TAlignItem>& Items) {
  std::vector<QRectF> Result;
  Result.reserve(Items.size());
  // Results start as each item's own bounds, which None items keep.
  for (const TAlignItem& Item : Items) Result.push_back(Item.Bounds);

  QRectF Free = Area;
  for (TAlignLayout Side :
       {TAlignLayout::Top, TAlignLayout::Bottom, TAlignLayout::Left, TAlignLayout::Right}) {
    const bool Horizontal = Side == TAlignLayout::Top || Side == TAlignLayout::Bottom;
    for (std::size_t I = 0; I < Items.size(); ++I)
      if (Items[I].Align == Side)
        Result[I] = TakeStrip(Free, Side, Horizontal ? Items[I].Bounds.height() : Items[I].Bounds.width());
  }
  // Client items come after all the sides; several Client items all get the same remaining
  // rectangle.
  for (std::size_t I = 0; I < Items.size(); ++I)
    if (Items[I].Align == TAlignLayout::Client) Result[I] = Free;
  return Result;
}

TKivAlignLayout::TKivAlignLayout(QWidget* Parent) : QLayout(Parent) {
  // Without margins and spacing, the strips meet each other and the parent's edges exactly.
  setContentsMargins(0, 0, 0, 0);
  setSpacing(0);
}

TKivAlignLayout::~TKivAlignLayout() {
  // The entries own their items until takeAt hands one out.
  for (TEntry& E : FEntries) delete E.Item;
}

void TKivAlignLayout::SetWidgetAlign(QWidget* Child, TAlignLayout Align) {
  auto It = std::find_if(FEntries.begin(), FEntries.end(),
                         [&](const TEntry& E) { return E.Item->widget() == Child; });
  if (Align == TAlignLayout::None) {
    if (It != FEntries.end()) removeWidget(Child);
  } else if (It != FEntries.end()) {
    // An existing entry keeps its place in the list, which decides its order among items docked to
    // the same side.
    It->Align = Align;
  } else {
    // The widget is put under the layout's parent widget before its item is added.
    addChildWidget(Child);
    FEntries.push_back({new QWidgetItem(Child), Align});
  }
  invalidate();
}

// Items that Qt adds itself get None and keep whatever geometry they already have.
void TKivAlignLayout::addItem(QLayoutItem* Item) { FEntries.push_back({Item, TAlignLayout::None}); }

QLayoutItem* TKivAlignLayout::itemAt(int Index) const {
  // Out-of-range indexes give null, which is how QLayout learns where the items end.
  return Index >= 0 && Index < count() ? FEntries[Index].Item : nullptr;
}

QLayoutItem* TKivAlignLayout::takeAt(int Index) {
  if (Index < 0 || Index >= count()) return nullptr;
  QLayoutItem* Item = FEntries[Index].Item;
  FEntries.erase(FEntries.begin() + Index);
  return Item;
}

int TKivAlignLayout::count() const { return static_cast<int>(FEntries.size()); }

void TKivAlignLayout::setGeometry(const QRect& Rect) {
  QLayout::setGeometry(Rect);
  std::vector<TAlignItem> Shown;
  std::vector<QLayoutItem*> ShownItems;
  for (const TEntry& E : FEntries) {
    // Hidden items neither take a strip nor get moved.
    if (E.Item->isEmpty()) continue;
    const QWidget* W = E.Item->widget();
    // The thickness of a strip comes from the item's current geometry, so a Top widget 24 pixels
    // high keeps being 24 high.
    Shown.push_back({E.Align, W ? QRectF(W->geometry()) : QRectF(E.Item->geometry())});
    ShownItems.push_back(E.Item);
  }
  const std::vector<QRectF> Bounds = AlignBounds(QRectF(Rect), Shown);
  // Widgets get exactly their strip: a scroll bar's fixed size policy must
  // not shrink it below the thickness it was given.
  for (std::size_t I = 0; I < Bounds.size(); ++I) {
    if (QWidget* W = ShownItems[I]->widget())
      W->setGeometry(Bounds[I].toRect());
    else
      ShownItems[I]->setGeometry(Bounds[I].toRect());
  }
}

// Zero hints mean the layout asks its parent for no room; it only divides whatever area it is
// given.
QSize TKivAlignLayout::sizeHint() const { return {0, 0}; }

QSize TKivAlignLayout::minimumSize() const { return {0, 0}; }

}  // namespace kiv
