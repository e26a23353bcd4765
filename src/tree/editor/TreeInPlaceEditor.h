#pragma once
// TTreeInPlaceEditor: the tree's part that edits a shape's text in place. It
// puts the editor control of the tree's TextEditor over the shape, keeps it
// there as the view scrolls and zooms, and commits or cancels the edit.
#include <QObject>
#include <QPointer>

#include "kiv/tree/base/TreeTypes.h"

namespace kiv {

class ITreeHost;
class TTreeTextEditor;
class TTreeUndo;

/// Edits a shape's text in place with the tree's editor control.
class TTreeInPlaceEditor {
 public:
  // Options: the tree's TextEditor, which owns the editor control; a
  // committed edit is recorded on Undo.
  TTreeInPlaceEditor(ITreeHost& Host, TTreeTextEditor& Options, TTreeUndo& Undo);
  ~TTreeInPlaceEditor();
  TTreeInPlaceEditor(const TTreeInPlaceEditor&) = delete;
  TTreeInPlaceEditor& operator=(const TTreeInPlaceEditor&) = delete;

  bool Editing() const { return IEditing; }
  TTreeNodeShape* EditShape() const { return IEditShape; }
  const TTreeTextEditor& Options() const { return FOptions; }

  // Opens the editor over the shape that AShape's GetEditShape names, unless
  // OnStartEditing refuses; a running edit is committed first.
  void StartEditing(TTreeNodeShape* AShape);
  // Commits an active edit: the shape takes the editor's lines, then
  // OnStopEditing fires. Nothing when no edit is active.
  void StopEditing() { EndEditing(true); }
  // Ends an active edit leaving the text as it was; OnStopEditing fires.
  void CancelEditing() { EndEditing(false); }
  // Puts the editor over its shape as the view shows it now, at ZoomPercent.
  void PlaceEditor(double ZoomPercent);
  // AShape leaves the tree: an edit of its text ends without an event.
  void Forget(const TTreeNodeShape* AShape);

 private:
  // Ends an active edit, with the editor's lines when Commit is set.
  void EndEditing(bool Commit);
  // Hides the editor control and takes it off the tree.
  void RemoveEditor();

  ITreeHost& FHost;
  TTreeTextEditor& FOptions;
  TTreeUndo& FUndo;
  TTreeNodeShape* IEditShape = nullptr;
  bool IEditing = false;
  // Watches the editor control's keys and focus for this part, and must not
  // outlive it.
  QPointer<QObject> IWatch;
};

}  // namespace kiv
