#pragma once
// Light-weight element lists. None owns its items.
//
// TTreeList keeps its items in a std::vector whose capacity grows by a step
// that follows it (4 up to 8 entries, 16 up to 64, a quarter of the capacity
// above), so that a diagram of hundreds of thousands of nodes appends in
// amortised constant time.
#include <QString>
#include <memory>
#include <vector>

#include "kiv/platform/KivTypes.h"
#include "kiv/tree/base/TreeHost.h"
#include "kiv/tree/base/TreeTypes.h"
#include "kiv/tree/format/TreeConnectionPen.h"

namespace kiv {

/// A list of tree elements that owns none of them.
class TTreeList {
 public:
  TTreeList() = default;
  TTreeList(const TTreeList&) = delete;
  TTreeList& operator=(const TTreeList&) = delete;
  virtual ~TTreeList() = default;

  int Count() const { return int(FList.size()); }
  // Raising the count fills the new places with nothing.
  void SetCount(int Value);
  int Capacity() const { return int(FList.capacity()); }
  void SetCapacity(int Value);
  // Growth step of the next enlargement.
  int Delta() const { return IDelta; }

  int Add(void* Item);
  void Insert(int Index, void* Item);
  // Removes the entry; the later ones move one place forward.
  void Delete(int Index);
  // Deletes the first occurrence; its former index, or -1.
  int Remove(const void* Item);
  // Deletes the last occurrence; its former index, or -1. Cheap for items
  // near the end, as when an owner destroys its components last first.
  int RemoveFromEnd(const void* Item);
  void Exchange(int Index1, int Index2);
  // Moves an entry, shifting the ones in between.
  void Move(int CurIndex, int NewIndex);
  // Count and capacity become 0.
  void Clear();
  int IndexOf(const void* Item) const;
  // Removes every entry Pred(item) holds for, keeping the order, in one pass.
  template <class TPred>
  void RemoveIf(TPred Pred) {
    std::erase_if(FList, Pred);
  }
  void* Get(int Index) const { return FList[std::size_t(Index)]; }
  void Put(int Index, void* Item) { FList[std::size_t(Index)] = Item; }

 private:
  // Makes room for one more item by the growth step.
  void GrowWhenFull();

  std::vector<void*> FList;
  int IDelta = 0;
};

/// A list of node shapes of a tree, in order; it owns none of them.
class TNodeShapeList : public TTreeList {
 public:
  explicit TNodeShapeList(ITreeHost* ATree = nullptr) : ITree(ATree) {}

  TCustomTree* Tree() const { return ITree ? ITree->TreeControl() : nullptr; }
  void SetTree(ITreeHost* Value) { ITree = Value; }
  ITreeHost* Host() const { return ITree; }

  int Add(TTreeNodeShape* Node) { return TTreeList::Add(Node); }
  TTreeNodeShape* GetShape(int Index) const { return static_cast<TTreeNodeShape*>(Get(Index)); }
  TTreeNodeShape* operator[](int Index) const { return GetShape(Index); }
  TTreeNodeShape* First() const { return Count() > 0 ? GetShape(0) : nullptr; }
  TTreeNodeShape* Last() const { return Count() > 0 ? GetShape(Count() - 1) : nullptr; }

  // The last node (drawn on top) that reports a hit at a point in control pixels.
  TTreeNodeShape* Clicked(int X, int Y) const;
  // The first node whose SimpleText equals S (or contains it, with Partial);
  // case-sensitive.
  TTreeNodeShape* Find(const QString& S, bool Partial) const;
  TTreeNodeShape* FindObject(const void* Value) const;
  void ForEach(const TNodeListForEachProc& Proc) const;
  // In-place quicksort by text, or by the tree's OnSortCompare when set;
  // exchanges carry the nodes' BrotherIndex along. Repaints the tree.
  void Sort(bool AscendingOrder, bool IgnoreCase);

 private:
  int Compare(int I, int J, bool AscendingOrder, bool IgnoreCase) const;
  void ExchangeShapes(int I, int J);
  void QuickSort(int L, int R, bool AscendingOrder, bool IgnoreCase);

  ITreeHost* ITree;
};

/// The tree's list of all shapes.
class TTreeShapeList : public TNodeShapeList {
 public:
  using TNodeShapeList::TNodeShapeList;

  bool Visible() const { return FVisible; }
  // Repaints the tree.
  void SetVisible(bool Value);
  // A child of Node with that text, or a root when Node is none.
  TTreeNodeShape* AddChild(TTreeNodeShape* Node, const QString& Text) const;
  // Replaces the tree's shapes (and their connections) by a clone of each
  // root of Source's tree with its sub-tree; nothing when Source is this list.
  void Assign(const TTreeShapeList& Source);

 private:
  bool FVisible = true;
};

/// The connections that start at a node.
class TNodeConnectionList : public TTreeList {
 public:
  TNodeConnectionList() = default;

  int Add(TTreeConnection* Connection) { return TTreeList::Add(Connection); }
  TTreeConnection* GetConnection(int Index) const { return static_cast<TTreeConnection*>(Get(Index)); }
  TTreeConnection* operator[](int Index) const { return GetConnection(Index); }
  bool Visible() const { return FVisible; }
  // Repaints through the first connection.
  void SetVisible(bool Value);
  void ForEach(const TConnListForEachProc& Proc) const;

  // The first connection in list order hit at a point; none when the list
  // is hidden.
  TTreeConnection* Clicked(int X, int Y) const;
  // Removes AConnection from the list; whether it was removed.
  virtual bool DeleteConnection(TTreeConnection* AConnection);
  // Destroys every connection of the list that ends at AShape.
  void DeleteAllTo(TTreeNodeShape* AShape);
  // Destroys the connections one by one, always the first remaining.
  void DestroyAll();
  // The first connection to AShape, or none.
  TTreeConnection* ToShape(const TTreeNodeShape* AShape) const;

 private:
  bool FVisible = true;
};

using TDeleteConnectionEvent = std::function<void(TTreeConnection* Sender, bool& AllowDelete)>;

/// The tree's list of all connections, with the selected one.
class TTreeConnectionList : public TNodeConnectionList {
 public:
  explicit TTreeConnectionList(ITreeHost* ATree);
  ~TTreeConnectionList() override;

  TCustomTree* Tree() const { return ITree->TreeControl(); }
  // Asks OnDeleting; when allowed, clears Selected if it is AConnection,
  // then removes it and repaints.
  bool DeleteConnection(TTreeConnection* AConnection) override;

  TTreeConnection* Selected() const { return FSelected; }
  // A different connection: the old one loses the selection
  // (OnUnSelectConnection, unless the tree is being destroyed), the new one
  // gains it (OnSelectConnection), the tree repaints.
  void SetSelected(TTreeConnection* Value);
  // Pen of the control vectors of curve handles.
  TTreeConnectionPen& ControlVector() { return *FControlVector; }
  // The connection end being dragged snaps to this handle of a shape.
  TTreeShapeHandle MagneticHandle() const { return FMagneticHandle; }
  void SetMagneticHandle(TTreeShapeHandle Value) { FMagneticHandle = Value; }
  const TPointF& MagneticPos() const { return FMagneticPos; }
  void SetMagneticPos(const TPointF& Value) { FMagneticPos = Value; }

  TDeleteConnectionEvent OnDeleting;

 private:
  std::unique_ptr<TTreeConnectionPen> FControlVector;
  TTreeShapeHandle FMagneticHandle = rcNone;
  TPointF FMagneticPos;
  TTreeConnection* FSelected = nullptr;
  ITreeHost* ITree;
};

}  // namespace kiv
