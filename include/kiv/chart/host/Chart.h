#pragma once
// TCustomChart and TChart: the chart control. Beside the tool host it has
// walls, a legend and titles that can be hidden, and the colour palette
// chosen by the user's "DefaultPalette" option (or, on a form being
// designed, by the designer: see IChartDesigner). It repaints nothing while
// it is being built.
#include <memory>

#include "kiv/chart/host/CustomAxisPanel.h"

namespace kiv {

// Registers the stream classes of the chart module (once).
void RegisterChartClasses();

class TCustomChart : public TCustomAxisPanel {
  KIV_PERSISTENT(TCustomChart)

 public:
  explicit TCustomChart(TComponent* AOwner);
  ~TCustomChart() override;

  TChartWalls& Walls() { return FWalls; }
  TChartLegend& Legend() { return *FLegend; }
  // Created on first read. A chart made in designing mode names its title
  // after its class (the most derived one, hence on first read rather than
  // while the constructors run).
  TChartTitle& Title() { return MadeTitle(); }
  // The title when it exists or is due to carry the class name.
  const TChartTitle* TitleIfAny() const;
  // The palette that colours series, read from the user's options when the
  // chart was created (13 without a stored choice), or given by the designer.
  int ColorPaletteIndex() const { return FColorPaletteIndex; }

  // The tools, written inside the chart.
  void GetChildren(const std::function<void(TComponent&)>& Proc) const override;

 private:
  TChartTitle& MadeTitle() const;
  int InitialPalette() const;

  TChartWalls FWalls;
  const TNotifyEvent FPartChanged;  // repaints the chart
  std::unique_ptr<TChartLegend> FLegend;
  // Made on first read, also from the stored-form writer.
  mutable std::unique_ptr<TChartTitle> FTitle;
  const bool FTitleNamesClass;
  const int FColorPaletteIndex;
};

class TChart : public TCustomChart {
  KIV_PERSISTENT(TChart)

 public:
  explicit TChart(TComponent* AOwner = nullptr);
};

}  // namespace kiv
