#pragma once
// The chart's axes, walls, legend and titles as far as this library has
// them: parts that can be shown and hidden. They draw only with series,
// which this library does not draw, so a chart without series shows none of
// them whatever their switches say.
#include <functional>

#include <QString>

#include "kiv/canvas/attributes/KivNotify.h"
#include "kiv/component/Persistent.h"

namespace kiv {

// A part shown or hidden through one switch of the chart (the axes through
// AxisVisible, the walls through View3DWalls).
class TChartSwitchPart {
 public:
  TChartSwitchPart(std::function<bool()> Get, std::function<void(bool)> Set)
      : FGet(std::move(Get)), FSet(std::move(Set)) {}

  bool Visible() const { return FGet(); }
  void SetVisible(bool Value) { FSet(Value); }
  void Hide() { SetVisible(false); }
  void Show() { SetVisible(true); }

 private:
  std::function<bool()> FGet;
  std::function<void(bool)> FSet;
};

using TChartAxes = TChartSwitchPart;
using TChartWalls = TChartSwitchPart;

// A part with a visibility of its own (the legend, a title); a change
// notifies the chart.
class TChartPart : public TPersistent {
  KIV_PERSISTENT(TChartPart)

 public:
  explicit TChartPart(TNotifyEvent OnChange) : FOnChange(std::move(OnChange)) {}

  bool Visible() const { return FVisible; }
  void SetVisible(bool Value);
  void Hide() { SetVisible(false); }
  void Show() { SetVisible(true); }

 protected:
  void Notify() { DoNotify(FOnChange, this); }

 private:
  TNotifyEvent FOnChange;
  bool FVisible = true;
};

using TChartLegend = TChartPart;

// A title: a part with a text. A chart made on a form being designed names
// its title after its class.
class TChartTitle : public TChartPart {
  KIV_PERSISTENT(TChartTitle)

 public:
  using TChartPart::TChartPart;

  const QString& Text() const { return FText; }
  void SetText(const QString& Value);

 private:
  QString FText;
};

}  // namespace kiv
