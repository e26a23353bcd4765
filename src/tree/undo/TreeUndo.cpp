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

TTreeUndo::TTreeUndo(TCustomTree& Tree, std::function<bool()> Busy) : FTree(Tree), FBusy(std::move(Busy)) {}

TTreeUndo::~TTreeUndo() {
  // The commands of this tree would outlive it on a stack it does not own.
  if (FStack && FStack != FOwnStack.get()) FStack->clear();
}

void TTreeUndo::SetStack(QUndoStack* Stack) {
  FBefore.reset();
  FMoved.clear();
  FMovedIndex.clear();
  FStack = Stack;
}

QUndoStack& TTreeUndo::OwnStack() {
  if (!FOwnStack) FOwnStack = std::make_unique<QUndoStack>();
  SetStack(FOwnStack.get());
  return *FOwnStack;
}

void TTreeUndo::EndInput() {
  if (--FInput > 0 || (FBusy && FBusy())) return;
  // A failed record must not unwind through the platform's event loop.
  try {
    Finish();
  } catch (const std::exception& E) {
    FBefore.reset();
    FMoved.clear();
    FMovedIndex.clear();
    HandleApplicationException(E);
  }
}

void TTreeUndo::WillChangeDiagram(const char* Text) {
  if (!Recording() || FBefore) return;
  // Moves earlier in the gesture are a command of their own, before this one.
  FinishMove();
  NameShapesByPosition();
  FBefore = TDiagramSnapshot::Of(FTree);
  FText = QString::fromUtf8(Text);
}

void TTreeUndo::WillMove(TTreeNodeShape* Shape, bool WithDescendants, const char* Text) {
  if (!Recording() || FBefore) return;
  if (FMoved.empty()) FText = QString::fromUtf8(Text);
  const auto Add = [this](TTreeNodeShape* S, bool Descendants) {
    const auto [At, New] = FMovedIndex.try_emplace(S, FMoved.size());
    if (New) {
      FMoved.push_back({S, TShapeGeometry::Of(*S), Descendants});
      return true;
    }
    if (FMoved[At->second].Descendants || !Descendants) return false;
    FMoved[At->second].Descendants = true;
    return true;
  };
  if (!Add(Shape, WithDescendants) || !WithDescendants) return;
  ForEachDescendant(Shape, [&Add](TTreeNodeShape* Child, int) { Add(Child, true); });
}

bool TTreeUndo::EditKey(QKeySequence::StandardKey Key) {
  if (!FStack || (Key != QKeySequence::Undo && Key != QKeySequence::Redo)) return false;
  Finish();
  if (Key == QKeySequence::Undo)
    FStack->undo();
  else
    FStack->redo();
  return true;
}

void TTreeUndo::Record(const QString& Text, const std::function<void()>& Edit) {
  if (!FStack) return Edit();
  TInput Scope(*this);
  WillChangeDiagram("");
  FText = Text;
  Edit();
}

void TTreeUndo::ShapeLeaving() {
  if (FStack && !FRestoring && FInput == 0 && !FTree.Destroying() && FStack->count() > 0) FStack->clear();
}

void TTreeUndo::Finish() {
  FinishMove();
  if (!FBefore) return;
  TDiagramSnapshot Before = std::move(*FBefore);
  FBefore.reset();
  TDiagramSnapshot After = TDiagramSnapshot::Of(FTree);
  if (!(After == Before) && FStack)
    FStack->push(new TDiagramCommand(*this, FText, std::move(Before), std::move(After)));
}

void TTreeUndo::FinishMove() {
  std::vector<TMoveCommand::TEntry> Entries;
  for (const TMoved& M : FMoved)
    if (TShapeGeometry After = TShapeGeometry::Of(*M.Shape); !(After == M.Before))
      Entries.push_back({M.Shape, -1, M.Before, std::move(After)});
  FMoved.clear();
  FMovedIndex.clear();
  if (Entries.empty() || !FStack) return;
  auto* Command = new TMoveCommand(*this, FText, std::move(Entries));
  Track(Command);
  FStack->push(Command);
}

void TTreeUndo::Untrack(TMoveCommand* Command) { std::erase(FByAddress, Command); }

void TTreeUndo::NameShapesByPosition() {
  if (FByAddress.empty()) return;
  std::unordered_map<const TTreeNodeShape*, int> Positions;
  const TTreeShapeList& Shapes = FTree.Shapes();
  Positions.reserve(std::size_t(Shapes.Count()));
  for (int I = 0; I < Shapes.Count(); ++I) Positions.emplace(Shapes[I], I);
  for (TMoveCommand* Command : FByAddress)
    Command->NameByPosition([&Positions](const TTreeNodeShape* S) {
      const auto At = Positions.find(S);
      return At == Positions.end() ? -1 : At->second;
    });
  FByAddress.clear();
}

void TTreeUndo::RestoreDiagram(const TDiagramSnapshot& Snapshot) {
  NameShapesByPosition();
  FRestoring = true;
  TScopeExit Restored([this] { FRestoring = false; });
  Snapshot.RestoreTo(FTree);
  FTree.Invalidate();
}

}  // namespace kiv
