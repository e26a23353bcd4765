/*
 * Implements a node whose outline is its own list of integer points. TPointItem holds one point,
 * and TPointCollection owns the items and tells the owning polygon of each change so it recomputes
 * its size and repaints. TPolygonShape adds and edits points, computes area and centroid,
 * hit-tests points, takes its bounds from them, and moves them with the node or drags one alone.
 * Child-layout positioning is switched off at construction and again after loading, so the points
 * alone decide the place.
 */
#include "kiv/tree/node/PolygonShape.h"

#include <algorithm>
#include <cstdlib>

#include "kiv/component/ClassBuilder.h"
#include "kiv/platform/KivExceptions.h"
#include "kiv/tree/base/TreeHost.h"
#include "kiv/tree/node/ShapeAutoPosition.h"
#include "kiv/tree/node/TreeSelection.h"
#include "platform/KivLimits.h"

namespace kiv {

// ---- TPointItem ----

const TClassInfo& TPointItem::StaticClassInfo() {
  // X and Y are published as integers limited to plus or minus MaxCoordinate.
  static const TClassInfo Info =
      TClassBuilder<TPointItem>("TPointItem", &TPersistent::StaticClassInfo())
          .Integer("X", &TPointItem::X, &TPointItem::SetX, {}, -MaxCoordinate, MaxCoordinate)
          .Integer("Y", &TPointItem::Y, &TPointItem::SetY, {}, -MaxCoordinate, MaxCoordinate)
          .Build();
  return Info;
}

// An unchanged value returns early and sends nothing; otherwise the owning collection, if any, is
// told.
void TPointItem::SetX(int Value) {
  if (Value == FX) return;
  FX = Value;
  if (ICollection) ICollection->Changed();
}

void TPointItem::SetY(int Value) {
  if (Value == FY) return;
  FY = Value;
  if (ICollection) ICollection->Changed();
}

TPolygonShape* TPointItem::Shape() const { return ICollection ? ICollection->Shape() : nullptr; }

// Copies both coordinates without notifying; TPointCollection::Assign sends a single Changed once
// every item is copied.
void TPointItem::Assign(const TPersistent& Source) {
  if (const auto* Other = dynamic_cast<const TPointItem*>(&Source)) {
    FX = Other->FX;
    FY = Other->FY;
    return;
  }
  TPersistent::Assign(Source);
}

// ---- TPointCollection ----

const TClassInfo& TPointCollection::StaticClassInfo() {
  static const TClassInfo Info{"TPointCollection", &TCollection::StaticClassInfo(), {}, {}};
  return Info;
}

// Every edit of a point or of the list ends here; without an owner nothing is invalidated or
// repainted.
void TPointCollection::Changed() {
  if (!IOwner) return;
  IOwner->InvalidateSize();
  IOwner->Repaint();
}

// Accepts 0 to Limit inclusive. Insert passes Count so that appending is allowed; the others pass
// Count-1, so on an empty collection even index 0 throws ERangeError.
void TPointCollection::CheckIndex(int Index, int Limit) const {
  if (Index < 0 || Index > Limit)
    throw ERangeError("List index out of bounds (" + std::to_string(Index) + ")");
}

TPointItem& TPointCollection::AddItem() { return Insert(Count()); }

// The returned reference stays valid across later inserts, since each item lives in its own
// unique_ptr.
TPointItem& TPointCollection::Insert(int Index) {
  CheckIndex(Index, Count());
  auto Item = std::make_unique<TPointItem>(this);
  TPointItem& Result = *Item;
  FItems.insert(FItems.begin() + Index, std::move(Item));
  Changed();
  return Result;
}

void TPointCollection::Delete(int Index) {
  CheckIndex(Index, Count() - 1);
  FItems.erase(FItems.begin() + Index);
  Changed();
}

void TPointCollection::Clear() {
  if (FItems.empty()) return;
  FItems.clear();
  Changed();
}

TPoint TPointCollection::GetPoint(int Index) const {
  CheckIndex(Index, Count() - 1);
  return {FItems[Index]->X(), FItems[Index]->Y()};
}

void TPointCollection::SetPoint(int Index, const TPoint& Value) {
  CheckIndex(Index, Count() - 1);
  FItems[Index]->SetX(Value.X);
  FItems[Index]->SetY(Value.Y);
}

// Sources that are not point collections go to TCollection::Assign; otherwise the items are
// rebuilt as copies owned by this collection, with one Changed at the end.
void TPointCollection::Assign(const TPersistent& Source) {
  const auto* Other = dynamic_cast<const TPointCollection*>(&Source);
  if (!Other) {
    TCollection::Assign(Source);
    return;
  }
  FItems.clear();
  for (const auto& Item : Other->FItems) {
    FItems.push_back(std::make_unique<TPointItem>(this));
    FItems.back()->Assign(*Item);
  }
  Changed();
}

// ---- TCustomTreeShape ----

TCustomTreeShape::TCustomTreeShape(TComponent* AOwner) : TTreeNodeShape(AOwner, tssCustom) {}

const TClassInfo& TCustomTreeShape::StaticClassInfo() {
  using S = TCustomTreeShape;
  static const TClassInfo Info =
      TClassBuilder<S>("TCustomTreeShape", &TTreeNodeShape::StaticClassInfo())
          .Enum<TTreeShapeStyle>("Style", &S::Style, &S::SetStyle,
                                 [](const S& X) { return X.Style() != tssCustom; })
          .Enum<TTreeNodeImageIndex>(
              "ImageIndex", &S::ImageIndex, &S::SetImageIndex,
              [](const S& X) { return X.ImageIndex() != tiNone && X.ImageIndex() <= tiFolderRadioUnChecked; })
          .Creatable([](TComponent* Owner) -> TComponent* { return new TCustomTreeShape(Owner); })
          .Build();
  return Info;
}

// ---- TPolygonShape ----

TPolygonShape::TPolygonShape(TComponent* AOwner)
    : TCustomTreeShape(AOwner), FPoints(std::make_unique<TPointCollection>(this)) {
  // The child layout may set neither coordinate, so the points alone place the polygon.
  AutoPosition().SetLeft(false);
  AutoPosition().SetTop(false);
}

TPolygonShape::~TPolygonShape() = default;

const TClassInfo& TPolygonShape::StaticClassInfo() {
  using P = TPolygonShape;
  static const TClassInfo Info =
      TClassBuilder<P>("TPolygonShape", &TCustomTreeShape::StaticClassInfo())
          .Collection(
              "Points", [](const P& X) -> const TPointCollection* { return &X.Points(); },
              [](P& X) -> TPointCollection& { return X.Points(); },
              [](const P& X) { return X.Points().Count() > 0; })
          .Creatable([](TComponent* Owner) -> TComponent* { return new TPolygonShape(Owner); })
          .Build();
  return Info;
}

void TPolygonShape::SetPoints(const TPointCollection& Value) { FPoints->Assign(Value); }

TPointItem& TPolygonShape::Add(int X, int Y) { return Insert(FPoints->Count(), X, Y); }

// The item is inserted first and X and Y are then set through the setters, so the polygon may be
// told of the change up to three times.
TPointItem& TPolygonShape::Insert(int Index, int X, int Y) {
  TPointItem& Item = FPoints->Insert(Index);
  Item.SetX(X);
  Item.SetY(Y);
  return Item;
}

// Shoelace sum over each edge, wrapping back to point 0; the sign depends on point order and is
// dropped. For the square (0,0),(2,0),(2,2),(0,2) the edge terms are 0+4+4+0 = 8, giving area 4.
// Fewer than three points give 0.
double TPolygonShape::Area() const {
  double Sum = 0;
  const int N = FPoints->Count();
  for (int I = 0; I < N; ++I) {
    const TPointItem& A = FPoints->Item(I);
    const TPointItem& B = FPoints->Item((I + 1) % N);
    Sum += double(A.X()) * B.Y() - double(A.Y()) * B.X();
  }
  return std::abs(Sum) / 2;
}

// From three points on, the area-weighted formula is used. For the square above, CX = CY = 24 and
// Signed = 8, so the divisor is 24 and the centroid is (1,1). Collinear points make Signed 0, and
// the divisor falls back to 6.
TPointF TPolygonShape::Centroid() const {
  const int N = FPoints->Count();
  if (N == 0) return {};
  const TPointItem& First = FPoints->Item(0);
  if (N == 1) return {float(First.X()), float(First.Y())};
  if (N == 2) {
    const TPointItem& Second = FPoints->Item(1);
    return {(First.X() + Second.X()) * 0.5f, (First.Y() + Second.Y()) * 0.5f};
  }
  double Signed = 0;
  double CX = 0;
  double CY = 0;
  for (int I = 0; I < N; ++I) {
    const TPointItem& A = FPoints->Item(I);
    const TPointItem& B = FPoints->Item((I + 1) % N);
    const double Cross = double(A.X()) * B.Y() - double(B.X()) * A.Y();
    Signed += Cross;
    CX += (A.X() + B.X()) * Cross;
    CY += (A.Y() + B.Y()) * Cross;
  }
  double Divisor = 6 * (Signed / 2);
  if (Divisor == 0) Divisor = 6;
  return {float(CX / Divisor), float(CY / Divisor)};
}

// Returns the first point in list order that lies within Size on both axes, a square box; Size is
// 3 outside a tree. With Size 3, a point at (10,10) and a click at (12,7) hit. Returns -1 when no
// point is hit.
int TPolygonShape::ClickedPoint(int X, int Y) const {
  const int Size = Tree() ? Host()->Selected().HandleSize() : 3;
  for (int I = 0; I < FPoints->Count(); ++I) {
    const TPointItem& P = FPoints->Item(I);
    if (std::abs(P.X() - X) <= Size && std::abs(P.Y() - Y) <= Size) return I;
  }
  return -1;
}

void TPolygonShape::FillSample() {
  if (FPoints->Count() > 0) return;
  static constexpr TPoint Sample[] = {{6, 4}, {21, 8}, {21, 14}, {18, 19}, {14, 14}, {9, 21}, {2, 10}};
  for (const TPoint& P : Sample) Add(P.X, P.Y);
}

// Takes the bounding box of the points; with no points the box is (0,0,0,0). The canvas is not
// used.
void TPolygonShape::RecalcSize(TCanvas3D&) {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
  if (FPoints->Count() > 0) {
    const TPointItem& First = FPoints->Item(0);
    Left = Right = First.X();
    Top = Bottom = First.Y();
    for (int I = 1; I < FPoints->Count(); ++I) {
      const TPointItem& P = FPoints->Item(I);
      Left = std::min(Left, P.X());
      Right = std::max(Right, P.X());
      Top = std::min(Top, P.Y());
      Bottom = std::max(Bottom, P.Y());
    }
  }
  SetRectSilently(Left, Top, Right, Bottom);
  SetSizeState(AutoSize(), true);
}

// Unless a host allows negative coordinates, the offset is limited so that X0 and Y0 stop at 0:
// with X0 5, OfsX -8 becomes -5. The points move first, each setter notifying, and then the base
// moves the node.
void TPolygonShape::MoveRelative(int OfsX, int OfsY, bool MoveChilds) {
  if (!Host() || !Host()->NegativeCoordinates()) {
    OfsX = std::max(OfsX, -X0());
    OfsY = std::max(OfsY, -Y0());
  }
  for (int I = 0; I < FPoints->Count(); ++I) {
    TPointItem& P = FPoints->Item(I);
    P.SetX(P.X() + OfsX);
    P.SetY(P.Y() + OfsY);
  }
  TTreeNodeShape::MoveRelative(OfsX, OfsY, MoveChilds);
}

// Moves only the point chosen by the last GetResizingHandle; any other corner, an index out of
// range or a zero delta does nothing.
void TPolygonShape::Resize(TTreeShapeHandle ACorner, int DeltaX, int DeltaY) {
  if (ACorner != rcCustom || FResizingHandle < 0 || FResizingHandle >= FPoints->Count()) return;
  if (DeltaX == 0 && DeltaY == 0) return;
  TPointItem& P = FPoints->Item(FResizingHandle);
  P.SetX(P.X() + DeltaX);
  P.SetY(P.Y() + DeltaY);
}

// After the base has loaded, repeats the constructor's switch-off of both layout flags.
void TPolygonShape::Loaded() {
  TCustomTreeShape::Loaded();
  AutoPosition().SetLeft(false);
  AutoPosition().SetTop(false);
  SetSizeState(false, false);
}

// Points are copied only from another polygon; the base Assign then runs for every source.
void TPolygonShape::Assign(const TPersistent& Source) {
  if (const auto* Other = dynamic_cast<const TPolygonShape*>(&Source)) FPoints->Assign(*Other->FPoints);
  TCustomTreeShape::Assign(Source);
}

}  // namespace kiv
