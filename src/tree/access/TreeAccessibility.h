#pragma once
// The tree's side of screen-reader support: the accessible items of its
// shapes (made when a reader asks, kept while the shape lives, gone with
// it), the shapes in view as a reader is given them, and the focus,
// selection and expansion events, raised only while accessibility is active.
#include <QAccessible>
#include <QRect>
#include <functional>
#include <unordered_map>
#include <utility>

#include "kiv/panel/control/KivPanelEvents.h"
#include "platform/AccessibilityWatch.h"
#include "tree/access/ShapesInView.h"

class QAccessibleEvent;
class QAccessibleInterface;

namespace kiv {

class TCustomTree;
class TTreeNodeShape;

/// Screen-reader support of one tree.
class TTreeAccessibility : public IKivEventListener {
 public:
  explicit TTreeAccessibility(TCustomTree& Tree);
  ~TTreeAccessibility() override;
  TTreeAccessibility(const TTreeAccessibility&) = delete;
  TTreeAccessibility& operator=(const TTreeAccessibility&) = delete;

  TCustomTree& Tree() const { return FTree; }
  // The accessible item of a shape of the tree, the same one while it lives.
  QAccessibleInterface* Item(TTreeNodeShape* Shape);
  // The shapes the view shows now.
  const TShapesInView& InView();
  // The shape with the keyboard focus: the first selected one while the
  // tree has the focus.
  TTreeNodeShape* FocusedShape() const;
  // A shape's rectangle on screen (global pixels), as the view shows it now.
  QRect ScreenRect(const TTreeNodeShape& Shape) const;
  // The top-most shape in view whose ScreenRect holds a point, or none.
  TTreeNodeShape* ShapeAt(QPoint Point);

  // A shape leaves the tree: its item goes.
  void Forget(const TTreeNodeShape* Shape);
  void ForgetAll();
  // A shape was selected or deselected.
  void SelectionChanged(TTreeNodeShape* Shape, bool Selected);
  // A shape was expanded or collapsed.
  void ExpansionChanged(TTreeNodeShape* Shape);

  // Whether a screen reader listens (as Qt's accessibility last said).
  bool Active() const { return FWatch.Active(); }
  // Hands an event on to Qt's accessibility, or to the sink when one is set.
  void Raise(QAccessibleEvent& Event) const;
  // Events go to Sink instead: for a program that follows them itself, or a
  // test (Qt hands events on only to a platform's screen-reader bridge).
  void SetEventSink(std::function<void(QAccessibleEvent&)> Sink) { FSink = std::move(Sink); }

  // Edits of the diagram make the shapes in view stale.
  void ReceiveEvent(TKivEvent& Event) override;

 private:
  // What the shapes in view were collected for.
  struct TViewKey {
    double Zoom = 0, HorizOffset = 0, VertOffset = 0;
    float Width = -1, Height = -1;
    friend bool operator==(const TViewKey&, const TViewKey&) = default;
  };
  TViewKey CurrentKey() const;
  void RaiseOn(TTreeNodeShape* Shape, QAccessible::Event Type);

  TCustomTree& FTree;
  TAccessibilityWatch FWatch;
  std::function<void(QAccessibleEvent&)> FSink;
  std::unordered_map<const TTreeNodeShape*, QAccessible::Id> FItems;
  TShapesInView FInView;
  TViewKey FInViewKey;
  bool FInViewStale = true;
  bool FListening = false;
  // The shape the last focus event named (compared, never read through).
  const TTreeNodeShape* FFocusRaised = nullptr;
};

}  // namespace kiv
