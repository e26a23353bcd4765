// The tree's global format: the objects new elements take their format from.
#include "kiv/tree/control/TreeGlobal.h"

#include "kiv/canvas/attributes/KivFont.h"
#include "kiv/canvas/attributes/KivPen.h"
#include "kiv/tree/connection/TreeConnection.h"
#include "kiv/tree/layout/ExplorerAlignChild.h"
#include "kiv/tree/node/TreeNodeShape.h"
#include "kiv/tree/node/TreeShapeBrush.h"

namespace kiv {

// Border, brush and font report their changes through Changed, while the connection is built with
// nullptr instead. New nodes and connections default to the TTreeNodeShape and TTreeConnection
// classes, and children to the explorer alignment.
TTreeGlobal::TTreeGlobal(const TNotifyEvent& Changed)
    : FBorder(std::make_unique<TKivPen>(Changed)),
      FBrush(std::make_unique<TTreeShapeBrush>(Changed)),
      FConnection(std::make_unique<TTreeConnection>(nullptr)),
      FFont(std::make_unique<TKivFont>(Changed)),
      FChildManager(std::make_unique<TTreeExplorerAlignChild>()),
      FNodeClass(&TTreeNodeShape::StaticClassInfo()),
      FConnectionClass(&TTreeConnection::StaticClassInfo()) {}

// Defaulted here, where the headers of the owned types are included.
TTreeGlobal::~TTreeGlobal() = default;

// Takes ownership, and the manager held before is destroyed.
void TTreeGlobal::SetChildManager(std::unique_ptr<TChildManager> Value) { FChildManager = std::move(Value); }

}  // namespace kiv
