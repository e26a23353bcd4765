// Connecting mode: the user picks a start and an end shape with the mouse
// while a rubber band follows from the start shape; and drawing polygons
// point by point.
#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QWidget>

#include "kiv/canvas/attributes/KivPen.h"
#include "kiv/canvas/contract/Canvas3D.h"
#include "kiv/panel/control/PanelScope.h"
#include "kiv/platform/KivExceptions.h"
#include "kiv/platform/KivMath.h"
#include "kiv/tree/Tree.h"
#include "kiv/tree/connection/TreeConnection.h"
#include "kiv/tree/input/TreeMouseState.h"
#include "kiv/tree/node/PolygonShape.h"

namespace kiv {

namespace {

// Processes the platform's events until Done holds; false when the tree
// went away meanwhile (then nothing of it may be touched).
template <class TDone>
bool WaitFor(QWidget* TreeWidget, TDone Done) {
  const QPointer<QWidget> Alive(TreeWidget);
  while (Alive && !Done()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  return !Alive.isNull();
}

}  // namespace

TTreeConnection* TCustomTree::StartConnecting() {
  TTreeMouseState& M = *IMouse;
  M.EscapedConnecting = false;
  M.Connecting = true;
  SetFocus();
  M.FromConnect = {0, 0};
  M.ToConnect = M.FromConnect;
  M.Shape1 = nullptr;
  M.Shape2 = nullptr;
  // A shape destroyed meanwhile ends connecting mode as a cancel does.
  const auto Cancelled = [&M] { return M.EscapedConnecting || !M.Connecting; };
  if (!WaitFor(Widget(), [&] { return M.Shape1 || Cancelled(); })) return nullptr;
  if (Cancelled()) {
    M.Connecting = false;
    return nullptr;
  }
  M.FromConnect = {float(M.Shape1->X0()), float(M.Shape1->Y0())};
  M.ToConnect = M.FromConnect;
  // The second click may have come in the same turn of the event loop.
  if (!WaitFor(Widget(), [&] { return M.Shape2 || Cancelled(); })) return nullptr;
  M.Connecting = false;
  Invalidate();
  if (!M.Shape1 || !M.Shape2) return nullptr;
  return M.Shape1->AddConnection(M.Shape2);
}

void TCustomTree::StopConnecting() { IMouse->EscapedConnecting = true; }

void TCustomTree::MoveConnecting(TShiftState Shift, float X, float Y) {
  TTreeMouseState& M = *IMouse;
  const TPoint At = ClampedDiagramPoint(X, Y);
  M.ToConnect = {float(At.X), float(At.Y)};
  if (M.Shape1 && !M.Shape2)
    if (TTreeNodeShape* Under = ClickedShape(Round(X), Round(Y)))
      M.Shape1->GetConnectionPos(Under, M.FromConnect.X, M.FromConnect.Y);
  Invalidate();
  if (!Hover(Shift, X, Y, DiagramPoint(X, Y))) SetCursor(OriginalCursor());
}

void TCustomTree::DrawRubberBand() {
  const TTreeMouseState& M = *IMouse;
  if (!M.Connecting || !M.Shape1 || M.Shape2) return;
  TCanvas3D& C = Canvas();
  TKivPen Band;
  Band.SetColor(0xFF000000);
  Band.SetMode(pmNotXor);
  C.AssignVisiblePen(Band);
  TScopeExit CopyAgain([&C] { C.Pen().SetMode(pmCopy); });
  C.Brush().SetStyle(TBrushKind::None);
  C.LineWithZ(M.FromConnect, M.ToConnect, TreeZ);
}

void TCustomTree::PolygonPress(float X, float Y) {
  TTreeMouseState& M = *IMouse;
  // The press's own position: where the user clicked, in shape coordinates.
  const TPoint At = DiagramPoint(X, Y);
  const int PX = At.X - Round(ChartBounds().Left);
  const int PY = At.Y - Round(ChartBounds().Top);
  if (!M.PolygonShape) {
    if (!IPolygonMode->InheritsFrom(TPolygonShape::StaticClassInfo()))
      throw EKivError("Class " + IPolygonMode->Name + " is not a polygon class");
    M.PolygonShape = static_cast<TPolygonShape*>(AddShapeClass(0, 0, QString(), nullptr, *IPolygonMode));
    M.PolygonShape->Add(PX, PY);
  }
  M.PolygonShape->Add(PX, PY);
  SetCancelMouse(true);
  Invalidate();
}

void TCustomTree::MovePolygonPoint(float X, float Y) {
  TPolygonShape* Polygon = IMouse->PolygonShape;
  const TPoint At = ClampedDiagramPoint(X, Y);
  TPointCollection& Points = Polygon->Points();
  if (Points.Count() == 0) return;
  Points.SetPoint(Points.Count() - 1, {At.X - Round(ChartBounds().Left), At.Y - Round(ChartBounds().Top)});
  Invalidate();
}

}  // namespace kiv
