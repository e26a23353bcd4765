#pragma once
// Where the lines of a node's text go: alignment, margins, offsets and the
// shift that keeps rotated lines together, in canvas coordinates.
#include "kiv/platform/KivTypes.h"
#include "kiv/tree/base/TreeTypes.h"

namespace kiv {

/// Where the lines of a node's text go, in canvas coordinates.
struct TShapeTextFrame {
  // The node rectangle, normalised.
  TRectF Rect;
  // Half the border width when the border is visible, else 0.
  float PenHalf = 0;
  THorizTextAlign HorizAlign = htaCenter;
  TVertTextAlign VertAlign = vtaCenter;
  int HorizOffset = 0;
  int VertOffset = 0;
  // Degrees; 0 draws the lines unrotated.
  int Angle = 0;
  int LineCount = 0;
  // Height of one line and width of the widest, in diagram units.
  float LineHeight = 0;
  float TextWidth = 0;
};

// The top-left point at which line Index, LineWidth wide in diagram units,
// is drawn.
TPoint ShapeTextLinePosition(const TShapeTextFrame& Frame, int Index, float LineWidth);

// The block that the lines fill, MeasuredWidth wide (the widest line as the
// canvas measures it), for blending the text on a canvas without alpha.
TRectF ShapeTextBlock(const TShapeTextFrame& Frame, float MeasuredWidth);

}  // namespace kiv
