// Undoing and redoing the tree's commands. Qt calls them from its event
// loop (a button, a menu, a key): a failure goes to the application's
// exception handler instead of unwinding through it.
#include "tree/undo/UndoCommands.h"

#include <utility>

#include "kiv/platform/KivExceptionHandler.h"
#include "kiv/tree/Tree.h"
#include "kiv/tree/node/TreeNodeShape.h"
#include "tree/undo/TreeUndo.h"

namespace kiv {

namespace {

template <class F>
void Reporting(F&& Operation) noexcept {
  try {
    Operation();
  } catch (const std::exception& E) {
    HandleApplicationException(E);
  }
}

}  // namespace

TDiagramCommand::TDiagramCommand(TTreeUndo& Undo, const QString& Text, TDiagramSnapshot Before,
                                 TDiagramSnapshot After)
    : QUndoCommand(Text), FUndo(Undo), FBefore(std::move(Before)), FAfter(std::move(After)) {}

void TDiagramCommand::undo() {
  Reporting([this] { FUndo.RestoreDiagram(FBefore); });
}

void TDiagramCommand::redo() {
  if (std::exchange(FPushed, true)) Reporting([this] { FUndo.RestoreDiagram(FAfter); });
}

TShapeCommand::TShapeCommand(TTreeUndo& Undo, const QString& Text, std::vector<TEntry> Entries)
    : QUndoCommand(Text), FUndo(Undo), FEntries(std::move(Entries)) {}

TShapeCommand::~TShapeCommand() { FUndo.Untrack(this); }

void TShapeCommand::undo() {
  Reporting([this] { Apply(false); });
}

void TShapeCommand::redo() {
  if (std::exchange(FPushed, true)) Reporting([this] { Apply(true); });
}

void TShapeCommand::Apply(bool Forward) {
  FUndo.Replay([this, Forward] {
    const TTreeShapeList& Shapes = FUndo.Tree().Shapes();
    for (const TEntry& E : FEntries) {
      TTreeNodeShape* Shape = E.Shape;
      if (!Shape && E.Position >= 0 && E.Position < Shapes.Count()) Shape = Shapes[E.Position];
      if (Shape) (Forward ? E.After : E.Before).ApplyTo(*Shape);
    }
  });
}

}  // namespace kiv
