// Copying the selected shapes: a stand-in diagram of only them, with their
// sub-trees and the connections between them, gives their stored form, their
// picture and the outline of their texts.
#include <QBuffer>
#include <QImage>
#include <QMimeData>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "kiv/tree/Tree.h"
#include "kiv/tree/connection/TreeConnection.h"
#include "kiv/tree/element/TreeStrings.h"
#include "kiv/tree/node/TreeNodeShape.h"
#include "kiv/tree/node/TreeSelection.h"
#include "tree/clipboard/TreeClipboard.h"
#include "tree/files/TreeElementsText.h"
#include "tree/node/SubTreeWalk.h"

namespace kiv {

namespace {

// Room round the shapes in the picture, in diagram units.
constexpr float PictureMargin = 4;

// The selected shapes, each followed by its descendants (once, however
// often selected), and the connections from a copied shape to another.
TDiagramPart CopiedPart(TCustomTree& Tree) {
  TDiagramPart Part;
  std::unordered_set<const TTreeNodeShape*> Copied;
  const auto Take = [&](const TTreeNodeShape* Shape) {
    if (Copied.insert(Shape).second) Part.Shapes.push_back(Shape);
  };
  const TSelectedShapeList& Selected = Tree.Selected();
  for (int I = 0; I < Selected.Count(); ++I) {
    TTreeNodeShape* Shape = Selected[I];
    if (Copied.contains(Shape)) continue;
    Take(Shape);
    ForEachDescendant(Shape, [&Take](TTreeNodeShape* Child, int) { Take(Child); });
  }
  for (const TTreeNodeShape* Shape : Part.Shapes) {
    const TNodeConnectionList* Connections = Shape->ConnectionsIfAny();
    for (int I = 0; Connections && I < Connections->Count(); ++I)
      if (const TTreeConnection* Connection = (*Connections)[I]; Copied.contains(Connection->ToShape()))
        Part.Connections.push_back(Connection);
  }
  return Part;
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
  const TDiagramPart Part = CopiedPart(FTree);
  if (Part.Shapes.empty()) return nullptr;
  // The copied shapes alone, their formats and the tree's: whose parent
  // stays behind becomes a root.
  const std::unique_ptr<TCustomTree> StandIn = ReadDiagramStandIn(WriteTreePartToString(FTree, Part));
  auto Data = std::make_unique<QMimeData>();
  const std::string Form = WriteTreeElementsToString(*StandIn);
  Data->setData(DiagramMimeType, QByteArray(Form.data(), qsizetype(Form.size())));
  Data->setData("image/png", Picture(*StandIn));
  Data->setText(Outline(*StandIn));
  return Data;
}

}  // namespace kiv
