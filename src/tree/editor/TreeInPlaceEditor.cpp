// Editing a shape's text in place: the editor control over the shape,
// following it as the view scrolls and zooms, committed or cancelled by the
// tree or by the keys and focus of the editor control itself.
#include "tree/editor/TreeInPlaceEditor.h"

#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <algorithm>
#include <utility>

#include "canvas/qt/CanvasText.h"
#include "kiv/canvas/attributes/KivFont.h"
#include "kiv/canvas/contract/View3DOptions.h"
#include "kiv/panel/control/KivPanelExtended.h"
#include "kiv/platform/KivControl.h"
#include "kiv/platform/KivKeys.h"
#include "kiv/platform/KivMath.h"
#include "kiv/platform/KivQtInput.h"
#include "kiv/tree/base/TreeEventTypes.h"
#include "kiv/tree/base/TreeHost.h"
#include "kiv/tree/element/TreeStrings.h"
#include "kiv/tree/format/TreeTextEditor.h"
#include "kiv/tree/node/TreeNodeShape.h"
#include "platform/KivControlWidget.h"
#include "tree/base/TreeSignalsOf.h"
#include "tree/base/ViewProjection.h"
#include "tree/editor/KeyShortCut.h"
#include "tree/undo/TreeUndo.h"
#include "tree/undo/UndoTexts.h"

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

// Watches the editor control's keys and focus: Escape cancels the edit, the
// editor shortcut commits it, and losing the focus commits it. Control is
// the tree, whose exception boundary the reactions run in.
class TTreeEditorWatch : public QObject {
 public:
  TTreeEditorWatch(TTreeInPlaceEditor& Editor, TKivControl& Control, QObject* Memo)
      : QObject(Memo), FEditor(Editor), FControl(Control) {
    Memo->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override {
    if (!FEditor.Editing()) return QObject::eventFilter(Watched, Event);
    bool Used = false;
    if (Event->type() == QEvent::KeyPress) {
      const auto* Key = static_cast<QKeyEvent*>(Event);
      const std::uint16_t Code = VirtualKeyOf(Key->key());
      const TShiftState Shift = ShiftStateOf(Key->modifiers(), QGuiApplication::mouseButtons());
      if (Code == vkEscape) {
        FControl.Forward([this] { FEditor.CancelEditing(); });
        Used = true;
      } else if (Code != 0 && ShortCutOf(Code, Shift) == FEditor.Options().ShortCut()) {
        FControl.Forward([this] { FEditor.StopEditing(); });
        Used = true;
      }
    } else if (Event->type() == QEvent::FocusOut) {
      // A window switch or the editor's own context menu is not leaving it.
      const Qt::FocusReason Reason = static_cast<QFocusEvent*>(Event)->reason();
      if (Reason != Qt::ActiveWindowFocusReason && Reason != Qt::PopupFocusReason)
        FControl.Forward([this] { FEditor.StopEditing(); });
    }
    return Used || QObject::eventFilter(Watched, Event);
  }

 private:
  TTreeInPlaceEditor& FEditor;
  TKivControl& FControl;
};

}  // namespace

TTreeInPlaceEditor::TTreeInPlaceEditor(ITreeHost& Host, TTreeTextEditor& Options, TTreeUndo& Undo)
    : FHost(Host), FOptions(Options), FUndo(Undo) {}

TTreeInPlaceEditor::~TTreeInPlaceEditor() { delete IWatch.data(); }

void TTreeInPlaceEditor::StartEditing(TTreeNodeShape* AShape) {
  if (!AShape) return;
  StopEditing();
  TTreeNodeShape* Shape = AShape->GetEditShape();
  if (!Shape) return;
  IEditing = true;
  IEditShape = Shape;
  TCustomKivPanelExtended& Panel = FHost.Panel();
  QPlainTextEdit& Memo = FOptions.EnsureMemo();
  if (!IWatch) IWatch = new TTreeEditorWatch(*this, Panel, &Memo);
  Memo.hide();
  Memo.setParent(Panel.Widget());
  Memo.setPlainText(LinesOf(*Shape).join(u'\n'));
  Memo.selectAll();
  PlaceEditor(Panel.View3DOptions().ZoomFloat());
  bool AllowEditing = true;
  if (const TStartEditingEvent& OnStartEditing = FHost.Events().OnStartEditing)
    OnStartEditing(Shape, AllowEditing);
  if (!AllowEditing || IEditShape != Shape) {
    if (IEditShape == Shape) {
      IEditShape = nullptr;
      IEditing = false;
      Memo.setParent(nullptr);
    }
    return;
  }
  if (FOptions.UseNodeFormat()) {
    QPalette Colors = Memo.palette();
    Colors.setColor(QPalette::Base, QColor::fromRgba(Shape->Color()));
    Memo.setPalette(Colors);
    Memo.setFrameShape(Shape->EffectiveBorder().Visible() ? QFrame::StyledPanel : QFrame::NoFrame);
  }
  if (FOptions.UseNodeFont()) Memo.setFont(ToQFont(Shape->EffectiveFont()));
  Memo.show();
  Memo.setFocus(Qt::OtherFocusReason);
}

void TTreeInPlaceEditor::PlaceEditor(double ZoomPercent) {
  QPlainTextEdit* Memo = FOptions.Memo();
  if (!IEditShape || !Memo) return;
  const TTreeViewProjection Projection(FHost.Panel(), ZoomPercent);
  const TRectF& CB = FHost.Panel().ChartBounds();
  // On the pixel where the shape's corner is drawn.
  const TViewPoint P = Projection.ToScreenRounded({IEditShape->X0() + CB.Left, IEditShape->Y0() + CB.Top});
  Memo->move(Round(P.X), Round(P.Y));
  if (FOptions.UseNodeSize()) {
    const double Scale = ZoomPercent * 0.01;
    Memo->resize(std::max(10, Round(IEditShape->Width() * Scale)),
                 std::max(18, Round(IEditShape->Height() * Scale)));
  }
}

void TTreeInPlaceEditor::Forget(const TTreeNodeShape* AShape) {
  if (IEditShape != AShape) return;
  IEditShape = nullptr;
  IEditing = false;
  RemoveEditor();
}

void TTreeInPlaceEditor::EndEditing(bool Commit) {
  if (!IEditing || !IEditShape) return;
  // Hiding the editor moves the focus away from it, which commits: the
  // shape is let go of first, so that this runs once.
  TTreeNodeShape* Shape = std::exchange(IEditShape, nullptr);
  if (QPlainTextEdit* Memo = FOptions.Memo()) {
    if (Commit) {
      // The commit is the user's edit, however it was reached.
      const TTreeUndo::TInput Edit(FUndo);
      FUndo.WillChangeDiagram(UndoText::EditText);
      SetLines(*Shape, Memo->toPlainText().split(u'\n'));
    }
    const bool HadFocus = Memo->hasFocus();
    RemoveEditor();
    // Only focus the editor had comes back: an edit ended by a click
    // elsewhere leaves the focus where the click put it.
    if (HadFocus) FHost.Panel().SetFocus();
  }
  if (const TTreeShapeNotifyEvent& OnStopEditing = FHost.Events().OnStopEditing) OnStopEditing(Shape);
  if (TTreeSignals* Signals = SignalsOf(FHost)) emit Signals->editingStopped(Shape);
  IEditing = false;
}

void TTreeInPlaceEditor::RemoveEditor() {
  if (QPlainTextEdit* Memo = FOptions.Memo()) {
    Memo->hide();
    Memo->setParent(nullptr);
  }
}

}  // namespace kiv
