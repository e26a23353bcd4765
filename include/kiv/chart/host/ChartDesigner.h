#pragma once
// IChartDesigner: what a design environment offers the charts made on its
// forms. A component that owns charts while they are designed (the form a
// designer edits) implements it; a chart made in designing mode asks the
// nearest such owner for its palette instead of reading the user's option.
namespace kiv {

class TCustomChart;

class IChartDesigner {
 public:
  virtual ~IChartDesigner() = default;
  // The colour palette a new chart starts with. Called while the chart is
  // still being built: its own parts exist, its subclass's do not yet.
  virtual int NewChartPalette(const TCustomChart& Chart) = 0;

 protected:
  IChartDesigner() = default;
  IChartDesigner(const IChartDesigner&) = default;
  IChartDesigner& operator=(const IChartDesigner&) = default;
};

}  // namespace kiv
