#pragma once
// Level of detail of one drawing pass: how many device pixels a diagram unit
// covers there, which shapes and connections are too small to show their
// parts (a map of a large diagram), and the plain line that stands in for
// such a connection.
#include "kiv/platform/KivTypes.h"

namespace kiv {

class TCanvas3D;
class TKivPen;

/// The level of detail of one drawing pass: device pixels per diagram unit.
class TTreeDetail {
 public:
  // Full detail: nothing is small enough to be simplified.
  TTreeDetail() = default;
  // The scale of the pass running on Canvas (its projection and the
  // transform of its painter), measured over View in canvas coordinates.
  // Full detail on a vector device (SVG, PDF, printing, a QPicture): what
  // it records is read at any scale, so every shape, connection and text
  // is kept as drawn.
  TTreeDetail(TCanvas3D& Canvas, const TRectF& View);

  // Under about 2 device pixels both ways: a filled rectangle will do.
  bool TinyShape(const TRectF& Rect) const;
  // A text in a canvas font of this size (as assigned, zoom included) is
  // under about 3 device pixels high.
  bool TinyText(float CanvasFontSize) const;
  // An extent a few device pixels across: a single plain line will do.
  bool ShortConnection(const TRectF& Extent) const;
  // A border under a quarter of a device pixel wide: stroking an outline a
  // fraction of a pixel wide costs more than filling the body, for a tint of
  // less than a quarter along the rim.
  bool FaintBorder(const TKivPen& Pen) const;
  // The fill colour of a body over Rect (canvas coordinates) with the ink of
  // such a border mixed in, as much as the border would cover of the body:
  // the body filled in it shows the same ink without the stroke.
  TAlphaColor FillWithBorderInk(TAlphaColor Fill, const TKivPen& Pen, const TRectF& Rect) const;
  // A connection's route as one unantialiased hairline in its pen's colour,
  // lighter where the pen is thinner than a pixel.
  void DrawConnectionMark(TCanvas3D& Canvas, const TPointArray& Route, const TKivPen& Pen) const;

 private:
  // Device pixels per canvas unit; 0 means full detail.
  float FScaleX = 0;
  float FScaleY = 0;
  // Device pixels per unit of a canvas font size: the painter's scale alone,
  // since the canvas zooms its fonts itself (or leaves them unzoomed).
  float FFontScale = 0;
  // Device pixels per unit of a pen width: the painter's smaller scale.
  float FPenScale = 0;
};

}  // namespace kiv
