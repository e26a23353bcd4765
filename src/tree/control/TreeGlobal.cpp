// The tree's global format: the objects new elements take their format from.
#include "kiv/canvas/attributes/KivFont.h"
#include "kiv/canvas/attributes/KivPen.h"
#include "kiv/tree/Tree.h"
#include "kiv/tree/connection/TreeConnection.h"
#include "kiv/tree/layout/ChildManager.h"
#include "kiv/tree/node/TreeNodeShape.h"
#include "kiv/tree/node/TreeShapeBrush.h"

namespace kiv {

TTreeGlobal::TTreeGlobal() = default;

TTreeGlobal::~TTreeGlobal() = default;

void TCustomTree::CreateGlobalFormat() {
  const auto Changed = [this](TPersistent* Sender) { GlobalFormatChanged(Sender); };
  FGlobalFormat.Border = std::make_unique<TKivPen>(Changed);
  FGlobalFormat.Brush = std::make_unique<TTreeShapeBrush>(Changed);
  FGlobalFormat.Connection = std::make_unique<TTreeConnection>(nullptr);
  FGlobalFormat.Font = std::make_unique<TKivFont>(Changed);
  FGlobalFormat.ChildManager = std::make_unique<TTreeExplorerAlignChild>();
  FGlobalFormat.NodeClass = &TTreeNodeShape::StaticClassInfo();
  FGlobalFormat.ConnectionClass = &TTreeConnection::StaticClassInfo();
}

void TCustomTree::ChangeManager(std::unique_ptr<TChildManager> NewManager) {
  FGlobalFormat.ChildManager = std::move(NewManager);
  Invalidate();
}

}  // namespace kiv
