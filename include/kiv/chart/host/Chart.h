#pragma once
// TCustomChart and TChart: the chart control. Beside the tool host it has
// walls, a legend and titles that can be hidden, and the colour palette
// chosen by the user's "DefaultPalette" option.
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
  // Created on first read.
  TChartTitle& Title();
  const TChartTitle* TitleIfAny() const { return FTitle.get(); }
  // The palette that colours series, read from the user's options when the
  // chart was created (13 without a stored choice).
  int ColorPaletteIndex() const { return FColorPaletteIndex; }

  // The tools, written inside the chart.
  void GetChildren(const std::function<void(TComponent&)>& Proc) const override;

 private:
  TNotifyEvent PartChanged() {
    return [this](TPersistent*) { Invalidate(); };
  }

  TChartWalls FWalls;
  std::unique_ptr<TChartLegend> FLegend;
  std::unique_ptr<TChartTitle> FTitle;
  const int FColorPaletteIndex;
};

class TChart : public TCustomChart {
  KIV_PERSISTENT(TChart)

 public:
  explicit TChart(TComponent* AOwner = nullptr);
};

}  // namespace kiv
