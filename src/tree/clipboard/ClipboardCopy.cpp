// Copying the selected shapes: a stand-in of the diagram keeps only them,
// with their sub-trees and the connections between them, and gives their
// stored form, their picture and the outline of their texts.
#include <QBuffer>
#include <QImage>
#include <QMimeData>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "kiv/tree/Tree.h"
#include "kiv/tree/element/TreeStrings.h"
#include "kiv/tree/files/TreeFile.h"
#include "kiv/tree/node/TreeNodeShape.h"
#include "kiv/tree/node/TreeSelection.h"
#include "tree/clipboard/TreeClipboard.h"
#include "tree/files/TreeElementsText.h"
#include "tree/node/SubTreeWalk.h"

namespace kiv {

namespace {

// Room round the shapes in the picture, in diagram units.
constexpr float PictureMargin = 4;

// The selected shapes and all their descendants.
std::unordered_set<const TTreeNodeShape*> CopiedShapes(TCustomTree& Tree) {
  std::unordered_set<const TTreeNodeShape*> Copied;
  const TSelectedShapeList& Selected = Tree.Selected();
  for (int I = 0; I < Selected.Count(); ++I) {
    TTreeNodeShape* Shape = Selected[I];
    if (!Copied.insert(Shape).second) continue;
    ForEachDescendant(Shape, [&Copied](TTreeNodeShape* Child, int) { Copied.insert(Child); });
  }
  return Copied;
}

// A copy of Tree's diagram and formats that keeps only the shapes at the
// positions in Keep (in Shapes order); shapes whose parent goes become roots.
std::unique_ptr<TCustomTree> StandInWith(const TCustomTree& Tree, const std::vector<bool>& Keep) {
  std::unique_ptr<TCustomTree> StandIn = ReadDiagramStandIn(WriteTreeToString(Tree));
  const TTreeShapeList& Shapes = StandIn->Shapes();
  std::unordered_map<const TTreeNodeShape*, int> Position;
  Position.reserve(std::size_t(Shapes.Count()));
  for (int I = 0; I < Shapes.Count(); ++I) Position.emplace(Shapes[I], I);
  std::vector<TTreeNodeShape*> Dropped;
  for (int I = 0; I < Shapes.Count(); ++I) {
    TTreeNodeShape* Shape = Shapes[I];
    if (!Keep[std::size_t(I)])
      Dropped.push_back(Shape);
    else if (const TTreeNodeShape* Parent = Shape->Parent(); Parent && !Keep[std::size_t(Position[Parent])])
      Shape->SetParent(nullptr);
  }
  // Dropped roots take their (all dropped) sub-trees along: the roots are
  // picked before any goes, as deleting one frees the others below it.
  std::erase_if(Dropped, [](const TTreeNodeShape* Shape) { return Shape->Parent() != nullptr; });
  for (TTreeNodeShape* Shape : Dropped) delete Shape;
  return StandIn;
}

// One line per shape, one leading blank per level below the copied tops, as
// trees load indented text.
QString Outline(TCustomTree& StandIn) {
  QStringList Lines;
  const auto Line = [&Lines](const TTreeNodeShape& Shape, int Depth) {
    const QString Text = Shape.TextIfAny() ? Shape.TextIfAny()->Lines().join(u' ') : Shape.SimpleText();
    Lines.push_back(QString(Depth, u' ') + Text);
  };
  for (int I = 0; I < StandIn.Roots().Count(); ++I) {
    TTreeNodeShape* Root = StandIn.Roots()[I];
    Line(*Root, 0);
    ForEachDescendant(Root, [&Line](TTreeNodeShape* Child, int Depth) { Line(*Child, Depth); });
  }
  return Lines.join(u'\n') + u'\n';
}

QByteArray Picture(TCustomTree& StandIn) {
  TRectF Area{0, 0, 0, 0};
  for (int I = 0; I < StandIn.Shapes().Count(); ++I) {
    const TTreeNodeShape* S = StandIn.Shapes()[I];
    const TRectF R{float(S->X0()), float(S->Y0()), float(S->X1()), float(S->Y1())};
    Area = I == 0 ? R
                  : TRectF{std::min(Area.Left, R.Left), std::min(Area.Top, R.Top),
                           std::max(Area.Right, R.Right), std::max(Area.Bottom, R.Bottom)};
  }
  Area = {Area.Left - PictureMargin, Area.Top - PictureMargin, Area.Right + PictureMargin,
          Area.Bottom + PictureMargin};
  const QSize Pixels(int(std::ceil(Area.Right - Area.Left)), int(std::ceil(Area.Bottom - Area.Top)));
  QByteArray Png;
  QBuffer Buffer(&Png);
  Buffer.open(QIODevice::WriteOnly);
  StandIn.DiagramImage(Area, Pixels).save(&Buffer, "PNG");
  return Png;
}

}  // namespace

TTreeClipboard::TTreeClipboard(TCustomTree& Tree, TTreeUndo& Undo) : FTree(Tree), FUndo(Undo) {}

std::unique_ptr<QMimeData> TTreeClipboard::Copy() const {
  const std::unordered_set<const TTreeNodeShape*> Copied = CopiedShapes(FTree);
  if (Copied.empty()) return nullptr;
  std::vector<bool> Keep(std::size_t(FTree.Shapes().Count()));
  for (int I = 0; I < FTree.Shapes().Count(); ++I) Keep[std::size_t(I)] = Copied.contains(FTree.Shapes()[I]);
  const std::unique_ptr<TCustomTree> StandIn = StandInWith(FTree, Keep);
  auto Data = std::make_unique<QMimeData>();
  const std::string Form = WriteTreeElementsToString(*StandIn);
  Data->setData(DiagramMimeType, QByteArray(Form.data(), qsizetype(Form.size())));
  Data->setData("image/png", Picture(*StandIn));
  Data->setText(Outline(*StandIn));
  return Data;
}

}  // namespace kiv
