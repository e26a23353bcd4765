#pragma once
// Watches the in-place editor control for the tree: Escape cancels the
// edit, the editor shortcut commits it, and losing the focus commits it.
#include <QObject>

namespace kiv {

class TCustomTree;

class TTreeEditorWatch : public QObject {
 public:
  TTreeEditorWatch(TCustomTree& Tree, QObject* Memo);

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  TCustomTree& FTree;
};

}  // namespace kiv
