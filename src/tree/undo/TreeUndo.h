#pragma once
// TTreeUndo: the tree's part that turns what a user does to the diagram into
// commands on an undo stack. The tree's input handlers open an input scope;
// the editing code says what it is about to change (the diagram as a whole,
// or where some shapes are); when the outermost scope closes and no drag is
// under way, what changed becomes one command. Without a stack nothing is
// recorded and nothing costs anything.
#include <QKeySequence>
#include <QPointer>
#include <QString>
#include <QUndoStack>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "tree/undo/DiagramSnapshot.h"
#include "tree/undo/ShapeState.h"

namespace kiv {

class TCustomTree;
class TTreeNodeShape;
class TShapeCommand;

/// Records the user's edits of one tree on an undo stack.
class TTreeUndo {
 public:
  // Busy says whether a gesture that spans several input events (a drag, a
  // polygon being drawn, connecting) is still under way.
  TTreeUndo(TCustomTree& Tree, std::function<bool()> Busy);
  ~TTreeUndo();
  TTreeUndo(const TTreeUndo&) = delete;
  TTreeUndo& operator=(const TTreeUndo&) = delete;

  QUndoStack* Stack() const { return FStack.data(); }
  // Not owned; none stops recording.
  void SetStack(QUndoStack* Stack);
  // A stack of this part's own, made on the first call.
  QUndoStack& OwnStack();

  /// One input event of the user (or a user's edit that arrives otherwise):
  /// edits inside it are recorded.
  class TInput {
   public:
    explicit TInput(TTreeUndo& Undo) : FUndo(Undo) { ++FUndo.FInput; }
    ~TInput() { FUndo.EndInput(); }
    TInput(const TInput&) = delete;
    TInput& operator=(const TInput&) = delete;

   private:
    TTreeUndo& FUndo;
  };

  // Whether edits are being recorded now.
  bool Recording() const { return FStack && FInput > 0 && !FRestoring; }
  // The diagram is about to change in a way only its whole stored form
  // describes (shapes or connections added or removed, texts, points of
  // connections).
  void WillChangeDiagram(const char* Text);
  // Shape (with its descendants when WithDescendants) is about to be moved,
  // resized, expanded or collapsed, or checked (see TShapeState).
  void WillChangeShape(TTreeNodeShape* Shape, bool WithDescendants, const char* Text);
  // Undo or Redo on the stack, once what the gesture under way did is
  // recorded; whether the key was taken (not without a stack).
  bool EditKey(QKeySequence::StandardKey Key);
  // Runs Edit as one command named Text, whether or not input is under way.
  void Record(const QString& Text, const std::function<void()>& Edit);
  // Shape (every shape when none) leaves the tree: a pending change of it is
  // forgotten, and outside recording (the program's own change) the
  // recorded history no longer fits the diagram and is dropped.
  void ShapeLeaving(const TTreeNodeShape* Shape);

  // ---- for the commands ----
  // Runs a command's undo or redo, which records nothing itself.
  void Replay(const std::function<void()>& Change);
  // Puts the diagram's elements back as Snapshot has them.
  void RestoreDiagram(const TDiagramSnapshot& Snapshot);
  TCustomTree& Tree() { return FTree; }
  // Commands that name shapes by address, which an exchange of every
  // element would leave dangling: they switch to positions in Shapes first.
  void Track(TShapeCommand* Command) { FByAddress.push_back(Command); }
  void Untrack(TShapeCommand* Command);

 private:
  void EndInput();
  // Pushes what the gesture changed, if anything.
  void Finish();
  void FinishShapes();
  // Every tracked command names its shapes by position from now on.
  void NameShapesByPosition();

  TCustomTree& FTree;
  std::function<bool()> FBusy;
  QPointer<QUndoStack> FStack;
  std::unique_ptr<QUndoStack> FOwnStack;
  int FInput = 0;
  bool FRestoring = false;
  // The gesture's pending record: the whole diagram before it, or the
  // shapes it changes as they were.
  std::optional<TDiagramSnapshot> FBefore;
  QString FText;
  struct TChanged {
    TTreeNodeShape* Shape;
    TShapeState Before;
    bool Descendants;
  };
  std::vector<TChanged> FChanged;
  std::unordered_map<const TTreeNodeShape*, std::size_t> FChangedIndex;
  std::vector<TShapeCommand*> FByAddress;
};

}  // namespace kiv
