/*
 * Keeps untyped pointers in a vector whose capacity grows by a step that depends on its size, then
 * views them as node shapes for hit tests, lookups and a quicksort. The sort asks the tree's
 * OnSortCompare handler first, swaps brother indexes together with list slots, and afterwards has
 * the tree place and repaint the shapes. The tree-level shape list shows or hides with a repaint,
 * adds roots through the host, and rebuilds itself from another host's roots. The connection list
 * owns a pen and holds at most one selected connection, firing unselect before select.
 */
#include "kiv/tree/node/TreeLists.h"

#include <algorithm>

#include "kiv/panel/control/KivPanelExtended.h"
#include "kiv/tree/base/TreeEventTypes.h"
#include "kiv/tree/base/TreeHost.h"
#include "kiv/tree/node/TreeNodeShape.h"
#include "tree/base/TreeSignalsOf.h"

namespace kiv {

// ---- TTreeList ----

void TTreeList::SetCapacity(int Value) {
  // A negative capacity counts as 0.
  Value = std::max(Value, 0);
  if (Value == Capacity()) return;
  // A vector never lowers its capacity in place: the items move to one
  // reserved at exactly the new size.
  std::vector<void*> Resized;
  Resized.reserve(std::size_t(Value));
  // Items past the new capacity are dropped: shrinking 10 items to 4 keeps the first 4.
  Resized.assign(FList.begin(), FList.begin() + std::min(Count(), Value));
  FList = std::move(Resized);
  // The growth step follows the size: 8 gives 4, 64 gives 16, 100 gives 25.
  IDelta = Value < 9 ? 4 : Value <= 64 ? 16 : Value / 4;
}

void TTreeList::GrowWhenFull() {
  // Growth happens only when full. At count 8 and capacity 8 with step 4, capacity becomes 12 and
  // the step is recomputed to 16.
  if (Count() == Capacity()) SetCapacity(Capacity() + (IDelta == 0 ? 4 : IDelta));
}

void TTreeList::SetCount(int Value) {
  Value = std::max(Value, 0);
  // Growing reserves exactly Value, and new slots hold nullptr. Shrinking leaves the capacity as
  // it is.
  if (Value > Capacity()) SetCapacity(Value);
  FList.resize(std::size_t(Value), nullptr);
}

int TTreeList::Add(void* Item) {
  GrowWhenFull();
  FList.push_back(Item);
  return Count() - 1;
}

void TTreeList::Insert(int Index, void* Item) {
  GrowWhenFull();
  // Index must lie in 0..Count, because nothing checks it.
  FList.insert(FList.begin() + Index, Item);
}

// Index must name an existing item.
void TTreeList::Delete(int Index) { FList.erase(FList.begin() + Index); }

int TTreeList::Remove(const void* Item) {
  const int Index = IndexOf(Item);
  // Only the first match goes. The result is its former index, or -1 if absent.
  if (Index >= 0) Delete(Index);
  return Index;
}

int TTreeList::RemoveFromEnd(const void* Item) {
  const auto Found = std::find(FList.rbegin(), FList.rend(), Item);
  if (Found == FList.rend()) return -1;
  // This turns the reverse iterator into a forward index: in 5 items a match on the last gives 5 -
  // 1 = 4.
  const int Index = int(FList.rend() - Found) - 1;
  Delete(Index);
  return Index;
}

void TTreeList::Exchange(int Index1, int Index2) {
  std::swap(FList[std::size_t(Index1)], FList[std::size_t(Index2)]);
}

void TTreeList::Move(int CurIndex, int NewIndex) {
  const auto Cur = FList.begin() + CurIndex;
  const auto New = FList.begin() + NewIndex;
  // Moving index 1 to 3 in [a,b,c,d] rotates b left past c and d, giving [a,c,d,b]. Moving 3 to 1
  // gives [a,d,b,c]. Equal indexes change nothing.
  if (CurIndex < NewIndex)
    std::rotate(Cur, Cur + 1, New + 1);
  else if (NewIndex < CurIndex)
    std::rotate(New, Cur, Cur + 1);
}

// This empties the list, releases its storage and resets the step to 4.
void TTreeList::Clear() { SetCapacity(0); }

int TTreeList::IndexOf(const void* Item) const {
  const auto Found = std::find(FList.begin(), FList.end(), Item);
  return Found == FList.end() ? -1 : int(Found - FList.begin());
}

// ---- TNodeShapeList ----

TTreeNodeShape* TNodeShapeList::Clicked(int X, int Y) const {
  // The scan runs from the highest index down, so the last listed shape under the point wins.
  for (int I = Count() - 1; I >= 0; --I)
    if (GetShape(I)->Clicked(X, Y)) return GetShape(I);
  return nullptr;
}

TTreeNodeShape* TNodeShapeList::Find(const QString& S, bool Partial) const {
  for (int I = 0; I < Count(); ++I) {
    const QString Text = GetShape(I)->SimpleText();
    // A partial match is a case-sensitive substring test. Otherwise the whole text must be equal.
    if (Partial ? Text.contains(S, Qt::CaseSensitive) : Text == S) return GetShape(I);
  }
  return nullptr;
}

TTreeNodeShape* TNodeShapeList::FindObject(const void* Value) const {
  for (int I = 0; I < Count(); ++I)
    if (GetShape(I)->Data() == Value) return GetShape(I);
  return nullptr;
}

void TNodeShapeList::ForEach(const TNodeListForEachProc& Proc) const {
  for (int I = 0; I < Count(); ++I) Proc(GetShape(I));
}

namespace {

// Only the letters a to z change, so that the order stays ordinal.
QString UpperAsciiLetters(QString S) {
  for (QChar& C : S)
    if (C >= u'a' && C <= u'z') C = QChar(C.unicode() - (u'a' - u'A'));
  return S;
}

}  // namespace

int TNodeShapeList::Compare(int I, int J, bool AscendingOrder, bool IgnoreCase) const {
  if (ITree && ITree->Events().OnSortCompare) {
    int Result = 1;
    ITree->Events().OnSortCompare(GetShape(I), GetShape(J), Result);
    return Result;
  }
  QString A = GetShape(I)->SimpleText();
  QString B = GetShape(J)->SimpleText();
  if (IgnoreCase) {
    A = UpperAsciiLetters(std::move(A));
    B = UpperAsciiLetters(std::move(B));
  }
  const int Order = A.compare(B, Qt::CaseSensitive);
  // Clamping to -1, 0 or 1 makes the descending negation a plain flip.
  const int Result = Order < 0 ? -1 : Order > 0 ? 1 : 0;
  return AscendingOrder ? Result : -Result;
}

void TNodeShapeList::ExchangeShapes(int I, int J) {
  // The shapes trade brother indexes as well as list slots.
  GetShape(I)->SwapBrotherIndexes(*GetShape(J));
  Exchange(I, J);
}

void TNodeShapeList::QuickSort(int L, int R, bool AscendingOrder, bool IgnoreCase) {
  int I;
  do {
    I = L;
    int J = R;
    // The pivot is tracked by index because Compare takes indexes. When a swap moves the pivot
    // item, P follows it below.
    int P = (L + R) / 2;
    do {
      // The bounds keep an inconsistent OnSortCompare from running off the list.
      while (I < R && Compare(I, P, AscendingOrder, IgnoreCase) < 0) ++I;
      while (J > L && Compare(J, P, AscendingOrder, IgnoreCase) > 0) --J;
      if (I <= J) {
        if (I != J) ExchangeShapes(I, J);
        if (P == I)
          P = J;
        else if (P == J)
          P = I;
        ++I;
        --J;
      }
    } while (I <= J);
    // The left part recurses and the right part loops, so only one side adds stack depth.
    if (L < J) QuickSort(L, J, AscendingOrder, IgnoreCase);
    L = I;
  } while (I < R);
}

void TNodeShapeList::Sort(bool AscendingOrder, bool IgnoreCase) {
  // A list of 0 or 1 shapes is not sorted, but the tree is still told.
  if (Count() > 1) QuickSort(0, Count() - 1, AscendingOrder, IgnoreCase);
  if (!ITree) return;
  // The shapes are placed and painted in their new order.
  ITree->DiagramChanged();
  ITree->Panel().Invalidate();
}

// ---- TTreeShapeList ----

void TTreeShapeList::SetVisible(bool Value) {
  if (FVisible == Value) return;
  FVisible = Value;
  if (Host()) Host()->Panel().Invalidate();
}

TTreeNodeShape* TTreeShapeList::AddChild(TTreeNodeShape* Node, const QString& Text) const {
  // With no node, Host() must exist: the text becomes a new root at 0,0.
  if (Node) return Node->AddChild(Text);
  TTreeNodeShape* Root = Host()->AddShape(0, 0, Text, nullptr);
  Host()->Panel().Invalidate();
  return Root;
}

void TTreeShapeList::Assign(const TTreeShapeList& Source) {
  // Without this, Clear would destroy the source's own shapes before they are copied.
  if (&Source == this) return;
  // The shapes replaced are destroyed: a shape left out of the list would
  // stay a root of the tree that nothing destroys.
  Host()->Clear();
  // A root's clone brings the clones of its whole sub-tree.
  const TNodeShapeList& Roots = Source.Host()->Roots();
  for (int I = 0; I < Roots.Count(); ++I) Host()->AddCloneShape(Roots.GetShape(I));
}

// ---- TNodeConnectionList ----

void TNodeConnectionList::ForEach(const TConnListForEachProc& Proc) const {
  for (int I = 0; I < Count(); ++I) Proc(GetConnection(I));
}

// ---- TTreeConnectionList ----

TTreeConnectionList::TTreeConnectionList(ITreeHost* ATree)
    : FControlVector(std::make_unique<TTreeConnectionPen>()), ITree(ATree) {}

// This destroys the owned FControlVector pen.
TTreeConnectionList::~TTreeConnectionList() = default;

void TTreeConnectionList::SetSelected(TTreeConnection* Value) {
  if (Value == FSelected) return;
  // FSelected is cleared before the unselect handlers run, so they see no selection.
  if (TTreeConnection* Old = std::exchange(FSelected, nullptr)) {
    // While the panel is being destroyed, unselect events and signals are skipped. Select ones
    // have no such guard.
    if (!ITree->Panel().Destroying()) {
      if (ITree->Events().OnUnSelectConnection) ITree->Events().OnUnSelectConnection(Old);
      if (TTreeSignals* Signals = SignalsOf(*ITree)) emit Signals->connectionUnselected(Old);
    }
  }
  FSelected = Value;
  if (Value) {
    if (ITree->Events().OnSelectConnection) ITree->Events().OnSelectConnection(Value);
    if (TTreeSignals* Signals = SignalsOf(*ITree)) emit Signals->connectionSelected(Value);
  }
  // The panel repaints on every change, including a plain deselect.
  ITree->Panel().Invalidate();
}

}  // namespace kiv
