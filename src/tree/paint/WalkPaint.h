#pragma once
// Paints most or all of a diagram without asking the index: every root is
// walked in rank order and the items that meet the areas are drawn as they
// come, which is the order of a full walk. When most items show (a map, a
// view zoomed out over the whole diagram) this costs no query and no sort,
// and reads the shapes in the order they were made. The items picked are
// the ones a query of the index over the same areas would give.
#include <vector>

#include "kiv/platform/KivGeometry.h"
#include "kiv/tree/base/TreeHost.h"
#include "kiv/tree/node/TreeLists.h"
#include "kiv/tree/node/TreeNodeShape.h"
#include "tree/paint/AreaMath.h"
#include "tree/paint/ItemExtent.h"
#include "tree/paint/TreeDrawItem.h"
#include "tree/paint/TreeWalk.h"

namespace kiv {

/// Draws the items over some areas by walking every root in rank order.
class TWalkPaint {
 public:
  // Areas are already grown by Reach; a shape draws only when its extent,
  // grown by Reach, also meets View. Draw(Item) returns false when a
  // connection refuses to draw, which ends its root's walk.
  TWalkPaint(ITreeHost& Tree, const std::vector<TRectF>& Areas, const TRectF& View, float Reach)
      : FTree(Tree), FAreas(Areas), FView(View), FReach(Reach) {}

  template <class F>
  void Paint(TTreePaintWalk& Walk, F&& Draw) {
    TNodeShapeList& Roots = FTree.Roots();
    for (int I = 0; I < Roots.Count(); ++I) {
      TTreeNodeShape* Root = Roots[I];
      const TRectF& Items = Root->PaintState().ItemsArea;
      if (!MeetsAnArea(Items)) continue;
      TVisitor<F> Visitor{*this, Root, InsideAnArea(Items), Draw};
      Walk.Walk(FTree, Root, Visitor);
    }
  }

 private:
  // Draws a root's items that meet the areas; all of them when the root's
  // items lie inside one of them.
  template <class F>
  struct TVisitor {
    TWalkPaint& Paint;
    TTreeNodeShape* Root;
    bool AllShow;
    F& Draw;

    void OnShape(TTreeNodeShape* Shape) {
      if (AllShow) {
        Draw(TTreeDrawItem{{}, Shape, Root, 0, TTreeDrawKind::Shape});
        return;
      }
      const TRectF Extent = ShapeExtent(Paint.FTree, *Shape).Area;
      if (Paint.MeetsAnArea(Extent) && RectsOverlap(Grown(Extent, Paint.FReach), Paint.FView))
        Draw(TTreeDrawItem{Extent, Shape, Root, 0, TTreeDrawKind::Shape});
    }
    bool OnConnection(TTreeNodeShape* From, TTreeConnection* Connection) {
      if (!ConnectionDrawn(*From, *Connection)) return true;
      const TRectF Extent = ConnectionExtent(*Connection).Area;
      return !(AllShow || Paint.MeetsAnArea(Extent)) ||
             Draw(TTreeDrawItem{Extent, Connection, Root, 0, TTreeDrawKind::Connection});
    }
    void OnCrossBox(TTreeNodeShape* Shape) {
      if (AllShow || Paint.MeetsAnArea(CrossBoxExtent(Paint.FTree, *Shape)))
        Draw(TTreeDrawItem{{}, Shape, Root, 0, TTreeDrawKind::CrossBox});
    }
  };

  bool MeetsAnArea(const TRectF& R) const {
    for (const TRectF& Area : FAreas)
      if (RectsOverlap(R, Area)) return true;
    return false;
  }

  bool InsideAnArea(const TRectF& R) const {
    if (!Inside(R, Grown(FView, FReach))) return false;
    for (const TRectF& Area : FAreas)
      if (Inside(R, Area)) return true;
    return false;
  }

  ITreeHost& FTree;
  const std::vector<TRectF>& FAreas;
  TRectF FView;
  float FReach;
};

}  // namespace kiv
