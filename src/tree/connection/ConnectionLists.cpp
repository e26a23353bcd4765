// The operations of the connection lists that act on the connections
// themselves: hit tests, deletion and lookup.
#include "kiv/panel/control/KivPanelExtended.h"
#include "kiv/tree/base/TreeHost.h"
#include "kiv/tree/connection/TreeConnection.h"
#include "kiv/tree/node/TreeLists.h"

namespace kiv {

void TNodeConnectionList::SetVisible(bool Value) {
  if (FVisible == Value) return;
  FVisible = Value;
  if (Count() > 0) GetConnection(0)->Repaint();
}

TTreeConnection* TNodeConnectionList::Clicked(int X, int Y) const {
  if (!FVisible) return nullptr;
  for (int I = 0; I < Count(); ++I)
    if (GetConnection(I)->Clicked(X, Y)) return GetConnection(I);
  return nullptr;
}

bool TNodeConnectionList::DeleteConnection(TTreeConnection* AConnection) {
  if (ITreeHost* Tree = AConnection->Host()) Tree->Panel().Invalidate();
  return Remove(AConnection) != -1;
}

// Each connection leaves this list before it is destroyed, so that the walk
// never depends on how the connection unlinks itself.
void TNodeConnectionList::DeleteAllTo(TTreeNodeShape* AShape) {
  for (int I = Count() - 1; I >= 0; --I) {
    if (I >= Count()) continue;
    TTreeConnection* Connection = GetConnection(I);
    if (Connection->ToShape() != AShape) continue;
    Delete(I);
    delete Connection;
  }
}

void TNodeConnectionList::DestroyAll() {
  while (Count() > 0) {
    TTreeConnection* Connection = GetConnection(0);
    Delete(0);
    delete Connection;
  }
}

TTreeConnection* TNodeConnectionList::ToShape(const TTreeNodeShape* AShape) const {
  for (int I = 0; I < Count(); ++I)
    if (GetConnection(I)->ToShape() == AShape) return GetConnection(I);
  return nullptr;
}

bool TTreeConnectionList::DeleteConnection(TTreeConnection* AConnection) {
  bool AllowDelete = true;
  if (OnDeleting) OnDeleting(AConnection, AllowDelete);
  if (!AllowDelete) return false;
  if (FSelected == AConnection) SetSelected(nullptr);
  return TNodeConnectionList::DeleteConnection(AConnection);
}

}  // namespace kiv
