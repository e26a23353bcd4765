#pragma once
// TChartTools and TChartAnimations: the lists of tools of a chart. They hold
// the tools without owning them as components; a tool joins or leaves a list
// through its ParentChart, and a tool that is destroyed leaves its list.
// Clearing a list (as destroying the chart does) destroys its tools.
#include <vector>

#include "kiv/component/Persistent.h"

namespace kiv {

class TCustomAxisPanel;
class TKivCustomTool;

class TChartTools {
 public:
  explicit TChartTools(TCustomAxisPanel& AOwner) : FOwner(AOwner) {}
  TChartTools(const TChartTools&) = delete;
  TChartTools& operator=(const TChartTools&) = delete;
  virtual ~TChartTools();

  TCustomAxisPanel& Owner() const { return FOwner; }

  // Makes the owner the tool's chart (the tool leaves any other chart and is
  // listed once); returns the tool.
  TKivCustomTool* Add(TKivCustomTool* Tool);
  // Creates a tool of a registered tool class, owned by the chart, and adds
  // it. Raises EKivError for a class that does not make tools.
  TKivCustomTool* Add(const TClassInfo& ToolClass);
  // Destroys every tool in the list.
  void Clear();
  // Switches every tool, in list order.
  void SetActive(bool Value);

  int Count() const { return int(FItems.size()); }
  // Raises ERangeError outside 0 .. Count - 1.
  TKivCustomTool* Items(int Index) const;
  int IndexOf(const TKivCustomTool* Tool) const;
  const std::vector<TKivCustomTool*>& List() const { return FItems; }

 private:
  friend class TCustomAxisPanel;
  void Append(TKivCustomTool* Tool) { FItems.push_back(Tool); }
  void Remove(const TKivCustomTool* Tool);

  TCustomAxisPanel& FOwner;
  std::vector<TKivCustomTool*> FItems;
};

// The animation tools of a chart, handled right after its tools.
class TChartAnimations : public TChartTools {
 public:
  using TChartTools::TChartTools;
};

}  // namespace kiv
