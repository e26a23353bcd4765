// The mouse passing over the tree without a drag: enter, leave and move
// events of shapes, the cursor over handles, points, shapes and connections,
// and a shape's text as a hint when the shape is partly out of view.
#include <algorithm>
#include <vector>

#include "kiv/platform/KivMath.h"
#include "kiv/tree/Tree.h"
#include "kiv/tree/connection/TreeConnection.h"
#include "kiv/tree/element/TreeStrings.h"
#include "kiv/tree/input/TreeMouseState.h"
#include "kiv/tree/node/TreeNodeShape.h"
#include "kiv/tree/paint/TreePaintIndex.h"

namespace kiv {

namespace {

QString PlainText(const TTreeNodeShape& Shape) {
  if (const TTreeStrings* Lines = Shape.TextIfAny()) return Lines->Lines().join(u'\n');
  return Shape.SimpleText();
}

}  // namespace

void TCustomTree::HoverMove(TShiftState Shift, float X, float Y) {
  const TPoint At = DiagramPoint(X, Y);
  if (FDesigning) {
    if (TTreeConnection* Connection = FConnections->Selected();
        Connection && Connection->Points().Clicked(Round(X), Round(Y)) != -1)
      return SetCursor(crCross);
    for (int I = FSelected->Count() - 1; I >= 0; --I) {
      TTreeNodeShape* Shape = FSelected->GetShape(I);
      if (Shape->GetResizingHandle(At.X, At.Y) != rcNone)
        return SetCursor(Shape->GetHandleCursor(At.X, At.Y));
    }
  }
  if (Hover(Shift, X, Y, At)) return;
  if (TTreeConnection* Connection = ConnectionAt(X, Y)) {
    SetCursor(FDesigning && OnClickConnection ? crHandPoint : Connection->Cursor());
    return;
  }
  SetCursor(OriginalCursor());
  if (FShowHintShapes) SetHint(QString());
}

bool TCustomTree::Hover(TShiftState Shift, float X, float Y, TPoint At) {
  // The shapes that can be hit here and those the mouse was inside: no other
  // shape changes. Tried from the top of Shapes down.
  std::vector<TTreeNodeShape*> Candidates = IMouse->Inside;
  std::vector<TTreeDrawItem> Items;
  IPaintIndex->ItemsIn(CrossBoxReach(At), Items);
  for (const TTreeDrawItem& Item : Items)
    if (Item.Kind != TTreeDrawKind::Connection) Candidates.push_back(Item.Shape());
  std::sort(Candidates.begin(), Candidates.end(), [](const TTreeNodeShape* A, const TTreeNodeShape* B) {
    return A->PaintState().ListOrder > B->PaintState().ListOrder;
  });
  Candidates.erase(std::unique(Candidates.begin(), Candidates.end()), Candidates.end());
  bool Found = false;
  for (TTreeNodeShape* Shape : Candidates) {
    if (Shape->Clicked(X, Y)) {
      if (!Shape->MouseInside()) {
        IMouse->Inside.push_back(Shape);
        Shape->DoMouseEnter(Shift, At.X, At.Y);
      }
      if (Shape->Cursor() != crDefault)
        SetCursor(Shape->Cursor());
      else if (Cursor() != OriginalCursor())
        SetCursor(crDefault);
      ShowShapeHint(Shape);
      Shape->DoMouseMove(Shift, At.X, At.Y);
      Found = true;
      continue;
    }
    if (Shape->MouseInside()) {
      std::erase(IMouse->Inside, Shape);
      Shape->DoMouseLeave(Shift, At.X, At.Y);
    }
    if (Shape->CrossBoxClicked(X, Y)) {
      SetCursor(OriginalCursor());
      return true;
    }
  }
  return Found;
}

void TCustomTree::ShowShapeHint(TTreeNodeShape* Shape) {
  if (!FShowHintShapes) return;
  QString Text = PlainText(*Shape);
  const TRectF& Chart = ChartBounds();
  const TRectF R = Shape->ProjectRect(Canvas(), Shape->Bounds());
  const bool PartlyOut =
      R.Right > Chart.Right || R.Bottom > Chart.Bottom || R.Left < Chart.Left || R.Top < Chart.Top;
  if (Text.isEmpty() || !Shape->IsShownInTree() || !PartlyOut) return SetHint(QString());
  if (OnShowHint) OnShowHint(this, Shape, Text);
  SetHint(Text);
  if (!Text.isEmpty()) SetShowHint(true);
}

}  // namespace kiv
