#pragma once
// Watches the in-place editor control for the tree: Escape cancels the
// edit, the editor shortcut commits it, and losing the focus commits it.
#include <QObject>

namespace kiv {

class TCustomTree;

/// Watches the in-place editor's keys and focus to commit or cancel an edit.
class TTreeEditorWatch : public QObject {
 public:
  TTreeEditorWatch(TCustomTree& Tree, QObject* Memo);

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  TCustomTree& FTree;
};

}  // namespace kiv
