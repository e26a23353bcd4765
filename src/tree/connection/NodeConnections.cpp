// The connection side of a node shape: creating connections to other nodes
// and the points where they meet the node.
#include "kiv/canvas/attributes/KivPen.h"
#include "kiv/component/ClassRegistry.h"
#include "kiv/panel/control/KivPanelExtended.h"
#include "kiv/tree/base/TreeEventTypes.h"
#include "kiv/tree/base/TreeHost.h"
#include "kiv/tree/connection/TreeConnection.h"
#include "kiv/tree/node/TreeLists.h"
#include "kiv/tree/node/TreeNodeShape.h"
#include "tree/base/TreeSignalsOf.h"
#include "tree/connection/ShapeConnectionPoint.h"

namespace kiv {

namespace {

// Without owner when the tree keeps its elements ownerless; otherwise owned
// by the node's owner and, when both nodes are named, named after them.
TTreeConnection* NewConnection(TTreeNodeShape& From, TTreeNodeShape& To) {
  // Uses the host's registered connection class. A result that is not a TTreeConnection is deleted
  // and replaced by a plain one.
  ITreeHost* Tree = From.Host();
  if (Tree && Tree->NoOwnerShapes()) {
    const TClassInfo& Class = Tree->ConnectionClass();
    if (!Class.Create) return new TTreeConnection(nullptr);
    TComponent* Made = Class.Create(nullptr);
    if (auto* Connection = dynamic_cast<TTreeConnection*>(Made)) return Connection;
    delete Made;
    return new TTreeConnection(nullptr);
  }
  auto* Connection = new TTreeConnection(From.Owner());
  // For example, nodes "A" and "B" give "A_B". The name is set only when both nodes are named, the
  // node has an owner, and no component there already has that name.
  const std::string Name = From.Name() + "_" + To.Name();
  if (!From.Name().empty() && !To.Name().empty() && From.Owner() && !From.Owner()->FindComponent(Name))
    Connection->SetName(Name);
  return Connection;
}

// Null for a null node or a node without connections.
const TTreeConnection* FirstConnection(TTreeNodeShape* Node) {
  if (!Node || !Node->ConnectionsIfAny() || Node->ConnectionsIfAny()->Count() == 0) return nullptr;
  return Node->ConnectionsIfAny()->GetConnection(0);
}

}  // namespace

TNodeConnectionList& TTreeNodeShape::Connections() {
  // The list is created on first use.
  if (!FConnections) FConnections = std::make_unique<TNodeConnectionList>();
  return *FConnections;
}

TTreeConnection* TTreeNodeShape::AddConnection(TTreeNodeShape* AToShape) {
  // Asking twice for the same target returns the existing connection, without events.
  if (FConnections)
    if (TTreeConnection* Existing = FConnections->ToShape(AToShape)) return Existing;
  ITreeHost* ATree = Host();
  if (ATree && ATree->Events().OnAddingConnection) {
    bool Add = true;
    ATree->Events().OnAddingConnection(this, AToShape, Add);
    // A veto from OnAddingConnection creates nothing.
    if (!Add) return nullptr;
  }
  TTreeConnection* Connection = NewConnection(*this, *AToShape);
  if (ATree && ATree->AssignParent()) {
    // The style is copied from this node's first connection or, failing that, from its parent's
    // first connection.
    const TTreeConnection* Model = FirstConnection(this);
    if (!Model) Model = FirstConnection(Parent());
    if (Model) Connection->StoreStyle(Model->Style());
  }
  // The connection is fully linked into the list, its ends and the target's parent link before the
  // tree is set and the events fire, so handlers see it complete.
  Connections().Add(Connection);
  Connection->StoreEnds(this, AToShape);
  AToShape->AddParentLink(this);
  Connection->SetTree(ATree);
  if (ATree) {
    if (ATree->Events().OnNewConnection) ATree->Events().OnNewConnection(ATree->TreeControl(), Connection);
    if (TTreeSignals* Signals = SignalsOf(*ATree)) emit Signals->connectionAdded(Connection);
    ATree->Panel().Invalidate();
  }
  return Connection;
}

TTreeConnection* TTreeNodeShape::AddConnectionObject(TTreeNodeShape* AToShape, void* AData) {
  TTreeConnection* Connection = AddConnection(AToShape);
  // The data is also set on an already existing connection.
  if (Connection) Connection->SetData(AData);
  return Connection;
}

void TTreeNodeShape::GetConnectionPos(TTreeNodeShape* AShape, float& AX, float& AY) {
  // The other shape's bounds, adjusted by half its border width when the border is visible.
  TRectF R = AShape->Bounds();
  const TKivPen& Pen = AShape->EffectiveBorder();
  if (Pen.Visible()) {
    R.Left -= Pen.Width() / 2;
    R.Bottom -= Pen.Width() / 2;
  }
  CalcConnectionPoint(AX, AY, R.Left, R.Top, R.Right, R.Bottom);
}

// The other end is given as a rectangle; PlaceAuto passes a single point as a zero-size one.
// ShapeConnectionPoint picks the point from the node style, its own bounds (adjusted for the
// border) and that rectangle.
void TTreeNodeShape::CalcConnectionPoint(float& AX, float& AY, float OL, float OT, float OR, float OB) {
  TRectF Own = Bounds();
  const TKivPen& Pen = EffectiveBorder();
  if (Pen.Visible()) {
    Own.Left -= Pen.Width() / 2;
    Own.Bottom += Pen.Width() / 2;
  }
  const TPointF P = ShapeConnectionPoint(FStyle, Own, TRectF{OL, OT, OR, OB});
  AX = P.X;
  AY = P.Y;
}

}  // namespace kiv
