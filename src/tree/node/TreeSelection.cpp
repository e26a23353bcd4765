/*
 * Keeps the tree's selected shapes together with how a selection is drawn (pens, colours, handles,
 * scrolling), whose streamed properties are described by StaticClassInfo. Add, Remove and
 * DeselectFrom keep the tree in step: they tell the host, fire the tree's events and Qt signals,
 * and request a repaint. DeselectFrom takes shapes out of the list before notifying them. ILeaving
 * is a stack of the batches still being notified, so Remove, Drop and DropIf called from a handler
 * cancel the pending notice of a shape that is going away. Drop and Append change the list
 * silently. Text and Data act on the first selected shape.
 */
#include "kiv/tree/node/TreeSelection.h"

#include "kiv/component/ClassBuilder.h"
#include "kiv/panel/control/KivPanelExtended.h"
#include "kiv/tree/base/TreeEventTypes.h"
#include "kiv/tree/base/TreeHost.h"
#include "kiv/tree/element/TreeStrings.h"
#include "kiv/tree/node/TreeLists.h"
#include "kiv/tree/node/TreeNodeShape.h"
#include "panel/base/StreamedEnumNames.h"
#include "panel/control/PanelScope.h"
#include "platform/KivLimits.h"
#include "tree/base/TreeSignalsOf.h"

namespace kiv {

// ---- pens ----

TTreeSelectedPen::TTreeSelectedPen(TNotifyEvent OnChangeEvent) {
  SetDefaultColor(0xFFFFFF00);
  SetStyle(psDot);
  SetSmallDots(true);
  SetOnChange(std::move(OnChangeEvent));
}

// These stored rules mirror the constructor: SmallDots is written only when off, Style only when
// not psDot. Changing a constructor default needs a matching change here.
const TClassInfo& TTreeSelectedPen::StaticClassInfo() {
  using P = TTreeSelectedPen;
  static const TClassInfo Info =
      TClassBuilder<P>("TTreeSelectedPen", &TKivPen::StaticClassInfo())
          .Boolean("SmallDots", &P::SmallDots, &P::SetSmallDots, [](const P& X) { return !X.SmallDots(); })
          .Enum<TPenStyle>("Style", &P::Style, &P::SetStyle, [](const P& X) { return X.Style() != psDot; })
          .Build();
  return Info;
}

// Hidden unless changed. It serves as the unfocused border and the handle pen.
TTreeHiddenPen::TTreeHiddenPen(TNotifyEvent OnChangeEvent) : TKivPen(std::move(OnChangeEvent)) {
  SetDefaultVisible(false);
}

const TClassInfo& TTreeHiddenPen::StaticClassInfo() {
  static const TClassInfo Info{"TTreeHiddenPen", &TKivPen::StaticClassInfo(), {}, {}};
  return Info;
}

// ---- TSelectedShapeList ----

TSelectedShapeList::TSelectedShapeList(ITreeHost* ATree) : IList(ATree), ITree(ATree) {
  // All three pens repaint the panel's canvas when they change. The lambda keeps ATree, so the
  // tree must outlive this list.
  const auto Repaint = [ATree](TPersistent* Sender) { ATree->Panel().CanvasChanged(Sender); };
  FBorder = std::make_unique<TTreeSelectedPen>(Repaint);
  FBorderUnFocused = std::make_unique<TTreeHiddenPen>(Repaint);
  FHandlePen = std::make_unique<TTreeHiddenPen>(Repaint);
}

TSelectedShapeList::~TSelectedShapeList() = default;

const TClassInfo& TSelectedShapeList::StaticClassInfo() {
  using S = TSelectedShapeList;
  // Each predicate is true when the value differs from its default, so only changed values are
  // streamed. FullRedraw and ScrollToCenter are written only when on, ScrollToView only when off.
  // HandleSize is limited to 0..MaxPartSize.
  static const TClassInfo Info =
      TClassBuilder<S>("TSelectedShapeList", &TPersistent::StaticClassInfo())
          .Object(
              "Border", [](const S& X) -> const TKivPen* { return X.FBorder.get(); },
              [](S& X) -> TKivPen& { return X.Border(); })
          .Object(
              "BorderUnFocused", [](const S& X) -> const TKivPen* { return X.FBorderUnFocused.get(); },
              [](S& X) -> TKivPen& { return X.BorderUnFocused(); })
          .Color("Color", &S::Color, &S::SetColor, [](const S& X) { return X.Color() != 0xFF0000FF; })
          .Color("ColorUnFocused", &S::ColorUnFocused, &S::SetColorUnFocused,
                 [](const S& X) { return X.ColorUnFocused() != 0xFFA9A9A9; })
          .Boolean("FullRedraw", &S::FullRedraw, &S::SetFullRedraw, [](const S& X) { return X.FullRedraw(); })
          .Color("HandleColor", &S::HandleColor, &S::SetHandleColor,
                 [](const S& X) { return X.HandleColor() != 0xFF000000; })
          .Integer(
              "HandleSize", &S::HandleSize, &S::SetHandleSize, [](const S& X) { return X.HandleSize() != 3; },
              0, MaxPartSize)
          .Object(
              "HandlePen", [](const S& X) -> const TKivPen* { return X.FHandlePen.get(); },
              [](S& X) -> TKivPen& { return X.HandlePen(); })
          .Boolean("ScrollToView", &S::ScrollToView, &S::SetScrollToView,
                   [](const S& X) { return !X.ScrollToView(); })
          .Boolean("ScrollToCenter", &S::ScrollToCenter, &S::SetScrollToCenter,
                   [](const S& X) { return X.ScrollToCenter(); })
          .Set<TShiftStateItem>("ShiftState", &S::ShiftState, &S::SetShiftState,
                                [](const S& X) { return X.ShiftState() != TShiftState{ssShift}; })
          .Color("TextColor", &S::TextColor, &S::SetTextColor,
                 [](const S& X) { return X.TextColor() != 0xFFFFFFFF; })
          .Build();
  return Info;
}

// The selected connection is cleared and editing stopped before the shape joins. The host hears of
// the change before any scrolling, and hidden shapes never scroll. The event fires before the
// signal.
void TSelectedShapeList::Add(TTreeNodeShape* AShape) {
  ITree->Connections().SetSelected(nullptr);
  ITree->StopEditing();
  IList.Add(AShape);
  ITree->SelectionChanged(AShape, true);
  if (AShape->Visible()) {
    if (FScrollToCenter) ITree->CenterInView(AShape, true);
    if (FScrollToView) ITree->ScrollSelectedIntoView();
  }
  if (ITree->Events().OnSelectShape) ITree->Events().OnSelectShape(AShape);
  if (TTreeSignals* Signals = SignalsOf(*ITree)) emit Signals->shapeSelected(AShape);
  // This canvas draws only inside a paint, so handles too come with a repaint.
  ITree->Panel().Invalidate();
}

// ForgetLeaving comes first, so a shape removed from inside a DeselectFrom handler is not notified
// a second time.
void TSelectedShapeList::Remove(TTreeNodeShape* AShape) {
  ForgetLeaving(AShape);
  IList.Remove(AShape);
  Unselected(AShape);
  ITree->Panel().Invalidate();
}

// Only notifies. It changes neither the list nor the screen.
void TSelectedShapeList::Unselected(TTreeNodeShape* AShape) {
  ITree->SelectionChanged(AShape, false);
  if (ITree->Events().OnUnSelectShape) ITree->Events().OnUnSelectShape(AShape);
  if (TTreeSignals* Signals = SignalsOf(*ITree)) emit Signals->shapeUnselected(AShape);
}

// While the tree is clearing, shapes are dropped without notices. Otherwise each gets its deselect
// notice. The selected connection is cleared in both cases.
void TSelectedShapeList::Clear() {
  if (ITree->Clearing())
    IList.Clear();
  else
    DeselectFrom(0);
  ITree->Connections().SetSelected(nullptr);
}

// With five selected and Start 2, shapes 2..4 are copied out, the list is cut to two, and then
// each is marked and notified. If a handler selects more, Count exceeds Start again and the loop
// runs another batch. Slots are taken with exchange so that ForgetLeaving or DropIf from inside a
// handler can null a pending one. The scope guard pops the batch even if a handler throws. There
// is one repaint at the end, and none when nothing was past Start.
void TSelectedShapeList::DeselectFrom(int Start) {
  if (Count() <= Start) return;
  // Handlers may select again; those shapes leave too.
  while (Count() > Start) {
    std::vector<TTreeNodeShape*> Leaving;
    Leaving.reserve(std::size_t(Count() - Start));
    for (int I = Start; I < Count(); ++I) Leaving.push_back(GetShape(I));
    IList.SetCount(Start);
    ILeaving.push_back(&Leaving);
    TScopeExit Done([this] { ILeaving.pop_back(); });
    for (TTreeNodeShape*& Slot : Leaving) {
      TTreeNodeShape* Shape = std::exchange(Slot, nullptr);
      if (!Shape) continue;
      Shape->MarkDeselected();
      Unselected(Shape);
    }
  }
  ITree->Panel().Invalidate();
}

// Nested batches each sit on ILeaving, and all of them are searched.
void TSelectedShapeList::ForgetLeaving(const TTreeNodeShape* AShape) {
  for (std::vector<TTreeNodeShape*>* Leaving : ILeaving)
    for (TTreeNodeShape*& Slot : *Leaving)
      if (Slot == AShape) Slot = nullptr;
}

// Takes a shape out with no notice or repaint.
void TSelectedShapeList::Drop(TTreeNodeShape* AShape) {
  ForgetLeaving(AShape);
  IList.Remove(AShape);
}

// Going sees each shape as a const void* and is applied both to pending notices and to the list.
void TSelectedShapeList::DropIf(const std::function<bool(const void*)>& Going) {
  for (std::vector<TTreeNodeShape*>* Leaving : ILeaving)
    for (TTreeNodeShape*& Slot : *Leaving)
      if (Slot && Going(Slot)) Slot = nullptr;
  IList.RemoveIf(Going);
}

// Adds without any notification, scrolling or repaint.
void TSelectedShapeList::Append(TTreeNodeShape* AShape) { IList.Add(AShape); }

// Goes through each shape's own SetSelected, over every shape of the tree, hidden ones included.
void TSelectedShapeList::SelectAll() {
  const TTreeShapeList& All = ITree->Shapes();
  for (int I = 0; I < All.Count(); ++I) All[I]->SetSelected(true);
}

void TSelectedShapeList::ToggleCheck() {
  for (int I = 0; I < Count(); ++I) GetShape(I)->ToggleCheck();
}

QString TSelectedShapeList::Text() const { return First() ? First()->SimpleText() : QString(); }

// Does nothing when nothing is selected. With a strings object, all its lines are replaced by
// Value as a single line.
void TSelectedShapeList::SetText(const QString& Value) {
  TTreeNodeShape* Shape = First();
  if (!Shape) return;
  if (Shape->TextIfAny())
    Shape->Text().SetLines({Value});
  else
    Shape->SetSimpleText(Value);
}

void* TSelectedShapeList::Data() const { return First() ? First()->Data() : nullptr; }

void TSelectedShapeList::SetData(void* Value) {
  if (TTreeNodeShape* Shape = First()) Shape->SetData(Value);
}

// Repaints only when something is selected.
void TSelectedShapeList::FormatChanged() {
  if (Count() > 0) ITree->Panel().Invalidate();
}

void TSelectedShapeList::SetBorder(const TKivPen& Value) {
  FBorder->Assign(Value);
  FormatChanged();
}

void TSelectedShapeList::SetBorderUnFocused(const TKivPen& Value) {
  FBorderUnFocused->Assign(Value);
  FormatChanged();
}

void TSelectedShapeList::SetColor(TAlphaColor Value) {
  if (Value == FColor) return;
  FColor = Value;
  FormatChanged();
}

void TSelectedShapeList::SetColorUnFocused(TAlphaColor Value) {
  if (Value == FColorUnFocused) return;
  FColorUnFocused = Value;
  FormatChanged();
}

void TSelectedShapeList::SetTextColor(TAlphaColor Value) {
  if (Value == FTextColor) return;
  FTextColor = Value;
  FormatChanged();
}

// Unlike the colour setters above, the handle setters neither compare nor repaint.
void TSelectedShapeList::SetHandleColor(TAlphaColor Value) { FHandleColor = Value; }

void TSelectedShapeList::SetHandleSize(int Value) { FHandleSize = Value; }

void TSelectedShapeList::SetHandlePen(const TKivPen& Value) { FHandlePen->Assign(Value); }

// Copies the drawing format only, never the selected shapes. Any other source goes to the base
// Assign.
void TSelectedShapeList::Assign(const TPersistent& Source) {
  const auto* Other = dynamic_cast<const TSelectedShapeList*>(&Source);
  if (!Other) {
    TPersistent::Assign(Source);
    return;
  }
  FBorder->Assign(*Other->FBorder);
  FBorderUnFocused->Assign(*Other->FBorderUnFocused);
  FColor = Other->FColor;
  FColorUnFocused = Other->FColorUnFocused;
  FFullRedraw = Other->FFullRedraw;
  FTextColor = Other->FTextColor;
  FScrollToView = Other->FScrollToView;
  FScrollToCenter = Other->FScrollToCenter;
  FShiftState = Other->FShiftState;
  FHandlePen->Assign(*Other->FHandlePen);
  FHandleColor = Other->FHandleColor;
  FHandleSize = Other->FHandleSize;
}

}  // namespace kiv
