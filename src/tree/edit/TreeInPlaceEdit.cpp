// Editing a shape's text in place: the editor control over the shape,
// following it as the view scrolls and zooms, committed or cancelled.
#include <QPlainTextEdit>
#include <algorithm>
#include <utility>

#include "kiv/canvas/contract/View3DOptions.h"
#include "kiv/canvas/qt/CanvasText.h"
#include "kiv/platform/KivMath.h"
#include "kiv/tree/Tree.h"
#include "kiv/tree/base/ViewProjection.h"
#include "kiv/tree/edit/EditorWatch.h"
#include "kiv/tree/element/TreeStrings.h"
#include "kiv/tree/node/TreeNodeShape.h"

namespace kiv {

namespace {

QStringList LinesOf(const TTreeNodeShape& Shape) {
  if (const TTreeStrings* Text = Shape.TextIfAny()) return Text->Lines();
  const QString Simple = Shape.SimpleText();
  return Simple.isEmpty() ? QStringList() : QStringList{Simple};
}

// A shape with a single line keeps it as its simple text.
void SetLines(TTreeNodeShape& Shape, const QStringList& Lines) {
  if (!Shape.TextIfAny() && Lines.size() <= 1)
    Shape.SetSimpleText(Lines.value(0));
  else
    Shape.Text().SetLines(Lines);
}

}  // namespace

void TCustomTree::StartEditing(TTreeNodeShape* AShape) {
  if (!AShape) return;
  StopEditing();
  TTreeNodeShape* Shape = AShape->GetEditShape();
  if (!Shape) return;
  IEditing = true;
  IEditShape = Shape;
  const bool Fresh = !FTextEditor->Memo();
  QPlainTextEdit& Memo = FTextEditor->EnsureMemo();
  if (Fresh) new TTreeEditorWatch(*this, &Memo);
  Memo.hide();
  Memo.setParent(Widget());
  Memo.setPlainText(LinesOf(*Shape).join(u'\n'));
  Memo.selectAll();
  PlaceEditor(View3DOptions().ZoomFloat());
  bool AllowEditing = true;
  if (OnStartEditing) OnStartEditing(Shape, AllowEditing);
  if (!AllowEditing || IEditShape != Shape) {
    if (IEditShape == Shape) {
      IEditShape = nullptr;
      IEditing = false;
      Memo.setParent(nullptr);
    }
    return;
  }
  if (FTextEditor->UseNodeFormat()) {
    QPalette Colors = Memo.palette();
    Colors.setColor(QPalette::Base, QColor::fromRgba(Shape->Color()));
    Memo.setPalette(Colors);
    Memo.setFrameShape(Shape->EffectiveBorder().Visible() ? QFrame::StyledPanel : QFrame::NoFrame);
  }
  if (FTextEditor->UseNodeFont()) Memo.setFont(ToQFont(Shape->EffectiveFont()));
  Memo.show();
  Memo.setFocus(Qt::OtherFocusReason);
}

void TCustomTree::PlaceEditor(double ZoomPercent) {
  QPlainTextEdit* Memo = FTextEditor->Memo();
  if (!IEditShape || !Memo) return;
  const TTreeViewProjection Projection(*this, ZoomPercent);
  const TRectF& CB = ChartBounds();
  const TViewPoint P = Projection.ToScreen({IEditShape->X0() + CB.Left, IEditShape->Y0() + CB.Top});
  Memo->move(Round(P.X), Round(P.Y));
  if (FTextEditor->UseNodeSize()) {
    const double Scale = ZoomPercent * 0.01;
    Memo->resize(std::max(10, Round(IEditShape->Width() * Scale)),
                 std::max(18, Round(IEditShape->Height() * Scale)));
  }
}

void TCustomTree::StopEditing() { EndEditing(true); }

void TCustomTree::CancelEditing() { EndEditing(false); }

void TCustomTree::EndEditing(bool Commit) {
  if (!IEditing || !IEditShape) return;
  // Hiding the editor moves the focus away from it, which commits: the
  // shape is let go of first, so that this runs once.
  TTreeNodeShape* Shape = std::exchange(IEditShape, nullptr);
  if (QPlainTextEdit* Memo = FTextEditor->Memo()) {
    if (Commit) SetLines(*Shape, Memo->toPlainText().split(u'\n'));
    const bool HadFocus = Memo->hasFocus();
    RemoveEditor();
    // Only focus the editor had comes back: an edit ended by a click
    // elsewhere leaves the focus where the click put it.
    if (HadFocus) SetFocus();
  }
  if (OnStopEditing) OnStopEditing(Shape);
  IEditing = false;
}

void TCustomTree::RemoveEditor() {
  if (QPlainTextEdit* Memo = FTextEditor->Memo()) {
    Memo->hide();
    Memo->setParent(nullptr);
  }
}

}  // namespace kiv
