// The mouse passing over the tree without a drag: enter, leave and move
// events of shapes, the cursor over handles, points, shapes and connections,
// and a shape's text as a hint when the shape is partly out of view.
#include <algorithm>
#include <vector>

#include "kiv/panel/control/KivPanelExtended.h"
#include "kiv/platform/KivMath.h"
#include "kiv/tree/base/TreeEventTypes.h"
#include "kiv/tree/base/TreeHost.h"
#include "kiv/tree/connection/TreeConnection.h"
#include "kiv/tree/element/TreeStrings.h"
#include "kiv/tree/node/TreeNodeShape.h"
#include "kiv/tree/node/TreeSelection.h"
#include "tree/base/TreeSignalsOf.h"
#include "tree/mouse/TreeMouseEditor.h"
#include "tree/paint/TreePaintIndex.h"

namespace kiv {

namespace {

// Uses the shape's text lines joined with newlines when it has them, and its simple text
// otherwise.
QString PlainText(const TTreeNodeShape& Shape) {
  if (const TTreeStrings* Lines = Shape.TextIfAny()) return Lines->Lines().join(u'\n');
  return Shape.SimpleText();
}

}  // namespace

// Tried in this order, with the first match setting the cursor: a point of the selected
// connection, then resize handles of selected shapes (last selected first), both only while
// designing; then shapes, then any connection; otherwise the original cursor returns and the hint
// is cleared.
void TTreeMouseEditor::HoverMove(TShiftState Shift, float X, float Y) {
  TCustomKivPanelExtended& Panel = FHost.Panel();
  const TPoint At = DiagramPoint(X, Y);
  if (FHost.Designing()) {
    // Clicked takes the rounded screen point and returns -1 when no point is under it.
    if (TTreeConnection* Connection = FHost.Connections().Selected();
        Connection && Connection->Points().Clicked(Round(X), Round(Y)) != -1)
      return Panel.SetCursor(crCross);
    const TSelectedShapeList& Selected = FHost.Selected();
    for (int I = Selected.Count() - 1; I >= 0; --I) {
      TTreeNodeShape* Shape = Selected.GetShape(I);
      if (Shape->GetResizingHandle(At.X, At.Y) != rcNone)
        return Panel.SetCursor(Shape->GetHandleCursor(At.X, At.Y));
    }
  }
  if (Hover(Shift, X, Y, At)) return;
  if (TTreeConnection* Connection = ConnectionAt(X, Y)) {
    // The hand cursor shows only while designing and only when something handles connection
    // clicks. Otherwise the connection's own cursor is used.
    const bool Clickable =
        FHost.Events().OnClickConnection || SignalConnected(FHost, &TTreeSignals::connectionClicked);
    Panel.SetCursor(FHost.Designing() && Clickable ? crHandPoint : Connection->Cursor());
    return;
  }
  Panel.SetCursor(Panel.OriginalCursor());
  if (FHost.ShowHintShapes()) Panel.SetHint(QString());
}

bool TTreeMouseEditor::Hover(TShiftState Shift, float X, float Y, TPoint At) {
  TCustomKivPanelExtended& Panel = FHost.Panel();
  // The shapes that can be hit here and those the mouse was inside: no other
  // shape changes. Tried from the top of Shapes down.
  std::vector<TTreeNodeShape*> Candidates = FState.Inside;
  std::vector<TTreeDrawItem> Items;
  FPaintIndex.ItemsIn(CrossBoxReach(At), Items);
  for (const TTreeDrawItem& Item : Items)
    if (Item.Kind != TTreeDrawKind::Connection) Candidates.push_back(Item.Shape());
  // Sorting by descending ListOrder puts the top-most shape first. unique then drops repeated
  // pointers that the sort placed side by side.
  std::sort(Candidates.begin(), Candidates.end(), [](const TTreeNodeShape* A, const TTreeNodeShape* B) {
    return A->PaintState().ListOrder > B->PaintState().ListOrder;
  });
  Candidates.erase(std::unique(Candidates.begin(), Candidates.end()), Candidates.end());
  bool Found = false;
  // Every shape under the mouse gets its enter and move events, not just the top one. A cross box
  // under a shape that is not hit ends the walk, and the shapes below it keep their state.
  for (TTreeNodeShape* Shape : Candidates) {
    if (Shape->Clicked(X, Y)) {
      if (!Shape->MouseInside()) {
        FState.Inside.push_back(Shape);
        Shape->DoMouseEnter(Shift, At.X, At.Y);
      }
      // A shape's own cursor wins. Otherwise a cursor changed earlier is reset to the default.
      if (Shape->Cursor() != crDefault)
        Panel.SetCursor(Shape->Cursor());
      else if (Panel.Cursor() != Panel.OriginalCursor())
        Panel.SetCursor(crDefault);
      ShowShapeHint(Shape);
      Shape->DoMouseMove(Shift, At.X, At.Y);
      Found = true;
      continue;
    }
    if (Shape->MouseInside()) {
      std::erase(FState.Inside, Shape);
      Shape->DoMouseLeave(Shift, At.X, At.Y);
    }
    if (Shape->CrossBoxClicked(X, Y)) {
      Panel.SetCursor(Panel.OriginalCursor());
      return true;
    }
  }
  return Found;
}

// A hint shows only when the text is non-empty, the shape is shown in the tree, and its projected
// bounds reach past any edge of the chart. In every other case the hint is cleared.
void TTreeMouseEditor::ShowShapeHint(TTreeNodeShape* Shape) {
  if (!FHost.ShowHintShapes()) return;
  TCustomKivPanelExtended& Panel = FHost.Panel();
  QString Text = PlainText(*Shape);
  const TRectF& Chart = Panel.ChartBounds();
  const TRectF R = Shape->ProjectRect(Panel.Canvas(), Shape->Bounds());
  const bool PartlyOut =
      R.Right > Chart.Right || R.Bottom > Chart.Bottom || R.Left < Chart.Left || R.Top < Chart.Top;
  if (Text.isEmpty() || !Shape->IsShownInTree() || !PartlyOut) return Panel.SetHint(QString());
  if (const TShowHintShapeEvent& OnShowHint = FHost.Events().OnShowHint)
    OnShowHint(FHost.TreeControl(), Shape, Text);
  Panel.SetHint(Text);
  // The text is checked again because it is tested after OnShowHint has run.
  if (!Text.isEmpty()) Panel.SetShowHint(true);
}

}  // namespace kiv
