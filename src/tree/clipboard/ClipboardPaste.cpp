// Cutting and pasting shapes. The clipboard's stored form is read into a stand-in first,
// so that nothing of a text that fails to read reaches the tree; the shapes
// then move to where they go and join the tree as one undo command.
#include <QMimeData>
#include <algorithm>
#include <limits>

#include "kiv/platform/KivExceptions.h"
#include "kiv/tree/Tree.h"
#include "kiv/tree/node/TreeNodeShape.h"
#include "kiv/tree/node/TreeSelection.h"
#include "tree/clipboard/TreeClipboard.h"
#include "tree/files/TreeElementsText.h"
#include "tree/undo/TreeUndo.h"
#include "tree/undo/UndoTexts.h"

namespace kiv {

namespace {

// How far from the originals shapes land when the mouse is not over the tree.
constexpr int PasteOffset = 20;

// The shapes of Text in a stand-in tree; EReadError unless Text is a diagram
// of shapes and connections only.
std::unique_ptr<TCustomTree> ReadShapes(const QByteArray& Text) {
  std::unique_ptr<TCustomTree> Diagram =
      ReadDiagramStandIn(std::string_view(Text.constData(), std::size_t(Text.size())));
  for (int I = 0; I < Diagram->ComponentCount(); ++I)
    if (!dynamic_cast<TCustomTreeElement*>(Diagram->Components(I)))
      throw EReadError("The clipboard holds a " + Diagram->Components(I)->ClassName() + " among the shapes");
  if (Diagram->Shapes().Count() == 0) throw EReadError("The clipboard holds no shapes");
  return Diagram;
}

}  // namespace

std::unique_ptr<QMimeData> TTreeClipboard::Cut() {
  std::unique_ptr<QMimeData> Data = Copy();
  if (!Data) return nullptr;
  const TTreeUndo::TInput Edit(FUndo);
  FUndo.WillChangeDiagram(UndoText::Cut);
  FTree.Selected().Delete();
  return Data;
}

void TTreeClipboard::Paste(const QMimeData& Data, std::optional<TPoint> At) {
  if (!Data.hasFormat(DiagramMimeType)) return;
  const std::unique_ptr<TCustomTree> Pasted = ReadShapes(Data.data(DiagramMimeType));
  int Left = std::numeric_limits<int>::max(), Top = std::numeric_limits<int>::max();
  for (int I = 0; I < Pasted->Shapes().Count(); ++I) {
    Left = std::min(Left, Pasted->Shapes()[I]->X0());
    Top = std::min(Top, Pasted->Shapes()[I]->Y0());
  }
  const int DX = At ? At->X - Left : PasteOffset;
  const int DY = At ? At->Y - Top : PasteOffset;
  Pasted->SetNegativeCoordinates(FTree.NegativeCoordinates());
  for (int I = 0; I < Pasted->Roots().Count(); ++I) Pasted->Roots()[I]->MoveByDelta(DX, DY, true);
  std::vector<TTreeNodeShape*> Shapes;
  for (int I = 0; I < Pasted->Shapes().Count(); ++I) Shapes.push_back(Pasted->Shapes()[I]);
  const TTreeUndo::TInput Edit(FUndo);
  FUndo.WillChangeDiagram(UndoText::Paste);
  AppendTreeElements(*Pasted, FTree);
  FTree.Selected().Clear();
  for (TTreeNodeShape* Shape : Shapes) Shape->SetSelected(true);
  FTree.Invalidate();
}

}  // namespace kiv
