// Connecting mode: the user picks a start and an end shape with the mouse
// while a rubber band follows from the start shape; drawing polygons point
// by point; and Escape ending either.
#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QWidget>
#include <utility>

#include "kiv/canvas/attributes/KivPen.h"
#include "kiv/canvas/contract/Canvas3D.h"
#include "kiv/component/Persistent.h"
#include "kiv/panel/control/KivPanelExtended.h"
#include "kiv/platform/KivExceptions.h"
#include "kiv/platform/KivMath.h"
#include "kiv/tree/base/TreeEventTypes.h"
#include "kiv/tree/base/TreeHost.h"
#include "kiv/tree/connection/TreeConnection.h"
#include "kiv/tree/node/PolygonShape.h"
#include "kiv/tree/node/TreeSelection.h"
#include "panel/control/PanelScope.h"
#include "tree/base/TreeSignalsOf.h"
#include "tree/mouse/TreeMouseEditor.h"
#include "tree/paint/TreePaintIndex.h"
#include "tree/undo/TreeUndo.h"
#include "tree/undo/UndoTexts.h"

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

TTreeConnection* TTreeMouseEditor::StartConnecting() {
  TCustomKivPanelExtended& Panel = FHost.Panel();
  TTreeMouseState& M = FState;
  M.EscapedConnecting = false;
  M.Connecting = true;
  Panel.SetFocus();
  M.FromConnect = {0, 0};
  M.ToConnect = M.FromConnect;
  M.Shape1 = nullptr;
  M.Shape2 = nullptr;
  // A shape destroyed meanwhile ends connecting mode as a cancel does.
  const auto Cancelled = [&M] { return M.EscapedConnecting || !M.Connecting; };
  if (!WaitFor(Panel.Widget(), [&] { return M.Shape1 || Cancelled(); })) return nullptr;
  if (Cancelled()) {
    M.Connecting = false;
    return nullptr;
  }
  // The second click may have come in the same turn of the event loop.
  if (!WaitFor(Panel.Widget(), [&] { return M.Shape2 || Cancelled(); })) return nullptr;
  M.Connecting = false;
  Panel.Invalidate();
  if (!M.Shape1 || !M.Shape2) return nullptr;
  const TTreeUndo::TInput Edit(FUndo);
  FUndo.WillChangeDiagram(UndoText::Connect);
  return M.Shape1->AddConnection(M.Shape2);
}

bool TTreeMouseEditor::Escape() {
  TCustomKivPanelExtended& Panel = FHost.Panel();
  if (FState.Connecting) {
    StopConnecting();
    FState.Connecting = false;
    FState.Shape1 = nullptr;
    FState.Shape2 = nullptr;
    Panel.Invalidate();
  } else if (FPolygonMode || FState.PolygonShape) {
    FPolygonMode = nullptr;
    if (TPolygonShape* Polygon = std::exchange(FState.PolygonShape, nullptr)) {
      // The last vertex followed the mouse; the polygon ends without it.
      FHost.Selected().Clear();
      if (Polygon->Points().Count() > 0) Polygon->Points().Delete(Polygon->Points().Count() - 1);
      Polygon->SetSelected(true);
      if (const TNewPolygonEvent& OnNewPolygon = FHost.Events().OnNewPolygon)
        OnNewPolygon(FHost.TreeControl(), Polygon);
      if (TTreeSignals* Signals = SignalsOf(FHost)) emit Signals->polygonAdded(Polygon);
      Panel.Invalidate();
    }
  } else {
    return false;
  }
  return true;
}

void TTreeMouseEditor::MoveConnecting(TShiftState Shift, float X, float Y) {
  TCustomKivPanelExtended& Panel = FHost.Panel();
  TTreeMouseState& M = FState;
  const TPoint At = ClampedDiagramPoint(X, Y);
  M.ToConnect = {float(At.X), float(At.Y)};
  if (M.Shape1 && !M.Shape2)
    if (TTreeNodeShape* Under = FPaintIndex.ShapeAt(Round(X), Round(Y)))
      M.Shape1->GetConnectionPos(Under, M.FromConnect.X, M.FromConnect.Y);
  Panel.Invalidate();
  if (!Hover(Shift, X, Y, DiagramPoint(X, Y))) Panel.SetCursor(Panel.OriginalCursor());
}

void TTreeMouseEditor::DrawRubberBand() {
  if (!RubberBandShown()) return;
  const TTreeMouseState& M = FState;
  TCanvas3D& C = FHost.Panel().Canvas();
  TKivPen Band;
  Band.SetColor(0xFF000000);
  Band.SetMode(pmNotXor);
  C.AssignVisiblePen(Band);
  TScopeExit CopyAgain([&C] { C.Pen().SetMode(pmCopy); });
  C.Brush().SetStyle(TBrushKind::None);
  C.LineWithZ(M.FromConnect, M.ToConnect, TreeZ);
}

void TTreeMouseEditor::PolygonPress(float X, float Y) {
  TCustomKivPanelExtended& Panel = FHost.Panel();
  TTreeMouseState& M = FState;
  // The press's own position: where the user clicked, in shape coordinates.
  const TPoint At = DiagramPoint(X, Y);
  const int PX = At.X - Round(Panel.ChartBounds().Left);
  const int PY = At.Y - Round(Panel.ChartBounds().Top);
  if (!M.PolygonShape) {
    FUndo.WillChangeDiagram(UndoText::Polygon);
    const TClassInfo& Mode = *FPolygonMode;
    if (!Mode.InheritsFrom(TPolygonShape::StaticClassInfo()))
      throw EKivError("Class " + Mode.Name + " is not a polygon class");
    M.PolygonShape = static_cast<TPolygonShape*>(FHost.AddShapeClass(0, 0, QString(), nullptr, Mode));
    M.PolygonShape->Add(PX, PY);
  }
  M.PolygonShape->Add(PX, PY);
  Panel.SetCancelMouse(true);
  Panel.Invalidate();
}

void TTreeMouseEditor::MovePolygonPoint(float X, float Y) {
  const TRectF& CB = FHost.Panel().ChartBounds();
  TPolygonShape* Polygon = FState.PolygonShape;
  const TPoint At = ClampedDiagramPoint(X, Y);
  TPointCollection& Points = Polygon->Points();
  if (Points.Count() == 0) return;
  Points.SetPoint(Points.Count() - 1, {At.X - Round(CB.Left), At.Y - Round(CB.Top)});
  FHost.Panel().Invalidate();
}

}  // namespace kiv
