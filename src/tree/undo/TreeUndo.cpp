// Recording a tree's user edits as undo commands.
#include "tree/undo/TreeUndo.h"

#include <algorithm>
#include <utility>

#include "kiv/platform/KivExceptionHandler.h"
#include "kiv/tree/Tree.h"
#include "kiv/tree/node/TreeNodeShape.h"
#include "panel/control/PanelScope.h"
#include "tree/node/SubTreeWalk.h"
#include "tree/undo/UndoCommands.h"

namespace kiv {

// Busy may be empty; EndInput then treats the tree as never busy.
TTreeUndo::TTreeUndo(TCustomTree& Tree, std::function<bool()> Busy) : FTree(Tree), FBusy(std::move(Busy)) {}

TTreeUndo::~TTreeUndo() {
  // The commands of this tree would outlive it on a stack it does not own;
  // on its own stack they go before the part they reach.
  if (FStack && FStack != FOwnStack.get()) FStack->clear();
  FOwnStack.reset();
}

// A pending record, snapshot or shape states, is dropped so that nothing taken for the old stack
// is pushed to the new one.
void TTreeUndo::SetStack(QUndoStack* Stack) {
  FBefore.reset();
  FChanged.clear();
  FChangedIndex.clear();
  FStack = Stack;
}

QUndoStack& TTreeUndo::OwnStack() {
  if (!FOwnStack) FOwnStack = std::make_unique<QUndoStack>();
  // Each call also makes the own stack the current one.
  SetStack(FOwnStack.get());
  return *FOwnStack;
}

void TTreeUndo::EndInput() {
  // Only the outermost scope finishes a record, and only once no multi-event gesture is under way:
  // FInput going from 2 to 1 returns, from 1 to 0 finishes unless Busy says otherwise.
  if (--FInput > 0 || (FBusy && FBusy())) return;
  // A failed record must not unwind through the platform's event loop.
  try {
    Finish();
  } catch (const std::exception& E) {
    FBefore.reset();
    FChanged.clear();
    FChangedIndex.clear();
    HandleApplicationException(E);
  }
}

void TTreeUndo::WillChangeDiagram(const char* Text) {
  // A pending diagram snapshot already covers the whole diagram, so a later call in the same
  // gesture keeps the first call's text.
  if (!Recording() || FBefore) return;
  // Shape changes earlier in the gesture are a command of their own, before
  // this one.
  FinishShapes();
  // Restoring a diagram exchanges every element, so tracked shape commands switch to positions
  // before this snapshot is taken.
  NameShapesByPosition();
  FBefore = TDiagramSnapshot::Of(FTree);
  FText = QString::fromUtf8(Text);
}

void TTreeUndo::WillChangeShape(TTreeNodeShape* Shape, bool WithDescendants, const char* Text) {
  if (!Recording() || FBefore) return;
  if (FChanged.empty()) FText = QString::fromUtf8(Text);
  const auto Add = [this](TTreeNodeShape* S, bool Descendants) {
    // FChangedIndex maps a shape to its entry in FChanged; only the first call for a shape records
    // its state, so a gesture's command starts from the state before its first change.
    const auto [At, New] = FChangedIndex.try_emplace(S, FChanged.size());
    if (New) {
      FChanged.push_back({S, TShapeState::Of(*S), Descendants});
      return true;
    }
    // Returns false when there is nothing new: descendants already included, or this call asks for
    // none.
    if (FChanged[At->second].Descendants || !Descendants) return false;
    FChanged[At->second].Descendants = true;
    return true;
  };
  // Descendants are walked only for a new or newly widened entry; each is added with Descendants
  // set, so a later call for one of them does not walk its sub-tree again.
  if (!Add(Shape, WithDescendants) || !WithDescendants) return;
  ForEachDescendant(Shape, [&Add](TTreeNodeShape* Child, int) { Add(Child, true); });
}

bool TTreeUndo::EditKey(QKeySequence::StandardKey Key) {
  if (!FStack || (Key != QKeySequence::Undo && Key != QKeySequence::Redo)) return false;
  // What the gesture under way did becomes a command first, so undo acts on it rather than on the
  // command before.
  Finish();
  if (Key == QKeySequence::Undo)
    FStack->undo();
  else
    FStack->redo();
  return true;
}

void TTreeUndo::Record(const QString& Text, const std::function<void()>& Edit) {
  if (!FStack) return Edit();
  // The scope makes Recording true while Edit runs and, when Record returns, finishes the command
  // unless an outer scope is still open or a gesture is busy.
  TInput Scope(*this);
  WillChangeDiagram("");
  FText = Text;
  Edit();
}

void TTreeUndo::ShapeLeaving(const TTreeNodeShape* Shape) {
  // A change of it pending in the gesture goes with it.
  if (!Shape) {
    FChanged.clear();
    FChangedIndex.clear();
  } else if (const auto At = FChangedIndex.find(Shape); At != FChangedIndex.end()) {
    // The entry stays with a null shape, so the indices held in FChangedIndex still point right;
    // FinishShapes skips it.
    FChanged[At->second].Shape = nullptr;
    FChangedIndex.erase(At);
  }
  // Only outside input, replaying and the tree's destruction does a leaving shape mean the program
  // changed the diagram, which makes the history unusable.
  if (FStack && !FRestoring && FInput == 0 && !FTree.Destroying() && FStack->count() > 0) FStack->clear();
}

void TTreeUndo::Finish() {
  // Shape changes become their own command, pushed before the diagram's.
  FinishShapes();
  if (!FBefore) return;
  // The pending snapshot is taken out before Of runs, so a throwing Of leaves nothing pending.
  TDiagramSnapshot Before = std::move(*FBefore);
  FBefore.reset();
  TDiagramSnapshot After = TDiagramSnapshot::Of(FTree);
  // Equal snapshots push nothing, e.g. a gesture that put everything back as it was.
  if (!(After == Before) && FStack)
    FStack->push(new TDiagramCommand(*this, FText, std::move(Before), std::move(After)));
}

void TTreeUndo::FinishShapes() {
  std::vector<TShapeCommand::TEntry> Entries;
  for (const TChanged& M : FChanged) {
    if (!M.Shape) continue;
    // Position is -1 because the shape is named by address until NameShapesByPosition switches it.
    if (TShapeState After = TShapeState::Of(*M.Shape); !(After == M.Before))
      Entries.push_back({M.Shape, -1, M.Before, std::move(After)});
  }
  FChanged.clear();
  FChangedIndex.clear();
  if (Entries.empty() || !FStack) return;
  auto* Command = new TShapeCommand(*this, FText, std::move(Entries));
  Track(Command);
  // push calls redo, which the command's first redo ignores because the edit is already done.
  FStack->push(Command);
}

void TTreeUndo::Untrack(TShapeCommand* Command) { std::erase(FByAddress, Command); }

void TTreeUndo::NameShapesByPosition() {
  if (FByAddress.empty()) return;
  std::unordered_map<const TTreeNodeShape*, int> Positions;
  const TTreeShapeList& Shapes = FTree.Shapes();
  Positions.reserve(std::size_t(Shapes.Count()));
  // A shape missing from Shapes gets -1, which TShapeCommand::Apply skips.
  for (int I = 0; I < Shapes.Count(); ++I) Positions.emplace(Shapes[I], I);
  for (TShapeCommand* Command : FByAddress)
    Command->NameByPosition([&Positions](const TTreeNodeShape* S) {
      const auto At = Positions.find(S);
      return At == Positions.end() ? -1 : At->second;
    });
  FByAddress.clear();
}

void TTreeUndo::Replay(const std::function<void()>& Change) {
  // While Change runs, Recording is false and ShapeLeaving keeps the stack, so an undo neither
  // records itself nor clears its own history.
  const TTemporaryValue<bool> Restoring(FRestoring, true);
  Change();
  FTree.Invalidate();
}

void TTreeUndo::RestoreDiagram(const TDiagramSnapshot& Snapshot) {
  NameShapesByPosition();
  Replay([&] { Snapshot.RestoreTo(FTree); });
}

}  // namespace kiv
