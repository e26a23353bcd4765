// The streaming SVG paint device: its metrics and its engine.
#include "canvas/svg/SvgPaintDevice.h"

#include "canvas/svg/SvgPaintEngine.h"

namespace kiv {

namespace {

// Millimetres are derived from pixels at FResolution: 960 pixels at the default 96 dpi give
// qRound(960 * 25.4 / 96) = 254 mm.
constexpr double MillimetresPerInch = 25.4;

}  // namespace

TSvgPaintDevice::TSvgPaintDevice(QIODevice& Output, const QSize& Size)
    : FOutput(Output),
      FSize(Size),
      FViewBox(QPointF(0, 0), QSizeF(Size)),
      FEngine(std::make_unique<TSvgPaintEngine>(*this)) {}

TSvgPaintDevice::~TSvgPaintDevice() = default;

QPaintEngine* TSvgPaintDevice::paintEngine() const { return FEngine.get(); }

// Every dots-per-inch query, logical or physical, reports the one Resolution, so fonts and
// millimetres agree with what the SVG engine writes.
int TSvgPaintDevice::metric(PaintDeviceMetric Metric) const {
  switch (Metric) {
    case PdmWidth:
      return FSize.width();
    case PdmHeight:
      return FSize.height();
    case PdmWidthMM:
      return qRound(FSize.width() * MillimetresPerInch / FResolution);
    case PdmHeightMM:
      return qRound(FSize.height() * MillimetresPerInch / FResolution);
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
      return FResolution;
    case PdmNumColors:
      // The largest int, since colours here are not limited by a palette.
      return 0x7FFFFFFF;
    case PdmDepth:
      return 32;
    case PdmDevicePixelRatio:
      return 1;
    case PdmDevicePixelRatioScaled:
      // The device pixel ratio is 1, given here in the scaled unit that Qt asks for with this
      // metric.
      return int(devicePixelRatioFScale());
  }
  return 0;
}

}  // namespace kiv
