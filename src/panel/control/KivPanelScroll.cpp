// TCustomKivPanel: scrolling by moving the pixels already on screen. When
// only the view's offsets changed since the last paint, Qt moves the pixels
// of the panel's moving area and the next paint draws just the strips that
// uncovers, plus the frame around the area; any other change, a move as
// wide as the area, or a panel without a moving area repaints everything.
#include <QWidget>
#include <cstdlib>

#include "kiv/panel/control/KivPanel.h"
#include "panel/control/PanelScope.h"

namespace kiv {

namespace {

// Area less the bands that visible child widgets (scroll bars) take along
// its sides: Qt would move their pixels too. None when a child sits inside.
std::optional<QRect> ClearOfChildren(const QWidget& Surface, QRect Area) {
  bool Narrowed = true;
  while (Narrowed && !Area.isEmpty()) {
    Narrowed = false;
    for (const QObject* Object : Surface.children()) {
      const auto* Child = qobject_cast<const QWidget*>(Object);
      if (!Child || Child->isHidden() || !Child->geometry().intersects(Area)) continue;
      const QRect C = Child->geometry();
      if (C.top() <= Area.top() && C.bottom() >= Area.bottom()) {
        if (C.center().x() > Area.center().x())
          Area.setRight(C.left() - 1);
        else
          Area.setLeft(C.right() + 1);
      } else if (C.left() <= Area.left() && C.right() >= Area.right()) {
        if (C.center().y() > Area.center().y())
          Area.setBottom(C.top() - 1);
        else
          Area.setTop(C.bottom() + 1);
      } else {
        continue;
      }
      Narrowed = true;
    }
  }
  for (const QObject* Object : Surface.children())
    if (const auto* Child = qobject_cast<const QWidget*>(Object);
        Child && !Child->isHidden() && Child->geometry().intersects(Area))
      return std::nullopt;
  if (Area.isEmpty()) return std::nullopt;
  return Area;
}

}  // namespace

std::optional<QRect> TCustomKivPanel::MovingArea() const { return std::nullopt; }

void TCustomKivPanel::RepaintShifted(int DX, int DY) {
  if (DX == 0 && DY == 0) return;
  // Nothing repaints while a form is read or repaint is off: the screen
  // falls behind the view, and the paint that follows draws everything.
  if (!FAutoRepaint || IsLoading()) {
    Invalidate();
    return;
  }
  QWidget* Surface = Widget();
  std::optional<QRect> Area = IContentChanged || !Surface ? std::nullopt : MovingArea();
  if (Area) Area = ClearOfChildren(*Surface, *Area);
  if (!Area || std::abs(DX) >= Area->width() || std::abs(DY) >= Area->height()) {
    Invalidate();
    return;
  }
  // The buffer falls behind the screen; the pass after the scroll draws
  // straight onto the device.
  InternalCanvas->Invalidate();
  IScreenAhead = true;
  // Qt moves pixels only of a widget that paints all of its own.
  Surface->setAttribute(Qt::WA_OpaquePaintEvent);
  // Asked for first, the frame joins the paint of the uncovered strips.
  if (!FrameStays()) {
    const QRegion Frame = QRegion(Surface->rect()) - *Area;
    if (!Frame.isEmpty()) Surface->update(Frame);
  }
  ScrollPixels(DX, DY, *Area);
}

bool TCustomKivPanel::FrameStays() const { return false; }

void TCustomKivPanel::DrawExposed(const QRegion& Region) {
  TTemporaryValue<const QRegion*> Exposed(IExposedRegion, &Region);
  DrawWithoutBuffer(*FDeviceCanvas, TRectF{0, 0, Width(), Height()});
}

}  // namespace kiv
