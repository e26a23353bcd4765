/*
 * Pen for tree connection lines that starts grey, dotted and with small dots; its class info
 * writes SmallDots only when it is false and Style only when it is not psDot.
 */
#include "kiv/tree/format/TreeConnectionPen.h"

#include "kiv/component/ClassBuilder.h"

namespace kiv {

TTreeConnectionPen::TTreeConnectionPen(TNotifyEvent OnChangeEvent) {
  SetDefaultColor(0xFF808080);
  SetStyle(psDot);
  SetSmallDots(true);
  // OnChange is installed only after the defaults above are set, so none of those constructor
  // settings can reach the handler.
  SetOnChange(std::move(OnChangeEvent));
}

const TClassInfo& TTreeConnectionPen::StaticClassInfo() {
  using P = TTreeConnectionPen;
  static const TClassInfo Info =
      TClassBuilder<P>("TTreeConnectionPen", &TKivPen::StaticClassInfo())
          .Boolean("SmallDots", &P::SmallDots, &P::SetSmallDots, [](const P& X) { return !X.SmallDots(); })
          .Enum<TPenStyle>("Style", &P::Style, &P::SetStyle, [](const P& X) { return X.Style() != psDot; })
          .Build();
  return Info;
}

}  // namespace kiv
