// The touch pan gesture: it moves the view through the scroll bars, along
// the direction its first move decides.
#include <QScrollBar>
#include <cmath>

#include "kiv/platform/KivGesture.h"
#include "kiv/platform/KivMath.h"
#include "kiv/tree/viewport/KivScrollBar.h"
#include "tree/viewport/TreeViewport.h"

namespace kiv {

namespace {

// Within this many degrees of the diagonal a pan moves both ways.
constexpr double DiagonalTolerance = 22;

TPanDirection PanDirectionOf(float DX, float DY) {
  const double AX = std::abs(DX);
  const double AY = std::abs(DY);
  if (AX == 0 && AY == 0) return pdUndecided;
  const double Degrees = std::atan2(AY, AX) / DegToRad;
  if (std::abs(45 - Degrees) < DiagonalTolerance) return pdArbitrary;
  return AX > AY ? pdHorizontal : pdVertical;
}

// The visible platform bar moves against the finger (its change event
// scrolls the view); true when its value changed.
bool PanBar(TKivScrollBar& Bar, float Distance) {
  QScrollBar* Platform = Bar.Control();
  if (!Bar.Visible() || !Platform) return false;
  const int Before = Platform->value();
  Platform->setValue(Before - Round(Distance));
  return Platform->value() != Before;
}

}  // namespace

void TTreeViewport::TouchPan(const TGestureEventInfo& Info, bool& Handled) {
  if (Info.Begins) {
    IPanPoint = Info.Location;
    IPanDirection = pdUndecided;
    Handled = true;
    return;
  }
  const float DX = Info.Location.X - IPanPoint.X;
  const float DY = Info.Location.Y - IPanPoint.Y;
  if (IPanDirection == pdUndecided) IPanDirection = PanDirectionOf(DX, DY);
  bool Moved = false;
  if (IPanDirection == pdHorizontal || IPanDirection == pdArbitrary) Moved = PanBar(FHorzScroll, DX);
  if (IPanDirection == pdVertical || IPanDirection == pdArbitrary) Moved = PanBar(FVertScroll, DY) || Moved;
  Handled = Moved;
  if (Moved) IPanPoint = Info.Location;
}

}  // namespace kiv
