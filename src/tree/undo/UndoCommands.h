#pragma once
// The commands a tree puts on its undo stack: a change of the whole diagram,
// kept as a snapshot of its elements before and after, and a change of some
// shapes (moved, resized, expanded or collapsed, checked), kept as their
// state before and after, so that its undo costs what the change did,
// whatever the size of the diagram.
#include <QUndoCommand>
#include <vector>

#include "tree/undo/DiagramSnapshot.h"
#include "tree/undo/ShapeState.h"

namespace kiv {

class TTreeNodeShape;
class TTreeUndo;

/// The diagram's elements, exchanged as a whole.
class TDiagramCommand : public QUndoCommand {
 public:
  TDiagramCommand(TTreeUndo& Undo, const QString& Text, TDiagramSnapshot Before, TDiagramSnapshot After);
  void undo() override;
  void redo() override;

 private:
  TTreeUndo& FUndo;
  TDiagramSnapshot FBefore;
  TDiagramSnapshot FAfter;
  // The first redo is the push: the edit is already done.
  bool FPushed = false;
};

/// Shapes moved, resized, expanded or collapsed, checked.
class TShapeCommand : public QUndoCommand {
 public:
  struct TEntry {
    // The shape, until the diagram's elements are exchanged; its position
    // in Shapes from then on.
    TTreeNodeShape* Shape;
    int Position;
    TShapeState Before;
    TShapeState After;
  };

  TShapeCommand(TTreeUndo& Undo, const QString& Text, std::vector<TEntry> Entries);
  ~TShapeCommand() override;
  TShapeCommand(const TShapeCommand&) = delete;
  TShapeCommand& operator=(const TShapeCommand&) = delete;
  void undo() override;
  void redo() override;

  // The shapes are named by their positions in Shapes, found through
  // Positions (shape to position).
  template <class F>
  void NameByPosition(F Positions) {
    for (TEntry& E : FEntries) {
      E.Position = Positions(E.Shape);
      E.Shape = nullptr;
    }
  }
  const std::vector<TEntry>& Entries() const { return FEntries; }

 private:
  void Apply(bool Forward);

  TTreeUndo& FUndo;
  std::vector<TEntry> FEntries;
  bool FPushed = false;
};

}  // namespace kiv
