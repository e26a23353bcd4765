#pragma once
// TShapeCallout: a triangular pointer on one side of a framed shape.
#include <memory>

#include "kiv/canvas/contract/KivBasePath.h"
#include "kiv/component/Persistent.h"
#include "kiv/panel/shapes/KivShapeTypes.h"

namespace kiv {

class TKivCanvas;
class TKivCustomShape;

/// A triangular pointer on one side of a framed shape.
class TShapeCallout : public TPersistent {
  KIV_PERSISTENT(TShapeCallout)

 public:
  explicit TShapeCallout(TKivCustomShape* AOwner = nullptr) : IOwner(AOwner) {}

  // Kept for stored forms; the outline does not use it.
  int PointPosition() const { return FPointPosition; }
  void SetPointPosition(int Value) { FPointPosition = Value; }
  // Percent along the side where the pointer's base is centred.
  int Position() const { return FPosition; }
  void SetPosition(int Value);
  TShapeCalloutSide Side() const { return FSide; }
  void SetSide(TShapeCalloutSide Value);
  // Length of the pointer, percent of the shape's height (top and bottom
  // sides) or width (left and right sides).
  int Size() const { return FSize; }
  void SetSize(int Value);
  // Width of the pointer's base, percent of the side's length.
  int Width() const { return FWidth; }
  void SetWidth(int Value);

  // The shape's outline with the pointer, clockwise from the top-left
  // corner; corners are quarter arcs of a RoundSize box when RoundSize > 0.
  std::unique_ptr<TKivBasePath> GetPath(TKivCanvas& Canvas, const TRectF& Rect, int RoundSize) const;

  // Copies the five values, silently.
  void Assign(const TPersistent& Source) override;

 private:
  template <class TValue>
  void Change(TValue& Field, TValue Value);

  int FPointPosition = 50;
  int FPosition = 50;
  TShapeCalloutSide FSide = csNone;
  int FSize = 25;
  int FWidth = 20;
  TKivCustomShape* IOwner;
};

}  // namespace kiv
