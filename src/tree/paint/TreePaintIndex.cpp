#include "tree/paint/TreePaintIndex.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <utility>

#include "kiv/canvas/attributes/KivBrush.h"
#include "kiv/canvas/attributes/KivGradient.h"
#include "kiv/canvas/attributes/KivPen.h"
#include "kiv/canvas/attributes/KivShadow.h"
#include "kiv/canvas/contract/Canvas3D.h"
#include "kiv/panel/control/KivPanelExtended.h"
#include "kiv/platform/KivGeometry.h"
#include "kiv/platform/KivMath.h"
#include "kiv/tree/base/ChildManager.h"
#include "kiv/tree/base/TreeHost.h"
#include "kiv/tree/connection/TreeConnection.h"
#include "kiv/tree/draw/TreeDrawContext.h"
#include "kiv/tree/element/TreeStrings.h"
#include "kiv/tree/format/TreeCrossBox.h"
#include "kiv/tree/format/TreeHotTrack.h"
#include "kiv/tree/format/TreePage.h"
#include "kiv/tree/node/TreeLists.h"
#include "kiv/tree/node/TreeNodeShape.h"
#include "kiv/tree/node/TreeSelection.h"
#include "kiv/tree/paint/TreeChangeEvents.h"
#include "panel/control/PanelScope.h"
#include "tree/draw/ShapeMarkRun.h"
#include "tree/paint/DrawContextBuilder.h"
#include "tree/paint/ItemExtent.h"
#include "tree/paint/WalkPaint.h"

namespace kiv {

namespace {

// The colour a small shape shows most of, or 0 when it shows nothing.
TAlphaColor MarkColor(TTreeNodeShape& Shape) {
  if (!Shape.Transparent()) {
    if (const TKivGradient* Gradient = Shape.GradientIfAny(); Gradient && Gradient->Visible())
      return Gradient->StartColor();
    if (Shape.PlainFill()) return Shape.Color();
    const TKivBrush& Brush = Shape.EffectiveBrush();
    if (Brush.Style() != TBrushKind::None) return Brush.Color();
  }
  const TKivPen& Border = Shape.EffectiveBorder();
  return Border.Visible() ? Border.Color() : 0;
}

const TKivPen& DefaultConnectionPen() {
  static const TKivPen Pen;
  return Pen;
}

void DrawConnectionMark(const TTreeDetail& Detail, TCanvas3D& Canvas, const TTreeConnection& Connection) {
  const TConnectionPoints& Points = Connection.Points();
  const TKivPen* Pen = Connection.ShownBorder();
  TPointArray Route;
  Route.reserve(std::size_t(Points.Count()));
  for (const TConnectionPoint& P : Points.Items()) Route.push_back({P.X, P.Y});
  Detail.DrawConnectionMark(Canvas, Route, Pen ? *Pen : DefaultConnectionPen());
}

}  // namespace

namespace {

// Start value of the total bounds: any rectangle widens it.
constexpr float FarCorner = 2147483648.0f;
// Areas listeners learn of one by one after a layout; beyond, one holds all.
constexpr std::size_t MaxChangedAreas = 4096;
// A paint over at least this share of the diagram's area walks the diagram
// rather than asking the index and sorting what it gives.
constexpr double WalkShare = 0.5;
// Roots that left are taken out of the index one by one while they are
// fewer than one in this many items; more, and the rest is indexed anew.
constexpr std::size_t ItemsPerRootRemoval = 64;

// Running splitmix64 combination.
class TDigest {
 public:
  void Add(std::uint64_t V) {
    std::uint64_t Z = FHash ^ (V + 0x9E3779B97F4A7C15ull + (FHash << 6) + (FHash >> 2));
    Z = (Z ^ (Z >> 30)) * 0xBF58476D1CE4E5B9ull;
    Z = (Z ^ (Z >> 27)) * 0x94D049BB133111EBull;
    FHash = Z ^ (Z >> 31);
  }
  void Add(const void* P) { Add(std::uint64_t(reinterpret_cast<std::uintptr_t>(P))); }
  void Add(float F) { Add(std::uint64_t(std::bit_cast<std::uint32_t>(F))); }
  void Add(const TRectF& R) {
    Add(R.Left);
    Add(R.Top);
    Add(R.Right);
    Add(R.Bottom);
  }
  std::uint64_t Value() const { return FHash; }

 private:
  std::uint64_t FHash = 0x243F6A8885A308D3ull;
};

}  // namespace

// Collects a root's items in paint order, refreshing connection routes and
// the root's share of the total bounds on the way.
class TTreePaintIndex::TIndexer {
 public:
  TIndexer(TTreePaintIndex& Index, TTreeNodeShape* Root, std::vector<TTreeDrawItem>& Out,
           std::vector<TTreeNodeShape*>& Queue)
      : FIndex(Index), FTree(Index.FTree), FRoot(Root), FOut(Out), FQueue(Queue) {}

  void OnShape(TTreeNodeShape* Shape) {
    Shape->PaintState().ChangeRound = FIndex.IRound;
    Add(ShapeArea(*Shape), Shape, TTreeDrawKind::Shape);
    FollowIncomingLinks(*Shape);
  }

  bool OnConnection(TTreeNodeShape* From, TTreeConnection* Connection) {
    if (ConnectionDrawn(*From, *Connection))
      Add(ConnectionArea(*Connection), Connection, TTreeDrawKind::Connection);
    if (Connection->Host() != &FTree) Connection->SetTree(&FTree);
    FRoot->PaintState().RootBounds = RectUnion(FRoot->PaintState().RootBounds, Connection->GetBounds());
    return true;
  }

  void OnCrossBox(TTreeNodeShape* Shape) {
    Add(CrossBoxExtent(FTree, *Shape), Shape, TTreeDrawKind::CrossBox);
  }

  TRectF Area{FarCorner, FarCorner, -FarCorner, -FarCorner};

 private:
  void Add(const TRectF& Extent, void* Element, TTreeDrawKind Kind) {
    FOut.push_back({Extent, Element, FRoot, FSeq++, Kind});
    Area = RectUnion(Area, Extent);
  }

  TRectF ShapeArea(TTreeNodeShape& Shape) const { return Noted(ShapeExtent(FTree, Shape)); }

  TRectF ConnectionArea(TTreeConnection& Connection) const {
    PrepareConnection(FTree, Connection);
    return Noted(ConnectionExtent(Connection));
  }

  // The extent's area, its reach beyond it kept as the index's widest.
  TRectF Noted(const TItemExtent& Extent) const {
    FIndex.IScreenSlack = std::max(FIndex.IScreenSlack, Extent.ScreenSlack);
    return Extent.Area;
  }

  // Connections into this shape from other roots' sub-trees follow it: their
  // roots are indexed again in the same update.
  void FollowIncomingLinks(TTreeNodeShape& Shape) {
    if (const TNodeShapeList* Sources = Shape.ParentsIfAny()) {
      for (int I = 0; I < Sources->Count(); ++I) Follow(Sources->GetShape(I));
    } else if (TTreeNodeShape* Source = Shape.SingleParentLink()) {
      Follow(Source);
    }
  }

  void Follow(TTreeNodeShape* Source) {
    const std::uint32_t Round = FIndex.IRound;
    if (Source->PaintState().ChangeRound == Round) return;
    TTreeNodeShape* Root = Source->Root();
    if (Root->PaintState().ChangeRound == Round || Root->Host() != &FTree || Root->Parent()) return;
    Root->PaintState().ChangeRound = Round;
    FIndex.Relayout(Root);
    FQueue.push_back(Root);
  }

  TTreePaintIndex& FIndex;
  ITreeHost& FTree;
  TTreeNodeShape* FRoot;
  std::vector<TTreeDrawItem>& FOut;
  std::vector<TTreeNodeShape*>& FQueue;
  std::uint32_t FSeq = 0;
};

TTreePaintIndex::TTreePaintIndex(ITreeHost& Tree) : FTree(Tree), IIndex(CreateSpatialIndex(FKind)) {}

TTreePaintIndex::~TTreePaintIndex() = default;

void TTreePaintIndex::SetKind(TTreeIndexKind Value) {
  if (Value == FKind) return;
  FKind = Value;
  IIndex = CreateSpatialIndex(Value);
  ++IGeneration;
  MarkAllChanged();
}

void TTreePaintIndex::NoteEdit() {
  if (IChanged) return;
  IChanged = true;
  TTreeEditedEvent Edited;
  FTree.Panel().BroadcastEvent(Edited);
}

void TTreePaintIndex::MarkChanged(TTreeNodeShape* Shape) {
  // Marks form an upward-closed set within a round, so each shape is walked
  // over at most once per round and deep chains stay linear; a walk that
  // reaches the root leaves it among the pending ones.
  Shape->PaintState().ChangeRound = IRound;
  TTreeNodeShape* Top = Shape;
  for (TTreeNodeShape* Node = Shape->Parent(); Node && Node->PaintState().ChangeRound != IRound;
       Node = Node->Parent()) {
    Node->PaintState().ChangeRound = IRound;
    Top = Node;
  }
  // Before a full layout there is nothing to pick out.
  if (!Top->Parent() && IBuilt) IPending.insert(Top);
  NoteEdit();
}

void TTreePaintIndex::MarkAllChanged() {
  IBuilt = false;
  // Pending roots may be gone (a tree's Clear deletes them unannounced).
  IPending = {};
  NoteEdit();
}

void TTreePaintIndex::ForgetRoot(TTreeNodeShape* Root) {
  TShapePaintState& State = Root->PaintState();
  // Its items leave the index at the next update, with those of every root
  // that leaves before it.
  if (State.Indexed && IBuilt) {
    IForgotten.push_back({Root, State.ItemsArea});
    NoteChangedArea(State.ItemsArea);
  }
  // The roots after it move up a place. A root indexed at the last update
  // kept its rank unless an earlier change made it stale; one added since
  // sits past every rank still valid.
  if (State.Indexed) IRanksFrom = std::min(IRanksFrom, State.RootRank);
  State.Indexed = false;
  CountCrossBox(Root, false);
  IPending.erase(Root);
  NoteEdit();
}

void TTreePaintIndex::NoteChangedArea(const TRectF& Area) {
  // A tree cleared of millions of roots tells its listeners of one area.
  if (IChangedAreas.size() >= MaxChangedAreas) {
    TRectF All = Area;
    for (const TRectF& Changed : IChangedAreas) All = RectUnion(All, Changed);
    IChangedAreas = {All};
    return;
  }
  IChangedAreas.push_back(Area);
}

void TTreePaintIndex::DropForgottenRoots() {
  if (IForgotten.empty()) return;
  if (IForgotten.size() < IIndex->Count() / ItemsPerRootRemoval) {
    for (const auto& [Root, Area] : IForgotten) IIndex->RemoveRoot(Root, Area);
  } else {
    // Many roots left (a cleared tree): keep the others in one pass.
    std::unordered_set<const TTreeNodeShape*> Gone;
    for (const auto& Forgotten : IForgotten) Gone.insert(Forgotten.first);
    std::vector<TTreeDrawItem> Kept;
    IIndex->Query({-Anywhere, -Anywhere, Anywhere, Anywhere}, Kept);
    std::erase_if(Kept, [&](const TTreeDrawItem& Item) { return Gone.contains(Item.Root); });
    IIndex->Assign(std::move(Kept));
  }
  IForgotten = {};
}

void TTreePaintIndex::PlaceInList(TTreeNodeShape* Shape, bool Bottom) {
  Shape->PaintState().ListOrder = Bottom ? --IListBottom : ++IListTop;
  // A root brought to the front or sent to the back of the roots moves the
  // ones behind it.
  if (Shape->Parent()) return;
  if (Bottom)
    IRanksFrom = 0;
  else if (Shape->PaintState().Indexed)
    IRanksFrom = std::min(IRanksFrom, Shape->PaintState().RootRank);
}

void TTreePaintIndex::CountCrossBox(TTreeNodeShape* Root, bool Counted) {
  TShapePaintState& State = Root->PaintState();
  if (State.AutoCross == Counted) return;
  State.AutoCross = Counted;
  if (Counted)
    ++ICrossRoots;
  else
    --ICrossRoots;
}

std::uint64_t TTreePaintIndex::SettingsDigest() const {
  TDigest D;
  // Shapes sit at the chart's corner; its size does not move them, so passes
  // into other rectangles (a map, an export) keep the index.
  D.Add(FTree.Panel().ChartBounds().Left);
  D.Add(FTree.Panel().ChartBounds().Top);
  D.Add(std::uint64_t(FTree.Connections().Visible()) | std::uint64_t(FTree.ShowImages()) << 1 |
        std::uint64_t(FTree.CrossBox().Visible()) << 2 |
        std::uint64_t(FTree.Panel().Border().Visible()) << 3 |
        std::uint64_t(FTree.Page().Border().Visible()) << 4);
  D.Add(std::uint64_t(std::uint32_t(FTree.CrossBox().Size())));
  D.Add(std::uint64_t(FTree.Panel().BorderWidth()) << 32 | std::uint32_t(FTree.Panel().BevelWidth()));
  D.Add(std::uint64_t(FTree.Panel().BevelInner()) << 8 | std::uint64_t(FTree.Panel().BevelOuter()));
  D.Add(FTree.Page().Border().Width());
  D.Add(FTree.Images());
  D.Add(FTree.ImageLevels());
  const TChildManager* Manager = FTree.ChildManager();
  D.Add(Manager);
  if (Manager) D.Add(Manager->LayoutDigest());
  const TTreeConnection& Template = FTree.DefaultConnection();
  D.Add(std::uint64_t(ArrowSize(Template.ArrowFromIfAny())) << 32 |
        std::uint32_t(ArrowSize(Template.ArrowToIfAny())));
  D.Add(PenWidth(Template.BorderIfAny()));
  return D.Value();
}

void TTreePaintIndex::Relayout(TTreeNodeShape* Root) {
  FTree.SetTotalBounds({FarCorner, FarCorner, 0, 0});
  Root->ReCalcPositions(int(Root->PaintState().RootRank));
  Root->PaintState().RootBounds = FTree.TotalBounds();
  ++ILaidOut;
}

void TTreePaintIndex::Enqueue(TTreeNodeShape* Root, std::vector<TTreeNodeShape*>& Queue) {
  Root->PaintState().ChangeRound = IRound;
  Queue.push_back(Root);
}

void TTreePaintIndex::RelayoutAll(std::vector<TTreeNodeShape*>& Queue) {
  TNodeShapeList& Roots = FTree.Roots();
  ICrossRoots = 0;
  for (int I = 0; I < Roots.Count(); ++I) {
    TTreeNodeShape* Root = Roots[I];
    Root->PaintState().AutoCross = false;
    CountCrossBox(Root, Root->AutoPositionLeft() && Root->HasCrossBox());
    Relayout(Root);
    Enqueue(Root, Queue);
  }
}

bool TTreePaintIndex::RelayoutFollower(TTreeNodeShape* Root) {
  const int X0 = Root->X0(), Y0 = Root->Y0();
  const TRectF Share = Root->PaintState().RootBounds;
  Relayout(Root);
  if (Root->X0() != X0 || Root->Y0() != Y0) return true;
  // Same place, same sub-tree: the share its connections widened holds.
  Root->PaintState().RootBounds = Share;
  return false;
}

void TTreePaintIndex::RelayoutChanged(std::uint32_t ListFrom, std::vector<TTreeNodeShape*>& Queue) {
  TNodeShapeList& Roots = FTree.Roots();
  const std::uint32_t Count = std::uint32_t(Roots.Count());
  std::vector<TTreeNodeShape*> Changed;
  // Taken whole: clearing a set that once held many roots would cost its
  // buckets each time.
  for (TTreeNodeShape* Root : std::exchange(IPending, {})) {
    const std::uint32_t Rank = Root->PaintState().RootRank;
    if (Rank < Count && Roots[int(Rank)] == Root) Changed.push_back(Root);
  }
  std::sort(Changed.begin(), Changed.end(), [](const TTreeNodeShape* A, const TTreeNodeShape* B) {
    return A->PaintState().RootRank < B->PaintState().RootRank;
  });
  // The first automatically placed root makes room for cross boxes when any
  // such root shows one: when that turns, all of them move.
  const bool HadCrossBoxes = ICrossRoots > 0;
  for (TTreeNodeShape* Root : Changed) {
    NoteAutoPlacement(Root);
    CountCrossBox(Root, Root->AutoPositionLeft() && Root->HasCrossBox());
  }
  std::uint32_t ChainFrom = HadCrossBoxes != (ICrossRoots > 0) ? 0 : ListFrom;
  // An automatically placed root follows the nearest one before it that is
  // placed the same way (across, down). A changed root, or a follower that
  // moved, opens the chains: the next such root is laid out too, and closes
  // its chain when it stays in place.
  bool Across = false, Down = false;
  std::uint32_t From = 0;
  std::size_t Next = 0;
  for (;;) {
    std::uint32_t Rank = Next < Changed.size() ? Changed[Next]->PaintState().RootRank : Count;
    if (Across) Rank = std::min(Rank, IAutoLeft.NextFrom(From));
    if (Down) Rank = std::min(Rank, IAutoTop.NextFrom(From));
    if (ChainFrom < Count && ChainFrom <= Rank) {
      Across = Down = true;
      From = std::exchange(ChainFrom, Count);
      continue;
    }
    if (Rank >= Count) break;
    From = Rank + 1;
    TTreeNodeShape* Root = Roots[int(Rank)];
    if (Next < Changed.size() && Changed[Next] == Root) {
      ++Next;
      Relayout(Root);
      Enqueue(Root, Queue);
      // It may have been placed automatically before this change.
      Across = Down = true;
      continue;
    }
    const bool Moved = RelayoutFollower(Root);
    if (Moved) Enqueue(Root, Queue);
    if (Root->AutoPositionLeft()) Across = Moved;
    if (Root->AutoPositionTop()) Down = Moved;
  }
}

void TTreePaintIndex::NoteAutoPlacement(TTreeNodeShape* Root) {
  const std::uint32_t Rank = Root->PaintState().RootRank;
  IAutoLeft.Set(Rank, Root->AutoPositionLeft());
  IAutoTop.Set(Rank, Root->AutoPositionTop());
}

void TTreePaintIndex::Reindex(TTreeNodeShape* Root, std::vector<TTreeDrawItem>* Bulk,
                              std::vector<TTreeNodeShape*>& Queue) {
  if (!Bulk && Root->PaintState().Indexed) {
    IIndex->RemoveRoot(Root, Root->PaintState().ItemsArea);
    NoteChangedArea(Root->PaintState().ItemsArea);
  }
  std::vector<TTreeDrawItem> Local;
  std::vector<TTreeDrawItem>& Out = Bulk ? *Bulk : Local;
  TIndexer Indexer(*this, Root, Out, Queue);
  IWalk.Walk(FTree, Root, Indexer);
  Root->PaintState().ItemsArea = Indexer.Area;
  Root->PaintState().Indexed = true;
  if (!Bulk) NoteChangedArea(Indexer.Area);
  for (const TTreeDrawItem& Item : Local) IIndex->Insert(Item);
}

void TTreePaintIndex::Update() {
  const std::uint64_t Settings = SettingsDigest();
  if (IBuilt && !IChanged && Settings == ISettings) return;
  const bool All = !IBuilt || Settings != ISettings;
  ++IGeneration;
  if (All)
    IForgotten = {};
  else
    DropForgottenRoots();
  // The layout widens the tree's total bounds; here they only collect each
  // root's share.
  const TRectF Saved = FTree.TotalBounds();
  TScopeExit Restore([&] { FTree.SetTotalBounds(Saved); });
  TNodeShapeList& Roots = FTree.Roots();
  // Ranks are renumbered only from where the root list changed.
  const std::uint32_t Count = std::uint32_t(Roots.Count());
  const std::uint32_t ListFrom = All ? 0 : std::min(IRanksFrom, Count);
  IAutoLeft.Resize(Count);
  IAutoTop.Resize(Count);
  for (std::uint32_t I = ListFrom; I < Count; ++I) {
    Roots[int(I)]->PaintState().RootRank = I;
    NoteAutoPlacement(Roots[int(I)]);
  }
  IRanksFrom = Count;
  ILaidOut = 0;
  std::vector<TTreeNodeShape*> Queue;
  if (All)
    RelayoutAll(Queue);
  else
    RelayoutChanged(ListFrom, Queue);
  IPending = {};
  std::vector<TTreeDrawItem> Bulk;
  if (All) {
    IScreenSlack = 0;
    // Room for a shape and a connection each, made once: growing a vector of
    // millions of items holds two copies at a time.
    Bulk.reserve(std::size_t(FTree.Shapes().Count()) + std::size_t(FTree.Connections().Count()));
  }
  for (std::size_t Q = 0; Q < Queue.size(); ++Q) Reindex(Queue[Q], All ? &Bulk : nullptr, Queue);
  if (All) IIndex->Assign(std::move(Bulk));
  IRootBounds.Resize(Roots, ListFrom);
  if (!All)
    for (const TTreeNodeShape* Root : Queue) IRootBounds.Refresh(Roots, Root->PaintState().RootRank);
  ITotal = RectUnion({FarCorner, FarCorner, 0, 0}, IRootBounds.Total());
  ISettings = Settings;
  IBuilt = true;
  IChanged = false;
  ++IRound;
  TTreeLaidOutEvent LaidOut;
  LaidOut.Areas = std::exchange(IChangedAreas, {});
  LaidOut.All = All;
  LaidOut.Total = ITotal;
  FTree.Panel().BroadcastEvent(LaidOut);
}

void TTreePaintIndex::DrawRoots(const std::vector<TRectF>& Areas) {
  Update();
  FTree.IncludeInTotalBounds(ITotal);
  const TRectF& View = FTree.VisibleBounds();
  const TRectF& Chart = FTree.Panel().ChartBounds();
  const float ChartWidth = Chart.Right - Chart.Left;
  const float PerPixel = ChartWidth > 0 ? std::max(1.0f, (View.Right - View.Left) / ChartWidth) : 1.0f;
  // A shape draws when what it draws (its extent, its shadow, the handles
  // and outlines of selection and hot tracking) meets the visible area.
  const float Reach = (IScreenSlack + SelectionReach()) * PerPixel;
  std::vector<TRectF> Reached;
  Reached.reserve(Areas.size());
  for (const TRectF& Area : Areas) Reached.push_back(Grown(Area, Reach));
  if (FLevelOfDetail) IDetail = TTreeDetail(FTree.Panel().Canvas(), View);
  TScopeExit FullDetail([this] { IDetail = TTreeDetail(); });
  const TTreeDrawContext Context = BuildDrawContext(FTree, IDetail);
  TShapeMarkRun Marks(FTree.Panel().Canvas());
  const auto Draw = [&](const TTreeDrawItem& Item) {
    ++IDrawn;
    return DrawItem(Context, Marks, Item);
  };
  IDrawn = 0;
  // While a whole diagram is packed in the background, a walk draws what a
  // query would, without waiting for it.
  if (MostShow(Reached) || !IIndex->Ready()) {
    TWalkPaint(FTree, Reached, View, Reach).Paint(IWalk, Draw);
    Marks.End();
    return;
  }
  IOrder.Clear();
  const auto Pick = [&](const TTreeDrawItem& Item) {
    if (Item.Kind != TTreeDrawKind::Shape || RectsOverlap(Grown(Item.Extent, Reach), View)) IOrder.Add(Item);
  };
  for (const TRectF& Area : Reached) IIndex->QueryEach(Area, Pick);
  // An item under two areas is drawn once.
  IOrder.Sort();
  const TTreeNodeShape* Stopped = nullptr;
  const std::uint64_t Indexed = IGeneration;
  IOrder.ForEach([&](const TTreeDrawItem& Item) {
    // A drawing event that brought the index up to date took the items
    // away; its change asks for another paint.
    if (IGeneration != Indexed) return;
    // A refusing connection ends its root's walk; other roots still draw.
    if (Item.Root != Stopped && !Draw(Item)) Stopped = Item.Root;
  });
  Marks.End();
}

bool TTreePaintIndex::MostShow(const std::vector<TRectF>& Areas) const {
  if (!IIndex->Spatial()) return false;
  double Shown = 0;
  for (const TRectF& Area : Areas) Shown += SharedSize(Area, ITotal);
  const double Whole = SharedSize(ITotal, ITotal);
  return Whole > 0 && Shown >= WalkShare * Whole;
}

float TTreePaintIndex::SelectionReach() const {
  const float Outline = std::max(FTree.Selected().Border().Width(), FTree.HotTrack().Border().Width());
  return float(FTree.Selected().HandleSize()) + Outline + PenSpill;
}

bool TTreePaintIndex::DrawItem(const TTreeDrawContext& Context, TShapeMarkRun& Marks,
                               const TTreeDrawItem& Item) {
  if (Item.Kind == TTreeDrawKind::Shape && IDetail.TinyShape(Item.Shape()->Bounds())) {
    Marks.Draw(Item.Shape()->Bounds(), MarkColor(*Item.Shape()));
    return true;
  }
  Marks.End();
  switch (Item.Kind) {
    case TTreeDrawKind::Shape:
      Item.Shape()->Draw(Context);
      return true;
    case TTreeDrawKind::Connection:
      if (!IDetail.ShortConnection(Item.Extent)) return Item.Connection()->Draw();
      if (Item.Connection()->Visible())
        DrawConnectionMark(IDetail, FTree.Panel().Canvas(), *Item.Connection());
      return true;
    case TTreeDrawKind::CrossBox:
      FTree.CrossBox().Draw(Item.Shape()->CalcXYCross(Item.Shape()->Parent()), Item.Shape()->Expanded());
      return true;
  }
  return true;
}

void TTreePaintIndex::ItemsIn(const TRectF& Area, std::vector<TTreeDrawItem>& Out) {
  Update();
  IIndex->Query(Area, Out);
}

TTreeNodeShape* TTreePaintIndex::ShapeAt(int X, int Y) {
  Update();
  int PX = X, PY = Y;
  FTree.Panel().Canvas().Calculate2DPosition(PX, PY, TreeZ);
  const TPointF At{float(PX), float(PY)};
  IHits.clear();
  IIndex->Query({At.X, At.Y, At.X, At.Y}, IHits);
  TTreeNodeShape* Best = nullptr;
  for (const TTreeDrawItem& Item : IHits) {
    if (Item.Kind != TTreeDrawKind::Shape) continue;
    TTreeNodeShape* Shape = Item.Shape();
    if ((!Best || Shape->PaintState().ListOrder > Best->PaintState().ListOrder) && Shape->ClickedAt(At))
      Best = Shape;
  }
  return Best;
}

}  // namespace kiv
