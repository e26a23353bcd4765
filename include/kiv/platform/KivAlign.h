#pragma once
// Docking of child widgets to the edges of their parent, the classic way:
// top and bottom first at full width, then left and right in what remains,
// and client widgets fill the rest.
#include <QLayout>
#include <QRectF>
#include <vector>

namespace kiv {

enum class TAlignLayout { None, Top, Left, Right, Bottom, Client };

struct TAlignItem {
  TAlignLayout Align = TAlignLayout::None;
  // The item's current geometry: docked items keep its height (top, bottom)
  // or width (left, right); None keeps all of it.
  QRectF Bounds;
};

// New geometry of each item, in the order given, inside Area.
std::vector<QRectF> AlignBounds(const QRectF& Area, const std::vector<TAlignItem>& Items);

// A QLayout that docks its widgets with AlignBounds. Hidden widgets take no
// room; showing or hiding one lays the others out again.
class TKivAlignLayout : public QLayout {
 public:
  explicit TKivAlignLayout(QWidget* Parent);
  ~TKivAlignLayout() override;

  // Adds Child, or changes its alignment; None removes it from the layout.
  void SetWidgetAlign(QWidget* Child, TAlignLayout Align);

  void addItem(QLayoutItem* Item) override;
  QLayoutItem* itemAt(int Index) const override;
  QLayoutItem* takeAt(int Index) override;
  int count() const override;
  void setGeometry(const QRect& Rect) override;
  QSize sizeHint() const override;
  QSize minimumSize() const override;

 private:
  struct TEntry {
    QLayoutItem* Item;
    TAlignLayout Align;
  };
  std::vector<TEntry> FEntries;
};

}  // namespace kiv
