#include "kiv/tree/node/TreeShapeBrush.h"

namespace kiv {

TTreeShapeBrush::TTreeShapeBrush(TNotifyEvent OnChangeEvent) : TKivBrush(std::move(OnChangeEvent)) {
  SetDefaultColor(0xFFFFFFFF);
}

const TTreeShapeBrush& TTreeShapeBrush::Plain() {
  static const TTreeShapeBrush Brush;
  return Brush;
}

// Color's stored rule follows DefaultColor, so the class adds no property.
const TClassInfo& TTreeShapeBrush::StaticClassInfo() {
  static const TClassInfo Info{"TTreeShapeBrush", &TKivBrush::StaticClassInfo(), {}, {}};
  return Info;
}

}  // namespace kiv
