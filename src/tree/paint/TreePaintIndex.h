#pragma once
// The tree's drawing body and hit test over a maintained index of drawable
// items. Shapes report changes (MarkChanged); the next paint or hit test lays
// out again only the roots whose sub-trees changed (or all after a change of
// the tree's own settings), replaces their items in the index and keeps each
// root's share of the total bounds, so that a paint of an unchanged diagram
// asks the index for the items over the visible area and draws only those,
// in the order a full walk would.
#include <cstdint>
#include <memory>
#include <unordered_set>
#include <utility>
#include <vector>

#include "kiv/platform/KivTypes.h"
#include "kiv/tree/draw/TreeDetail.h"
#include "tree/paint/PaintOrder.h"
#include "tree/paint/RankBits.h"
#include "tree/paint/RootBoundsTree.h"
#include "tree/paint/TreeSpatialIndex.h"
#include "tree/paint/TreeWalk.h"

namespace kiv {

class ITreeHost;
class TShapeMarkRun;
class TTreeNodeShape;
struct TTreeDrawContext;

/// The tree's drawing body and hit test over an index of drawable items.
class TTreePaintIndex {
 public:
  explicit TTreePaintIndex(ITreeHost& Tree);
  ~TTreePaintIndex();
  TTreePaintIndex(const TTreePaintIndex&) = delete;
  TTreePaintIndex& operator=(const TTreePaintIndex&) = delete;

  TTreeIndexKind Kind() const { return FKind; }
  void SetKind(TTreeIndexKind Value);

  // Shape, or something that decides how it is laid out or drawn, changed.
  void MarkChanged(TTreeNodeShape* Shape);
  // Everything is laid out and indexed again at the next use.
  void MarkAllChanged();
  // Root stops being a root of this tree: its items leave the index.
  void ForgetRoot(TTreeNodeShape* Root);
  // Shape enters the shape list at its top (or bottom, with Bottom).
  void PlaceInList(TTreeNodeShape* Shape, bool Bottom = false);

  // Lays out what changed and indexes it; listeners of the tree learn the
  // areas whose drawing changed (TTreeLaidOutEvent).
  void Update();
  // Lays out what changed, widens the total bounds by the diagram's and
  // draws, in the order a full walk would, the items over any of Areas
  // (diagram coordinates, parts of the visible area).
  void DrawRoots(const std::vector<TRectF>& Areas);
  // The top-most shape (in shape-list order) hit at a point in control pixels.
  TTreeNodeShape* ShapeAt(int X, int Y);
  // The items whose extents meet Area (diagram coordinates, touching
  // counts), after bringing the index up to date; unordered.
  void ItemsIn(const TRectF& Area, std::vector<TTreeDrawItem>& Out);
  // Items the last paint asked to draw.
  std::size_t DrawnItemCount() const { return IDrawn; }
  // Roots the last update laid out again.
  std::size_t LaidOutRootCount() const { return ILaidOut; }

  // Whether paints draw what is too small to see as plain marks (on by default).
  bool LevelOfDetail() const { return FLevelOfDetail; }
  void SetLevelOfDetail(bool Value) { FLevelOfDetail = Value; }
  // The level of detail of the paint under way (full detail outside one).
  const TTreeDetail& Detail() const { return IDetail; }

 private:
  class TIndexer;

  std::uint64_t SettingsDigest() const;
  // Tells the tree's listeners about the first change since the last layout.
  void NoteEdit();
  // Area's drawing changed: the next layout tells the tree's listeners.
  void NoteChangedArea(const TRectF& Area);
  // Takes the items of the roots that left out of the index.
  void DropForgottenRoots();
  void Relayout(TTreeNodeShape* Root);
  // Lays out every root.
  void RelayoutAll(std::vector<TTreeNodeShape*>& Queue);
  // Lays out the changed roots and, in root order, the automatically placed
  // roots that follow a moved one, from ListFrom on (where the root list
  // changed) too.
  void RelayoutChanged(std::uint32_t ListFrom, std::vector<TTreeNodeShape*>& Queue);
  // Lays out a root that did not change itself; false (and its share kept)
  // when its place stayed.
  bool RelayoutFollower(TTreeNodeShape* Root);
  void Enqueue(TTreeNodeShape* Root, std::vector<TTreeNodeShape*>& Queue);
  // Records how Root, at its rank, is placed.
  void NoteAutoPlacement(TTreeNodeShape* Root);
  // Counts Root among the automatically placed roots with a cross box (which
  // move the first such root's place) when it is one.
  void CountCrossBox(TTreeNodeShape* Root, bool Counted);
  void Reindex(TTreeNodeShape* Root, std::vector<TTreeDrawItem>* Bulk, std::vector<TTreeNodeShape*>& Queue);
  // Screen pixels beyond a shape's extent that its selection handles and
  // outline, or the hot-track border, may draw.
  float SelectionReach() const;
  // Whether Areas (grown by the reach) cover most of the diagram, so that a
  // walk over it costs less than a query and a sort.
  bool MostShow(const std::vector<TRectF>& Areas) const;
  // Draws one item, a mark within the run of marks; false when a connection
  // refuses to draw.
  bool DrawItem(const TTreeDrawContext& Context, TShapeMarkRun& Marks, const TTreeDrawItem& Item);

  ITreeHost& FTree;
  TTreeIndexKind FKind = TTreeIndexKind::Spatial;
  bool FLevelOfDetail = true;
  TTreeDetail IDetail;
  std::unique_ptr<TTreeSpatialIndex> IIndex;
  TTreePaintWalk IWalk;
  std::uint32_t IRound = 1;
  bool IBuilt = false;
  bool IChanged = true;
  std::uint64_t ISettings = 0;
  // Widest reach, in screen pixels, beyond an item's extent: an automatic
  // connection's pen, a shape's shadow.
  float IScreenSlack = 0;
  TRectF ITotal;
  TRootBoundsTree IRootBounds;
  // Roots changed since the last update.
  std::unordered_set<TTreeNodeShape*> IPending;
  // Roots that left since the last update, with the area of their items
  // (never read through: they may be gone).
  std::vector<std::pair<const TTreeNodeShape*, TRectF>> IForgotten;
  // Ranks below this one still match the root list.
  std::uint32_t IRanksFrom = 0;
  // Ranks of the roots placed automatically across and down.
  TRankBits IAutoLeft;
  TRankBits IAutoTop;
  // Roots whose AutoCross is set.
  std::uint32_t ICrossRoots = 0;
  std::size_t ILaidOut = 0;
  std::int64_t IListTop = 0;
  std::int64_t IListBottom = 0;
  // Items of a point query.
  std::vector<TTreeDrawItem> IHits;
  // Items of the paint under way.
  TPaintOrder IOrder;
  // Counts the changes of the index, which move its items.
  std::uint64_t IGeneration = 0;
  // Extents of what changed since the last layout, for the tree's listeners.
  std::vector<TRectF> IChangedAreas;
  std::size_t IDrawn = 0;
};

}  // namespace kiv
