// TChartPart: visibility and stored form.
#include "kiv/chart/parts/ChartParts.h"

#include "kiv/component/ClassBuilder.h"

namespace kiv {

const TClassInfo& TChartPart::StaticClassInfo() {
  static const TClassInfo Info = TClassBuilder<TChartPart>("TChartPart", &TPersistent::StaticClassInfo())
                                     .Boolean("Visible", &TChartPart::Visible, &TChartPart::SetVisible,
                                              [](const TChartPart& P) { return !P.Visible(); })
                                     .Build();
  return Info;
}

void TChartPart::SetVisible(bool Value) {
  if (FVisible == Value) return;
  FVisible = Value;
  DoNotify(FOnChange, this);
}

}  // namespace kiv
