#include "kiv/tree/paint/TreePaintIndex.h"

#include <algorithm>
#include <bit>

#include "kiv/tree/Tree.h"
#include "kiv/tree/connection/TreeConnection.h"
#include "kiv/tree/node/TreeNodeShape.h"

namespace kiv {

namespace {

// Items wider than this are kept out of the sorted array, so that one long
// connection does not widen every range query.
constexpr float WideItemWidth = 2048;
// Room around a managed connection's points for its pen and arrow heads.
constexpr float ConnectionMargin = 4;

bool Overlaps(const TRectF& A, const TRectF& B) { return TCustomTree::RectsOverlap(A, B); }

// Visits a shape's sub-tree in paint order: the shape, its connections, its
// cross box, then the children of an expanded shape. A visitor's connection
// answer of false stops the walk.
template <class V>
bool WalkSubTree(TCustomTree& Tree, TTreeNodeShape* Shape, V& Visitor) {
  if (Shape->Visible()) {
    Visitor.OnShape(Shape);
    const TNodeConnectionList* Links = Shape->ConnectionsIfAny();
    if (Links && Links->Count() > 0 && Tree.Connections().Visible() && Links->Visible())
      for (int I = 0; I < Links->Count(); ++I)
        if (!Visitor.OnConnection(Shape, Links->GetConnection(I))) return false;
    const TTreeNodeCrossBox& Cross = Tree.CrossBox();
    if (Cross.Visible() && Cross.Size() > 0 && Shape->HasCrossBox()) Visitor.OnCrossBox(Shape);
  }
  if (Shape->Expanded())
    for (int I = 0; I < Shape->Count(); ++I)
      if (!WalkSubTree(Tree, Shape->Children()[I], Visitor)) return false;
  return true;
}

template <class V>
void WalkRoots(TCustomTree& Tree, V& Visitor) {
  for (int I = 0; I < Tree.Roots().Count(); ++I) WalkSubTree(Tree, Tree.Roots().GetShape(I), Visitor);
}

// A connection is drawn when it has an end shape that is not a hidden child.
bool ConnectionDrawn(const TTreeNodeShape* From, const TTreeConnection* Connection) {
  const TTreeNodeShape* Target = Connection->ToShape();
  return Target && (Target->Parent() != From || From->Expanded());
}

// A digest of everything that decides which items are drawn and where: the
// shown shapes with their rectangles and states, their connections with
// their ends and point rules, in paint order.
class TGeometryDigest {
 public:
  explicit TGeometryDigest(TCustomTree& Tree) {
    Add(Tree.ChartBounds());
    Add(Tree.Connections().Visible());
    Add(Tree.CrossBox().Visible());
    Add(Tree.CrossBox().Size());
    Add(Tree.ShowImages);
  }

  std::uint64_t Value() const { return FHash; }

  void OnShape(TTreeNodeShape* Shape) {
    Add(Shape);
    Add(Shape->Bounds());
    Add(Shape->AdjustedRectangle());
    Add(Shape->Expanded());
  }

  bool OnConnection(TTreeNodeShape*, TTreeConnection* Connection) {
    Add(Connection);
    Add(Connection->Visible());
    Add(int(Connection->Style()));
    Add(Connection->TextLineCount());
    if (const TTreeNodeShape* Target = Connection->ToShape()) {
      Add(Target);
      Add(Target->Bounds());
      Add(Target->Expanded());
    }
    Add(Connection->GetBounds());
    for (const TConnectionPoint& P : Connection->Points().Item) {
      Add(int(P.XStyle) * 16 + int(P.YStyle));
      Add(P.XValue);
      Add(P.YValue);
    }
    return true;
  }

  void OnCrossBox(TTreeNodeShape* Shape) { Add(Shape->Count()); }

 private:
  // splitmix64 finaliser over a running combination.
  void Mix(std::uint64_t V) {
    std::uint64_t Z = FHash ^ (V + 0x9E3779B97F4A7C15ull + (FHash << 6) + (FHash >> 2));
    Z = (Z ^ (Z >> 30)) * 0xBF58476D1CE4E5B9ull;
    Z = (Z ^ (Z >> 27)) * 0x94D049BB133111EBull;
    FHash = Z ^ (Z >> 31);
  }
  void Add(const void* P) { Mix(reinterpret_cast<std::uintptr_t>(P)); }
  void Add(bool B) { Mix(B ? 1 : 2); }
  void Add(int I) { Mix(std::uint64_t(std::uint32_t(I)) + 3); }
  void Add(float F) { Mix(std::bit_cast<std::uint32_t>(F)); }
  void Add(const TRectF& R) {
    Add(R.Left);
    Add(R.Top);
    Add(R.Right);
    Add(R.Bottom);
  }

  std::uint64_t FHash = 0x243F6A8885A308D3ull;
};

TRectF PointsExtent(const TTreeConnection& Connection) {
  const std::vector<TConnectionPoint>& Points = Connection.Points().Item;
  TRectF R{Points[0].X, Points[0].Y, Points[0].X, Points[0].Y};
  for (const TConnectionPoint& P : Points) {
    R.Left = std::min(R.Left, P.X);
    R.Top = std::min(R.Top, P.Y);
    R.Right = std::max(R.Right, P.X);
    R.Bottom = std::max(R.Bottom, P.Y);
  }
  return R;
}

// Where a drawn connection can put pixels. A connection with its own route
// draws only when its bounds meet the visible area; one drawn by the child
// manager draws around its points, and anywhere when it has text.
TRectF ConnectionExtent(TTreeConnection& Connection) {
  constexpr float Anywhere = 3.0e38f;
  if (Connection.Style() != csAuto) return Connection.GetBounds();
  if (Connection.Points().Count() == 0 || Connection.TextLineCount() > 0)
    return {-Anywhere, -Anywhere, Anywhere, Anywhere};
  const float Margin =
      float(std::max(Connection.EffectiveArrowFrom().Size(), Connection.EffectiveArrowTo().Size())) +
      ConnectionMargin;
  const TRectF R = PointsExtent(Connection);
  return {R.Left - Margin, R.Top - Margin, R.Right + Margin, R.Bottom + Margin};
}

TRectF CrossBoxExtent(TCustomTree& Tree, TTreeNodeShape* Shape) {
  const TPointF Centre = Shape->CalcXYCross(Shape->Parent());
  const float Size = float(Tree.CrossBox().Size());
  return {Centre.X - Size, Centre.Y - Size, Centre.X + Size, Centre.Y + Size};
}

}  // namespace

// The full walk: draws like the shapes' own DoDraw and records every item.
class TTreePaintIndex::TRecorder {
 public:
  TRecorder(TCustomTree& Tree, TTreePaintIndex& Index) : FTree(Tree), FIndex(Index) {}

  void OnShape(TTreeNodeShape* Shape) {
    if (Shape->InsideTreeBounds()) Shape->Draw();
    Record(Shape->Bounds(), Shape, nullptr, TItemKind::Shape);
  }

  bool OnConnection(TTreeNodeShape* From, TTreeConnection* Connection) {
    const bool Drawn = ConnectionDrawn(From, Connection);
    if (Drawn && !Connection->Draw()) {
      Stopped = true;
      return false;
    }
    if (Connection->Tree() != &FTree) Connection->SetTree(&FTree);
    const TRectF& Bounds = Connection->GetBounds();
    FTree.IncludeInTotalBounds(Bounds);
    FIndex.IConnectionBounds = FIndex.IHasConnectionBounds ? Union(FIndex.IConnectionBounds, Bounds) : Bounds;
    FIndex.IHasConnectionBounds = true;
    if (Drawn && Connection->Visible()) Record(ConnectionExtent(*Connection), From, Connection, TItemKind::Connection);
    return true;
  }

  void OnCrossBox(TTreeNodeShape* Shape) {
    FTree.CrossBox().Draw(Shape->CalcXYCross(Shape->Parent()), Shape->Expanded());
    Record(CrossBoxExtent(FTree, Shape), Shape, nullptr, TItemKind::CrossBox);
  }

  bool Stopped = false;

 private:
  static TRectF Union(const TRectF& A, const TRectF& B) {
    return {std::min(A.Left, B.Left), std::min(A.Top, B.Top), std::max(A.Right, B.Right),
            std::max(A.Bottom, B.Bottom)};
  }

  void Record(const TRectF& Extent, TTreeNodeShape* Shape, TTreeConnection* Connection, TItemKind Kind) {
    FIndex.IItems.push_back({Extent, Shape, Connection, int(FIndex.IItems.size()), Kind});
  }

  TCustomTree& FTree;
  TTreePaintIndex& FIndex;
};

void TTreePaintIndex::DrawRoots(TCustomTree& Tree) {
  TGeometryDigest Digest(Tree);
  WalkRoots(Tree, Digest);
  if (IValid && Digest.Value() == IGeometry)
    DrawIndexed(Tree);
  else
    DrawAll(Tree);
}

void TTreePaintIndex::DrawAll(TCustomTree& Tree) {
  IValid = false;
  IItems.clear();
  IWideItems.clear();
  IHasConnectionBounds = false;
  TRecorder Recorder(Tree, *this);
  bool Stopped = false;
  for (int I = 0; I < Tree.Roots().Count(); ++I) {
    Recorder.Stopped = false;
    WalkSubTree(Tree, Tree.Roots().GetShape(I), Recorder);
    Stopped = Stopped || Recorder.Stopped;
  }
  // A stopped walk has not seen every item: the next paint walks again.
  if (Stopped) return;
  // Drawing can settle the managed connections' points: digest them as drawn.
  TGeometryDigest Digest(Tree);
  WalkRoots(Tree, Digest);
  IGeometry = Digest.Value();
  Build();
  IValid = true;
}

void TTreePaintIndex::Build() {
  IMaxWidth = 0;
  const auto Wide = std::stable_partition(IItems.begin(), IItems.end(), [](const TItem& Item) {
    return Item.Extent.Right - Item.Extent.Left <= WideItemWidth;
  });
  IWideItems.assign(Wide, IItems.end());
  IItems.erase(Wide, IItems.end());
  for (const TItem& Item : IItems) IMaxWidth = std::max(IMaxWidth, Item.Extent.Right - Item.Extent.Left);
  std::sort(IItems.begin(), IItems.end(),
            [](const TItem& A, const TItem& B) { return A.Extent.Left < B.Extent.Left; });
  IItems.shrink_to_fit();
}

void TTreePaintIndex::DrawIndexed(TCustomTree& Tree) {
  if (IHasConnectionBounds) Tree.IncludeInTotalBounds(IConnectionBounds);
  const TRectF& View = Tree.VisibleBounds();
  IHits.clear();
  const auto First = std::lower_bound(IItems.begin(), IItems.end(), View.Left - IMaxWidth,
                                      [](const TItem& Item, float X) { return Item.Extent.Left < X; });
  for (auto It = First; It != IItems.end() && It->Extent.Left <= View.Right; ++It)
    if (Overlaps(It->Extent, View)) IHits.push_back(&*It);
  for (const TItem& Item : IWideItems)
    if (Overlaps(Item.Extent, View)) IHits.push_back(&Item);
  std::sort(IHits.begin(), IHits.end(), [](const TItem* A, const TItem* B) { return A->Order < B->Order; });
  for (const TItem* Item : IHits)
    if (!DrawItem(Tree, *Item)) {
      // A connection failed where it drew before: walk everything next time.
      IValid = false;
      return;
    }
}

bool TTreePaintIndex::DrawItem(TCustomTree& Tree, const TItem& Item) {
  switch (Item.Kind) {
    case TItemKind::Shape:
      Item.Shape->Draw();
      return true;
    case TItemKind::Connection:
      return Item.Connection->Draw();
    case TItemKind::CrossBox:
      Tree.CrossBox().Draw(Item.Shape->CalcXYCross(Item.Shape->Parent()), Item.Shape->Expanded());
      return true;
  }
  return true;
}

}  // namespace kiv
