// Screen-reader support of a tree: its items kept by shape, the shapes in
// view collected again only after the view or the diagram changed, and the
// events a reader follows the focus and the selection by.
#include "tree/access/TreeAccessibility.h"

#include <QWidget>
#include <algorithm>
#include <cmath>

#include "kiv/canvas/contract/View3DOptions.h"
#include "kiv/tree/Tree.h"
#include "kiv/tree/node/TreeNodeShape.h"
#include "kiv/tree/paint/TreeChangeEvents.h"
#include "tree/access/TreeItemAccessible.h"
#include "tree/access/TreeWidgetAccessible.h"
#include "tree/base/ViewProjection.h"

namespace kiv {

namespace {

// A reader is given at most this many shapes of a view (a whole large
// diagram zoomed out shows more than anyone could listen to).
constexpr std::size_t MaxShapesInView = 10000;

}  // namespace

TTreeAccessibility::TTreeAccessibility(TCustomTree& Tree) : FTree(Tree) { InstallTreeAccessibleFactory(); }

TTreeAccessibility::~TTreeAccessibility() {
  ForgetAll();
  if (FListening) FTree.RemoveListener(this);
}

QAccessibleInterface* TTreeAccessibility::Item(TTreeNodeShape* Shape) {
  if (const auto Found = FItems.find(Shape); Found != FItems.end())
    return QAccessible::accessibleInterface(Found->second);
  auto* Made = new TTreeItemAccessible(*this, *Shape);
  FItems.emplace(Shape, QAccessible::registerAccessibleInterface(Made));
  return Made;
}

TTreeAccessibility::TViewKey TTreeAccessibility::CurrentKey() const {
  const TView3DOptions& View = FTree.View3DOptions();
  return {View.ZoomFloat(), View.HorizOffsetFloat(), View.VertOffsetFloat(), FTree.Width(), FTree.Height()};
}

const TShapesInView& TTreeAccessibility::InView() {
  if (!FListening) {
    FTree.AddListener(this);
    FListening = true;
  }
  const TViewKey Key = CurrentKey();
  if (FInViewStale || !(Key == FInViewKey)) {
    const TTreeViewProjection Projection(FTree);
    const TViewPoint A = Projection.ToDiagram({0, 0});
    const TViewPoint B = Projection.ToDiagram({Key.Width, Key.Height});
    const TRectF Area{float(std::min(A.X, B.X)), float(std::min(A.Y, B.Y)), float(std::max(A.X, B.X)),
                      float(std::max(A.Y, B.Y))};
    FInView.Collect(FTree.PaintIndex(), Area, MaxShapesInView);
    // Collecting lays out what changed, which this listener hears of too.
    FInViewStale = false;
    FInViewKey = Key;
  }
  return FInView;
}

TTreeNodeShape* TTreeAccessibility::FocusedShape() const {
  return FTree.IsFocused() ? FTree.Selected().First() : nullptr;
}

QRect TTreeAccessibility::ScreenRect(const TTreeNodeShape& Shape) const {
  const TTreeViewProjection Projection(FTree);
  const TRectF R = Shape.Bounds();
  const TViewPoint A = Projection.ToScreen({R.Left, R.Top});
  const TViewPoint B = Projection.ToScreen({R.Right, R.Bottom});
  const QRect Local(QPoint(int(std::floor(std::min(A.X, B.X))), int(std::floor(std::min(A.Y, B.Y)))),
                    QPoint(int(std::ceil(std::max(A.X, B.X))) - 1, int(std::ceil(std::max(A.Y, B.Y))) - 1));
  const QWidget* Widget = FTree.Widget();
  return Widget ? Local.translated(Widget->mapToGlobal(QPoint(0, 0))) : Local;
}

TTreeNodeShape* TTreeAccessibility::ShapeAt(QPoint Point) {
  // Where the items say they are, so that a reader's hit test and the
  // rectangles it was given agree.
  const TShapesInView& Shapes = InView();
  TTreeNodeShape* Best = nullptr;
  for (int I = 0; I < Shapes.Count(); ++I) {
    TTreeNodeShape* Shape = Shapes.Shape(I);
    if ((!Best || Shape->PaintState().ListOrder > Best->PaintState().ListOrder) &&
        ScreenRect(*Shape).contains(Point))
      Best = Shape;
  }
  return Best;
}

void TTreeAccessibility::Forget(const TTreeNodeShape* Shape) {
  if (FFocusRaised == Shape) FFocusRaised = nullptr;
  if (FInView.IndexOf(Shape) >= 0) {
    FInView.Clear();
    FInViewStale = true;
  }
  if (const auto Found = FItems.find(Shape); Found != FItems.end()) {
    QAccessible::deleteAccessibleInterface(Found->second);
    FItems.erase(Found);
  }
}

void TTreeAccessibility::ForgetAll() {
  FFocusRaised = nullptr;
  FInView.Clear();
  FInViewStale = true;
  for (const auto& [Shape, Id] : FItems) QAccessible::deleteAccessibleInterface(Id);
  FItems.clear();
}

void TTreeAccessibility::Raise(QAccessibleEvent& Event) const {
  if (FSink)
    FSink(Event);
  else
    QAccessible::updateAccessibility(&Event);
}

void TTreeAccessibility::RaiseOn(TTreeNodeShape* Shape, QAccessible::Event Type) {
  QAccessibleEvent Event(Item(Shape), Type);
  Raise(Event);
}

void TTreeAccessibility::SelectionChanged(TTreeNodeShape* Shape, bool Selected) {
  if (!Active()) return;
  RaiseOn(Shape, Selected ? QAccessible::SelectionAdd : QAccessible::SelectionRemove);
  TTreeNodeShape* Focused = FocusedShape();
  if (Focused && Focused != FFocusRaised) RaiseOn(Focused, QAccessible::Focus);
  FFocusRaised = Focused;
}

void TTreeAccessibility::ExpansionChanged(TTreeNodeShape* Shape) {
  if (!Active()) return;
  QAccessible::State Changed;
  Changed.expanded = true;
  Changed.collapsed = true;
  QAccessibleStateChangeEvent Event(Item(Shape), Changed);
  Raise(Event);
}

void TTreeAccessibility::ReceiveEvent(TKivEvent& Event) {
  if (dynamic_cast<TTreeEditedEvent*>(&Event) || dynamic_cast<TTreeLaidOutEvent*>(&Event))
    FInViewStale = true;
}

}  // namespace kiv
