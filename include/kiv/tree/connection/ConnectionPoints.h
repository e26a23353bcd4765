#pragma once
// TConnectionPoints: the route of a connection, a list of points each placed
// by a rule per axis (attached to a shape's outline, a percentage of a
// shape's size, an offset from a shape's corner or from the neighbouring
// point, or fixed). Points are addressed by index without checks.
#include <optional>
#include <vector>

#include "kiv/component/StoredValue.h"
#include "kiv/platform/KivTypes.h"
#include "kiv/tree/connection/ConnectionTypes.h"

namespace kiv {

class TTreeConnection;

/// The route of a connection: points each placed by a rule per axis.
class TConnectionPoints {
 public:
  explicit TConnectionPoints(TTreeConnection& AConnection) : IConnection(AConnection) {}
  TConnectionPoints(const TConnectionPoints&) = delete;
  TConnectionPoints& operator=(const TConnectionPoints&) = delete;

  int Count() const { return int(Item.size()); }
  TConnectionPoint& operator[](int Index) { return Item[Index]; }
  const TConnectionPoint& operator[](int Index) const { return Item[Index]; }

  // Each returns the new index. Editing the points of an automatic connection
  // first turns it into a line through its last drawn points.
  int Add(TConnectionPointStyle AXStyle, int Ax, TConnectionPointStyle AYStyle, int Ay);
  int Add(int Ax, int Ay) { return Add(cpsFixed, Ax, cpsFixed, Ay); }
  // Rounded, as a fixed point.
  int Add(const TPointF& P);
  void AddFromPrevious(int XOffset, int YOffset) { Add(cpsPrevious, XOffset, cpsPrevious, YOffset); }
  // A fixed point moved to Index; later points shift back.
  void Insert(int Index, int X, int Y);
  void Delete(int Index);
  void Clear() { Item.clear(); }
  // Exactly Count points, the first ones kept: for a layout that places the
  // route itself, without freezing an automatic connection.
  void SetCount(int Count) { Item.resize(std::size_t(Count)); }
  const std::vector<TConnectionPoint>& Items() const { return Item; }

  // Shifts a point; a rule attached to a shape first becomes an offset from
  // that shape's corner. Repaints.
  void Move(int Index, int DeltaX, int DeltaY);
  // Stores the rule and converts the current position into its value.
  void ChangeXStyle(int Index, TConnectionPointStyle AStyle);
  void ChangeYStyle(int Index, TConnectionPointStyle AStyle);
  // Sets X and Y of a point from its rules.
  void CalculatePosition(int Index);
  // The first point within the selection's handle size of a point in control
  // pixels, else -1.
  int Clicked(int X, int Y) const;

  // Turns an automatic connection into a line: each point but the last an
  // offset from the start shape, the last from the target.
  void FreezeAutoPoints();

  // Stored form: six integers per point (styles, values, position).
  TStoredValue ToStored() const;
  // Raises EPropertyValueError for a list that is not of that shape.
  void FromStored(const TStoredValue& Value);

 private:
  TTreeConnection& IConnection;
  std::vector<TConnectionPoint> Item;

  void CheckAuto();
  void ChangeStyle(int Index, bool Horizontal, TConnectionPointStyle AStyle);
  void PlaceAuto(int Index, bool TowardTarget);
};

}  // namespace kiv
