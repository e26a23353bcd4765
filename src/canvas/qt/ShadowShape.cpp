/*
 * Draws a soft shadow. ShadowShapePath picks the outline from the shape's description, and
 * ShadowStops builds a ramp from transparent to the shadow colour. DrawShadowShape writes those
 * stops into the canvas fill, marks the fill as a gradient, fills the outline at the canvas
 * opacity and then resets the fill kind.
 */
#include "canvas/qt/ShadowShape.h"

#include <cmath>

#include "canvas/qt/CanvasPaths.h"
#include "canvas/qt/KivCanvas3D.h"
#include "kiv/canvas/attributes/KivShadow.h"
#include "kiv/platform/KivColor.h"

namespace kiv {

QPainterPath ShadowShapePath(const TRectF& Rect, double StartAngle, double EndAngle, int DonutPercent,
                             const TPointArray& Points, int RoundSize, bool IsEllipse) {
  QPainterPath Path;
  // The rounded rectangle and the ellipse get a normalized rectangle even when Rect's corners are
  // swapped; PiePath receives Rect as given.
  const QRectF R = ToQRectF(Rect).normalized();
  if (!Points.empty()) {
    Path.addPolygon(ToQPolygonF(Points));
    Path.closeSubpath();
  } else if (RoundSize != 0) {
    Path.addRoundedRect(R, RoundSize, RoundSize);
  } else if (!IsEllipse) {
    Path.addRoundedRect(R, 4, 4);
  } else if (DonutPercent != 0 || std::abs(EndAngle - StartAngle) != 360) {
    Path = PiePath(Rect, StartAngle, EndAngle, DonutPercent, 0);
  } else {
    Path.addEllipse(R);
  }
  return Path;
}

QGradientStops ShadowStops(TAlphaColor Color) {
  // The colour ramps up over the first tenth of the gradient and stays solid for the rest.
  return {{0, ToQColor(0)}, {0.1, ToQColor(Color)}, {1, ToQColor(Color)}};
}

void TKivCanvas3D::DrawShadowShape(const TKivShadow& Shadow, const TRectF& Rect, double StartAngle,
                                   double EndAngle, int DonutPercent, const TPointArray& Points,
                                   int RoundSize, bool IsEllipse) {
  // The stops change; where the device gradient lies stays as it is.
  FFill.Gradient.Stops = ShadowStops(Shadow.Color());
  FFill.Kind = TBrushKind::Gradient;
  FillPath(ShadowShapePath(Rect, StartAngle, EndAngle, DonutPercent, Points, RoundSize, IsEllipse),
           Opacity());
  // The fill kind is reset only after FillPath, because the gradient kind set above must be in
  // place while the path is filled.
  ResetFillKind();
}

}  // namespace kiv
