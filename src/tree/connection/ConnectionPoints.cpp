/*
 * Keeps a connection's points. Each point has one rule per axis saying how its position is found:
 * an offset or percentage of the start or target shape, a fixed value, an offset from the previous
 * or next point, or automatic placement on a shape edge. CalculatePosition turns rules and values
 * into X and Y. ChangeStyle and Move go the other way, rewriting values so the point stays put.
 * Add, Delete and Move first call CheckAuto, which turns a csAuto connection into csLine with its
 * points frozen as shape offsets. TAxis lets the same code serve both axes, and ToStored and
 * FromStored use six integers per point.
 */
#include "kiv/tree/connection/ConnectionPoints.h"

#include <algorithm>
#include <cmath>

#include "kiv/canvas/contract/Canvas3D.h"
#include "kiv/component/PropertyErrors.h"
#include "kiv/panel/control/KivPanelExtended.h"
#include "kiv/platform/KivMath.h"
#include "kiv/tree/base/TreeHost.h"
#include "kiv/tree/connection/TreeConnection.h"
#include "kiv/tree/node/TreeNodeShape.h"
#include "kiv/tree/node/TreeSelection.h"
#include "platform/KivLimits.h"

namespace kiv {

namespace {

// One axis of the point rules: X with a shape's left and width and the chart
// bounds' left, or Y with top, height and the chart bounds' top.
struct TAxis {
  // True selects the X fields and shape extents, false selects Y.
  bool Horizontal;

  TConnectionPointStyle& Style(TConnectionPoint& P) const { return Horizontal ? P.XStyle : P.YStyle; }
  float& Value(TConnectionPoint& P) const { return Horizontal ? P.XValue : P.YValue; }
  float& Position(TConnectionPoint& P) const { return Horizontal ? P.X : P.Y; }
  float Origin(const TTreeNodeShape& S) const { return float(Horizontal ? S.X0() : S.Y0()); }
  float Extent(const TTreeNodeShape& S) const { return float(Horizontal ? S.Width() : S.Height()); }
  // Every shape-relative position includes the chart bounds' left or top; the shift is 0 without a
  // host.
  float Shift(const TTreeConnection& C) const {
    if (!C.Host()) return 0;
    const TRectF& B = C.Host()->Panel().ChartBounds();
    return Horizontal ? B.Left : B.Top;
  }
};

bool IsFromRule(TConnectionPointStyle S) {
  return S == cpsAutoFrom || S == cpsFromPercent || S == cpsFromRel;
}
bool IsToRule(TConnectionPointStyle S) { return S == cpsAutoTo || S == cpsToPercent || S == cpsToRel; }

}  // namespace

void TConnectionPoints::CheckAuto() {
  if (IConnection.Style() == csAuto) FreezeAutoPoints();
}

void TConnectionPoints::FreezeAutoPoints() {
  IConnection.StoreStyle(csLine);
  const int Last = Count() - 1;
  // Runs only with two or more points, though the style still becomes csLine. For example, a point
  // at X 150 with shift 10 and a start shape at X0 100 becomes cpsFromRel with the value 40.
  for (int I = 0; Last > 0 && I <= Last; ++I) {
    // The last point (of two or more) follows the target when there is one.
    const bool UseTarget = I == Last && IConnection.ToShape();
    const TTreeNodeShape* Shape = UseTarget ? IConnection.ToShape() : IConnection.FromShape();
    for (const TAxis Axis : {TAxis{true}, TAxis{false}}) {
      TConnectionPoint& P = Item[I];
      Axis.Style(P) = UseTarget ? cpsToRel : cpsFromRel;
      Axis.Value(P) = Axis.Position(P) - Axis.Shift(IConnection) - (Shape ? Axis.Origin(*Shape) : 0);
    }
  }
}

// The value and the position both start as the given numbers.
int TConnectionPoints::Add(TConnectionPointStyle AXStyle, int Ax, TConnectionPointStyle AYStyle, int Ay) {
  CheckAuto();
  Item.push_back({AXStyle, AYStyle, float(Ax), float(Ay), float(Ax), float(Ay)});
  return Count() - 1;
}

int TConnectionPoints::Add(const TPointF& P) { return Add(Round(P.X), Round(P.Y)); }

void TConnectionPoints::Insert(int Index, int X, int Y) {
  const int Added = Add(X, Y);
  // The point is appended, then rotated into place. For example, Insert(1) on 3 points moves the
  // new point 3 to index 1. An Index at or past the end leaves the point last.
  if (Index < Added) std::rotate(Item.begin() + Index, Item.begin() + Added, Item.end());
}

void TConnectionPoints::Delete(int Index) {
  CheckAuto();
  Item.erase(Item.begin() + Index);
  // Deleting reports ElementChanged, while the other edits only repaint.
  IConnection.ElementChanged(nullptr);
}

void TConnectionPoints::Move(int Index, int DeltaX, int DeltaY) {
  CheckAuto();
  for (const auto& [Axis, Delta] : {std::pair{TAxis{true}, DeltaX}, std::pair{TAxis{false}, DeltaY}}) {
    if (Delta == 0) continue;
    TConnectionPoint& P = Item[Index];
    const TConnectionPointStyle S = Axis.Style(P);
    // Percent and automatic rules become relative rules first, at the current position, so the
    // delta can be added in pixels. An axis with zero delta keeps its rule.
    if (S == cpsAutoTo || S == cpsToPercent)
      ChangeStyle(Index, Axis.Horizontal, cpsToRel);
    else if (S == cpsAutoFrom || S == cpsFromPercent)
      ChangeStyle(Index, Axis.Horizontal, cpsFromRel);
    Axis.Value(P) += float(Delta);
  }
  IConnection.Repaint();
}

void TConnectionPoints::ChangeXStyle(int Index, TConnectionPointStyle AStyle) {
  ChangeStyle(Index, true, AStyle);
  IConnection.Repaint();
}

void TConnectionPoints::ChangeYStyle(int Index, TConnectionPointStyle AStyle) {
  ChangeStyle(Index, false, AStyle);
  IConnection.Repaint();
}

// Converts the point's current position into the value of the new rule, so
// that the point stays where it is.
void TConnectionPoints::ChangeStyle(int Index, bool Horizontal, TConnectionPointStyle AStyle) {
  const TAxis Axis{Horizontal};
  TConnectionPoint& P = Item[Index];
  const TTreeNodeShape* Shape = IsFromRule(AStyle) ? IConnection.FromShape()
                                : IsToRule(AStyle) ? IConnection.ToShape()
                                                   : nullptr;
  // The position minus the chart shift and the chosen shape's origin. Without a shape, only the
  // shift is removed.
  const float Offset = Axis.Position(P) - Axis.Shift(IConnection) - (Shape ? Axis.Origin(*Shape) : 0);
  switch (AStyle) {
    case cpsAutoFrom:
    case cpsAutoTo:
      Axis.Value(P) = 0;
      break;
    case cpsFromPercent:
    case cpsToPercent: {
      const float Extent = Shape ? Axis.Extent(*Shape) : 0;
      // Throws before anything is changed, so the point keeps its old rule and value.
      if (Extent == 0) throw ERangeError("A percentage of a shape needs a shape with a size");
      // For example, an offset of 25 on a width of 80 stores 31.
      Axis.Value(P) = float(Round(Offset * 100 / Extent));
      break;
    }
    case cpsFromRel:
    case cpsToRel:
      Axis.Value(P) = Offset;
      break;
    case cpsFixed:
      // Fixed values are absolute, chart shift included.
      Axis.Value(P) = Axis.Position(P);
      break;
    case cpsPrevious:
    // The value is kept as it is, not converted; only the rule changes.
    case cpsNext:
      break;
  }
  Axis.Style(P) = AStyle;
}

// An automatic point: where the start shape (TowardTarget false) or the
// target meets its neighbouring point, or the other shape when that is its
// neighbour.
void TConnectionPoints::PlaceAuto(int Index, bool TowardTarget) {
  // Without both shapes, the position stays as it was. The start side needs Index + 1 to exist;
  // CalculatePosition sends the last point toward the target instead.
  TTreeNodeShape* From = IConnection.FromShape();
  TTreeNodeShape* To = IConnection.ToShape();
  if (!From || !To) return;
  TConnectionPoint& P = Item[Index];
  if (!TowardTarget) {
    // When both ends are automatic, the point aims at the target's bounds. Otherwise the next
    // point is calculated first and used as a zero-size target.
    if (Item[Index + 1].XStyle == cpsAutoTo) return From->GetConnectionPos(To, P.X, P.Y);
    CalculatePosition(Index + 1);
    const TConnectionPoint& N = Item[Index + 1];
    return From->CalcConnectionPoint(P.X, P.Y, N.X, N.Y, N.X, N.Y);
  }
  // When the previous point is cpsNext, it depends on this one, so the point aims at the start
  // shape's bounds instead.
  if (Index == 0 || Item[Index - 1].XStyle == cpsNext) return To->GetConnectionPos(From, P.X, P.Y);
  const TConnectionPoint& Prev = Item[Index - 1];
  To->CalcConnectionPoint(P.X, P.Y, Prev.X, Prev.Y, Prev.X, Prev.Y);
}

void TConnectionPoints::CalculatePosition(int Index) {
  TConnectionPoint& P = Item[Index];
  const bool IsLast = Index == Count() - 1;
  // Only the X rule marks a point as automatic. The last point always goes toward the target, even
  // with cpsAutoFrom.
  if (P.XStyle == cpsAutoFrom || P.XStyle == cpsAutoTo)
    return PlaceAuto(Index, P.XStyle == cpsAutoTo || IsLast);
  // A cpsNext rule needs the following point calculated first, which recurses forward.
  if (!IsLast && (P.XStyle == cpsNext || P.YStyle == cpsNext)) CalculatePosition(Index + 1);
  for (const TAxis Axis : {TAxis{true}, TAxis{false}}) {
    const TConnectionPointStyle S = Axis.Style(P);
    const float V = Axis.Value(P);
    const TTreeNodeShape* Shape = IsFromRule(S) ? IConnection.FromShape()
                                  : IsToRule(S) ? IConnection.ToShape()
                                                : nullptr;
    float& Pos = Axis.Position(P);
    switch (S) {
      case cpsAutoFrom:
      case cpsAutoTo:
        break;  // only the X rule places automatic points
      case cpsFromPercent:
      case cpsToPercent:
        if (Shape)
          Pos = Axis.Origin(*Shape) + float(Round(Axis.Extent(*Shape) * V / 100)) + Axis.Shift(IConnection);
        break;
      case cpsFromRel:
      case cpsToRel:
        // Without the shape, the position is left unchanged.
        if (Shape) Pos = Axis.Origin(*Shape) + V + Axis.Shift(IConnection);
        break;
      case cpsPrevious:
        // cpsPrevious on the first point gives 0, and cpsNext on the last point gives 0.
        Pos = Index == 0 ? 0 : Axis.Position(Item[Index - 1]) + V;
        break;
      case cpsNext:
        Pos = IsLast ? 0 : Axis.Position(Item[Index + 1]) + V;
        break;
      case cpsFixed:
        Pos = V;
        break;
    }
  }
}

int TConnectionPoints::Clicked(int X, int Y) const {
  ITreeHost* Tree = IConnection.Host();
  if (!Tree) return -1;
  Tree->Panel().Canvas().Calculate2DPosition(X, Y, TreeZ);
  // Each point is hit within a square reaching HandleSize either side of it; the lowest index
  // wins.
  const float S = float(Tree->Selected().HandleSize());
  for (int I = 0; I < Count(); ++I)
    if (std::fabs(Item[I].X - X) <= S && std::fabs(Item[I].Y - Y) <= S) return I;
  return -1;
}

// Order per point: X rule, Y rule, value X, value Y, position X, position Y. Values and positions
// are rounded, so fractions are lost.
TStoredValue TConnectionPoints::ToStored() const {
  std::vector<TStoredValue> Values;
  for (const TConnectionPoint& P : Item)
    for (double V : {double(P.XStyle), double(P.YStyle), double(Round(P.XValue)), double(Round(P.YValue)),
                     double(Round(P.X)), double(Round(P.Y))})
      Values.push_back(TStoredValue::FromInteger(std::int64_t(V)));
  return TStoredValue::FromList(std::move(Values));
}

// Everything is checked before Item is replaced, so a throw leaves the points unchanged. An empty
// list gives no points.
void TConnectionPoints::FromStored(const TStoredValue& Value) {
  if (Value.Kind != TStoredValue::TKind::List || Value.List.size() % 6 != 0)
    throw EPropertyValueError("a list of six integers per point");
  auto Style = [](const TStoredValue& V) {
    const std::int64_t S = V.AsInteger();
    if (S < 0 || S >= ConnectionPointStyleCount)
      throw EPropertyValueError("a point style in 0.." + std::to_string(ConnectionPointStyleCount - 1));
    return TConnectionPointStyle(S);
  };
  auto Coordinate = [](const TStoredValue& V) {
    const std::int64_t C = V.AsInteger();
    if (C < -MaxCoordinate || C > MaxCoordinate)
      throw EPropertyValueError("coordinates in " + std::to_string(-MaxCoordinate) + ".." +
                                std::to_string(MaxCoordinate));
    return float(C);
  };
  std::vector<TConnectionPoint> Read;
  for (std::size_t I = 0; I < Value.List.size(); I += 6) {
    const TStoredValue* V = &Value.List[I];
    Read.push_back(
        {Style(V[0]), Style(V[1]), Coordinate(V[2]), Coordinate(V[3]), Coordinate(V[4]), Coordinate(V[5])});
  }
  Item = std::move(Read);
}

}  // namespace kiv
