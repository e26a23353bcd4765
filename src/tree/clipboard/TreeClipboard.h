#pragma once
// TTreeClipboard: the tree's part that copies the selected shapes (with their
// sub-trees and the connections between them) to the clipboard and pastes
// shapes from it: a stored form under the library's own MIME type, a PNG
// picture and a plain-text outline.
#include <memory>
#include <optional>

#include "kiv/platform/KivTypes.h"

class QMimeData;

namespace kiv {

class TCustomTree;
class TTreeUndo;

// The MIME type of the shapes a tree puts on the clipboard.
inline constexpr char DiagramMimeType[] = "application/x-kivtree-shapes";

/// Copy, cut and paste of shapes.
class TTreeClipboard {
 public:
  TTreeClipboard(TCustomTree& Tree, TTreeUndo& Undo);

  // The selection as clipboard data; none with nothing selected.
  std::unique_ptr<QMimeData> Copy() const;
  // Copy, then the selection is deleted, as one undo command; none with
  // nothing selected.
  std::unique_ptr<QMimeData> Cut();
  // The shapes of Data join the tree, their top-left corner at At (diagram
  // coordinates) or offset from where they were, named afresh, and become
  // the selection, as one undo command. Data that is not ours changes
  // nothing; ours that fails to read changes nothing either and raises
  // EReadError saying why.
  void Paste(const QMimeData& Data, std::optional<TPoint> At);

 private:
  TCustomTree& FTree;
  TTreeUndo& FUndo;
};

}  // namespace kiv
