#pragma once
// TKivCustomShapePosition: a text shape that the user may have placed
// (CustomPosition) instead of letting its owner compute its place; and
// TTextShape, the text shape with its published properties, the box of the
// annotation and rectangle tools.
#include "kiv/chart/text/CustomTextShape.h"

namespace kiv {

class TKivCustomShapePosition : public TCustomTextShape {
  KIV_PERSISTENT(TKivCustomShapePosition)

 public:
  using TCustomTextShape::TCustomTextShape;

  bool CustomPosition() const { return FCustomPosition; }
  // Through the panel (store and invalidate on change) when there is one.
  void SetCustomPosition(bool Value);
  int Left() const;
  // Places the shape by hand (CustomPosition) and moves only its left edge.
  void SetLeft(int Value);
  int Top() const;
  // Places the shape by hand (CustomPosition) and moves only its top edge.
  void SetTop(int Value);

  // CustomPosition, then the text shape's settings.
  void Assign(const TPersistent& Source) override;

  // Stored default of CustomPosition.
  bool DefaultCustomPosition() const { return FDefaultCustom; }
  // CustomPosition together with its stored default, silently.
  void SetDefaultCustomPosition(bool Value) { FCustomPosition = FDefaultCustom = Value; }

 private:
  // Moves one edge of the shape; the position becomes custom.
  void SetEdge(float TRectF::*Edge, int Value);

  bool FCustomPosition = false;
  bool FDefaultCustom = false;
};

class TTextShape : public TKivCustomShapePosition {
  KIV_PERSISTENT(TTextShape)

 public:
  using TKivCustomShapePosition::TKivCustomShapePosition;
};

}  // namespace kiv
