// TChartTools: adding, creating, clearing and switching the tools of a chart.
#include "kiv/chart/host/ChartTools.h"

#include <algorithm>
#include <string>

#include "kiv/chart/host/ChartTool.h"
#include "kiv/chart/host/CustomAxisPanel.h"
#include "kiv/component/Component.h"
#include "kiv/platform/KivExceptions.h"

namespace kiv {

TChartTools::~TChartTools() = default;

// The list is not touched here: SetParentChart makes the owner call ListTool, which appends the
// tool. A null tool is returned unchanged.
TKivCustomTool* TChartTools::Add(TKivCustomTool* Tool) {
  if (Tool) Tool->SetParentChart(&FOwner);
  return Tool;
}

// FOwner is passed as the owner of the new object. If the class has no Create function, EKivError
// is thrown. If it makes something that is not a chart tool, that object is deleted first, so the
// chart does not keep it as an owned component.
TKivCustomTool* TChartTools::Add(const TClassInfo& ToolClass) {
  const std::string Refused = "Class " + ToolClass.Name + " does not make chart tools";
  if (!ToolClass.Create) throw EKivError(Refused);
  TComponent* Made = ToolClass.Create(&FOwner);
  auto* Tool = dynamic_cast<TKivCustomTool*>(Made);
  if (!Tool) {
    delete Made;
    throw EKivError(Refused);
  }
  return Add(Tool);
}

// Deleting a tool runs ~TKivCustomTool, then SetParentChart(nullptr), then UnlistTool, which
// shrinks FItems, so the loop ends.
void TChartTools::Clear() {
  // Each tool takes itself off the list as it goes.
  while (!FItems.empty()) delete FItems.front();
}

void TChartTools::SetActive(bool Value) {
  // The loop runs over a copy, so a tool that changes the list while it switches does not break
  // the iteration.
  for (TKivCustomTool* Tool : std::vector<TKivCustomTool*>(FItems)) Tool->SetActive(Value);
}

TKivCustomTool* TChartTools::Items(int Index) const {
  if (Index < 0 || Index >= Count())
    throw ERangeError("List index out of bounds (" + std::to_string(Index) + ")");
  return FItems[std::size_t(Index)];
}

// Returns -1 when the tool is not in the list.
int TChartTools::IndexOf(const TKivCustomTool* Tool) const {
  const auto It = std::find(FItems.begin(), FItems.end(), Tool);
  return It == FItems.end() ? -1 : int(It - FItems.begin());
}

// Removes every occurrence; does nothing if the tool is absent.
void TChartTools::Remove(const TKivCustomTool* Tool) { std::erase(FItems, Tool); }

}  // namespace kiv
