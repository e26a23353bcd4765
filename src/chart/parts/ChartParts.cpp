// TChartPart: visibility and stored form.
#include "kiv/chart/parts/ChartParts.h"

#include "kiv/component/ClassBuilder.h"

namespace kiv {

// Visible is stored only when false, since true is the value that needs no entry.
const TClassInfo& TChartPart::StaticClassInfo() {
  static const TClassInfo Info = TClassBuilder<TChartPart>("TChartPart", &TPersistent::StaticClassInfo())
                                     .Boolean("Visible", &TChartPart::Visible, &TChartPart::SetVisible,
                                              [](const TChartPart& P) { return !P.Visible(); })
                                     .Build();
  return Info;
}

// The setter returns early on an unchanged value, so setting the same value again raises no
// Notify.
void TChartPart::SetVisible(bool Value) {
  if (FVisible == Value) return;
  FVisible = Value;
  Notify();
}

// TChartTitle's class info names TChartPart's as its parent, so a title's stored form keeps
// Visible and adds Text, which is stored only when not empty.
const TClassInfo& TChartTitle::StaticClassInfo() {
  static const TClassInfo Info = TClassBuilder<TChartTitle>("TChartTitle", &TChartPart::StaticClassInfo())
                                     .String("Text", &TChartTitle::Text, &TChartTitle::SetText,
                                             [](const TChartTitle& T) { return !T.Text().isEmpty(); })
                                     .Build();
  return Info;
}

// Same pattern as SetVisible: Notify runs only when the text really changes.
void TChartTitle::SetText(const QString& Value) {
  if (FText == Value) return;
  FText = Value;
  Notify();
}

}  // namespace kiv
