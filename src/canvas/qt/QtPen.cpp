/*
 * Fills a TDeviceStroke from a TKivPen, covering visibility, a gradient or solid brush, width,
 * join, cap and dash. Small dots replace the dash style with a custom pattern.
 */
#include "canvas/qt/QtPen.h"

#include "canvas/qt/QtGradient.h"
#include "kiv/canvas/attributes/KivPen.h"
#include "kiv/platform/KivColor.h"

namespace kiv {

namespace {

Qt::PenJoinStyle QtJoin(TPenJoinStyle Style) {
  switch (Style) {
    case jsBevel:
      return Qt::BevelJoin;
    case jsMitter:
      return Qt::MiterJoin;
    case jsRound:
      break;
  }
  // jsRound, and any value the switch does not list, falls back to round joins.
  return Qt::RoundJoin;
}

void ApplyDash(const TKivPen& APen, QPen& Pen) {
  if (APen.SmallDots()) {
    // The pattern is counted in pen widths: SmallSpace 2 gives one unit on and three off.
    Pen.setDashPattern({1, qreal(APen.SmallSpace() + 1)});
    return;
  }
  switch (APen.Style()) {
    case psSolid:
      Pen.setStyle(Qt::SolidLine);
      break;
    case psDash:
      Pen.setStyle(Qt::DashLine);
      break;
    case psDot:
      Pen.setStyle(Qt::DotLine);
      break;
    case psDashDot:
      Pen.setStyle(Qt::DashDotLine);
      break;
    case psDashDotDot:
      Pen.setStyle(Qt::DashDotDotLine);
      break;
    default:  // psClear hides the stroke elsewhere; the others keep the dash
      break;
  }
}

}  // namespace

void ApplyPenTo(const TKivPen& APen, TDeviceStroke& Stroke) {
  Stroke.Visible = APen.Visible() && APen.Style() != psClear;
  QPen& Pen = Stroke.Pen;
  if (APen.IsGradientVisible())
    Pen.setBrush(QBrush(ToQGradient(DeviceGradient(*APen.FillIfAny()->GradientIfAny()))));
  else
    Pen.setBrush(QBrush(ToQColor(APen.Color())));
  // A width of 0 would give Qt's cosmetic one-pixel pen; 0.1 keeps a thin line that scales with
  // the transform.
  Pen.setWidthF(APen.Width() == 0 ? 0.1 : APen.Width());
  Pen.setJoinStyle(QtJoin(APen.JoinStyle()));
  // Every end style except esFlat gets round caps.
  Pen.setCapStyle(APen.EndStyle() == esFlat ? Qt::FlatCap : Qt::RoundCap);
  ApplyDash(APen, Pen);
}

}  // namespace kiv
