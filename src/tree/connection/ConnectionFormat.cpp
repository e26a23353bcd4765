#include "kiv/tree/connection/ConnectionFormat.h"

namespace kiv {

const TClassInfo& TConnectionFormat::StaticClassInfo() {
  static const TClassInfo Info{"TConnectionFormat", &TKivCustomShape::StaticClassInfo(), {}, {}};
  return Info;
}

// Hidden before joining the panel, so that making it does not repaint.
TConnectionFormat::TConnectionFormat(TCustomKivPanel* AOwner) : TKivCustomShape(nullptr) {
  SetDefaultVisible(false);
  SetParentChart(AOwner);
}

}  // namespace kiv
