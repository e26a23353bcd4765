#pragma once
// TTreeSignals: the Qt face of a tree's events. Tree->Signals() makes it on
// first call; the tree owns it. Each event's On… slot runs first, then its
// signal, whose slots run in the order they were connected.
#include <QMetaMethod>
#include <QPoint>
#include <QRectF>
#include <QString>
#include <Qt>

#include "kiv/panel/control/KivPanelSignals.h"
#include "kiv/tree/base/TreeTypes.h"

namespace kiv {

/// Qt signals for a tree's events, any number of slots each (beside the
/// scroll and zoom signals every panel has).
///
/// Events that ask a permission or let a handler change a value (OnChanging,
/// OnAddingConnection, OnDeletingShapes, OnExpandingCollapsing,
/// OnStartEditing, OnShowHint, OnSortCompare) stay On… slots: one answer is
/// needed, and a signal has none. Where the change then happens, a signal
/// tells of it after the decision: expandedCollapsed, shapesDeleted,
/// connectionAdded, shapeMoved and shapeResized (with the deltas the
/// OnMovingShape and OnResizingShape handlers left).
///
/// Mouse positions are the control's pixels, as the On… slots get them.
class TTreeSignals : public TKivPanelSignals {
  Q_OBJECT

 public:
  using TKivPanelSignals::TKivPanelSignals;

  // Whether a slot is connected to Signal (a member of this class), for
  // events whose work is done only when someone listens.
  template <class Signal>
  bool IsConnected(Signal S) const {
    return isSignalConnected(QMetaMethod::fromSignal(S));
  }

 Q_SIGNALS:
  void beforeDraw();
  void afterDraw();
  void shapeClicked(kiv::TTreeNodeShape* Shape, Qt::MouseButton Button, Qt::KeyboardModifiers Modifiers,
                    QPoint Position);
  void shapeDoubleClicked(kiv::TTreeNodeShape* Shape, Qt::MouseButton Button, Qt::KeyboardModifiers Modifiers,
                          QPoint Position);
  void connectionClicked(kiv::TTreeConnection* Connection, Qt::MouseButton Button,
                         Qt::KeyboardModifiers Modifiers, QPoint Position);
  void connectionDoubleClicked(kiv::TTreeConnection* Connection, Qt::MouseButton Button,
                               Qt::KeyboardModifiers Modifiers, QPoint Position);
  void backgroundClicked(Qt::MouseButton Button, Qt::KeyboardModifiers Modifiers, QPoint Position);
  void mouseEnteredShape(kiv::TTreeNodeShape* Shape, Qt::KeyboardModifiers Modifiers, QPoint Position);
  void mouseLeftShape(kiv::TTreeNodeShape* Shape, Qt::KeyboardModifiers Modifiers, QPoint Position);
  void shapeSelected(kiv::TTreeNodeShape* Shape);
  void shapeUnselected(kiv::TTreeNodeShape* Shape);
  void connectionSelected(kiv::TTreeConnection* Connection);
  void connectionUnselected(kiv::TTreeConnection* Connection);
  void shapeChecked(kiv::TTreeNodeShape* Shape);
  void expandedCollapsed(kiv::TTreeNodeShape* Shape, bool Expanded);
  // The shape moved by Delta (diagram pixels), its children with it or not.
  void shapeMoved(kiv::TTreeNodeShape* Shape, QPoint Delta);
  // The shape's Corner moved by Delta.
  void shapeResized(kiv::TTreeNodeShape* Shape, kiv::TTreeShapeHandle Corner, QPoint Delta);
  // An in-place edit of the shape's text ended, committed or cancelled.
  void editingStopped(kiv::TTreeNodeShape* Shape);
  void shapeAdded(kiv::TTreeNodeShape* Shape);
  void connectionAdded(kiv::TTreeConnection* Connection);
  void polygonAdded(kiv::TPolygonShape* Polygon);
  void shapesDeleted();
  // Dragged was dropped on Parent (null: made a root).
  void shapeDropped(kiv::TTreeNodeShape* Dragged, kiv::TTreeNodeShape* Parent);
  // A zoom rectangle was dragged over Area (diagram coordinates).
  void areaZoomed(QRectF Area);
  // An edit the user asked for could not be made; Message says why.
  void errorOccurred(const QString& Message);
};

}  // namespace kiv
