// The tool lists of a chart: membership through ParentChart, single
// ownership, destruction with the chart, Tools.Active and animations; what
// an element copies from another.
#include <gtest/gtest.h>

#include "ChartFixture.h"
#include "kiv/platform/KivExceptions.h"

namespace kiv::test {
namespace {

using ToolListTest = ChartFixture;

// The tag object is shared by pointer, so both tools point to Data afterwards.
TEST_F(ToolListTest, AssignCopiesActivityBrushPenAndTags) {
  TRecordingTool Source("S"), Copy("C");
  int Data = 0;
  Source.SetActive(false);
  Source.Brush().SetColor(0xFF123456);
  Source.Pen().SetWidth(3);
  Source.SetTag(42);
  Source.SetTagObject(&Data);
  Copy.Assign(Source);
  EXPECT_FALSE(Copy.Active());
  EXPECT_EQ(Copy.Brush().Color(), 0xFF123456u);
  EXPECT_EQ(Copy.Pen().Width(), 3);
  EXPECT_EQ(Copy.Tag(), 42);
  EXPECT_EQ(Copy.TagObject(), &Data);
  EXPECT_EQ(Source.TagObject(), &Data) << "the object is shared, not moved";
}

// Adding the same tool again, or setting the same parent chart, leaves one entry. Add returns the
// tool it was given.
TEST_F(ToolListTest, AToolAddedTwiceIsListedOnce) {
  auto* Tool = new TRecordingTool("A");
  EXPECT_EQ(Chart->Tools().Add(Tool), Tool);
  Chart->Tools().Add(Tool);
  Tool->SetParentChart(Chart.get());
  EXPECT_EQ(Chart->Tools().Count(), 1);
  EXPECT_EQ(Tool->ParentChart(), Chart.get());
}

// Unlisting asks the chart to repaint.
TEST_F(ToolListTest, LeavingTheChartUnlistsTheToolAndRepaintsTheChart) {
  TRecordingTool* Tool = AddTool("A");
  const int Before = Chart->Invalidations;
  Tool->SetParentChart(nullptr);
  EXPECT_EQ(Chart->Tools().Count(), 0);
  EXPECT_GT(Chart->Invalidations, Before);
  // Not destroyed: the tool is the caller's again.
  std::unique_ptr<TRecordingTool> Owned(Tool);
  EXPECT_EQ(Tool->ParentChart(), nullptr);
}

TEST_F(ToolListTest, MovingToAnotherChartChangesTheList) {
  TRecordingTool* Tool = AddTool("A");
  TCountingChart Other;
  Other.Tools().Add(Tool);
  EXPECT_EQ(Chart->Tools().Count(), 0);
  EXPECT_EQ(Other.Tools().IndexOf(Tool), 0);
  EXPECT_EQ(Tool->ParentChart(), &Other);
}

// Deleting a tool removes it from the list. Index 1 is then out of range and throws ERangeError.
TEST_F(ToolListTest, ADestroyedToolLeavesTheList) {
  TRecordingTool* First = AddTool("A");
  TRecordingTool* Second = AddTool("B");
  delete First;
  ASSERT_EQ(Chart->Tools().Count(), 1);
  EXPECT_EQ(Chart->Tools().Items(0), Second);
  EXPECT_THROW(Chart->Tools().Items(1), ERangeError);
}

// A, B and C die with the chart, whichever component owned them. D left before, so it is not
// destroyed, and Owner ends with no components.
TEST_F(ToolListTest, DestroyingTheChartDestroysItsToolsOnce) {
  int Destroyed = 0;
  TComponent Owner(nullptr);
  // One owned by another component, one by the chart, one by nobody; and
  // one that left the chart before, which survives it.
  auto* OfOwner = new TRecordingTool("A", nullptr, &Owner);
  auto* OfChart = new TRecordingTool("B", nullptr, Chart.get());
  auto* Free = new TRecordingTool("C");
  std::unique_ptr<TRecordingTool> Left(new TRecordingTool("D"));
  for (TRecordingTool* Tool : {OfOwner, OfChart, Free, Left.get()}) {
    Tool->Destroyed = &Destroyed;
    Chart->Tools().Add(Tool);
  }
  Left->SetParentChart(nullptr);
  Chart.reset();
  EXPECT_EQ(Destroyed, 3);
  EXPECT_EQ(Owner.ComponentCount(), 0);
  EXPECT_EQ(Left->ParentChart(), nullptr);
}

// Clear destroys the tools rather than only unlisting them.
TEST_F(ToolListTest, ClearDestroysTheTools) {
  int Destroyed = 0;
  for (const char* Name : {"A", "B"}) AddTool(Name)->Destroyed = &Destroyed;
  Chart->Tools().Clear();
  EXPECT_EQ(Destroyed, 2);
  EXPECT_EQ(Chart->Tools().Count(), 0);
}

// The class's factory is called with the chart as owner, and the tool made is listed on the chart.
TEST_F(ToolListTest, AddByClassMakesAToolOwnedByTheChart) {
  const TClassInfo ToolClass{
      "TRecordingTool", &TKivCustomTool::StaticClassInfo(), {}, [](TComponent* Owner) -> TComponent* {
        return new TRecordingTool("Made", nullptr, Owner);
      }};
  TKivCustomTool* Tool = Chart->Tools().Add(ToolClass);
  ASSERT_NE(dynamic_cast<TRecordingTool*>(Tool), nullptr);
  EXPECT_EQ(Tool->Owner(), Chart.get());
  EXPECT_EQ(Tool->ParentChart(), Chart.get());
  EXPECT_EQ(Chart->Tools().Count(), 1);
}

// A class with no factory, and a class whose factory makes a chart, both throw. Whatever was made
// is not kept, so the chart has no components and no tools.
TEST_F(ToolListTest, AddByAClassThatMakesNoToolsFailsAndLeavesNothing) {
  const TClassInfo NotCreatable{"TRecordingTool", &TKivCustomTool::StaticClassInfo(), {}, {}};
  // The chart class can be created, but is no tool.
  for (const TClassInfo* Class : {&NotCreatable, &TChart::StaticClassInfo()})
    EXPECT_THROW(Chart->Tools().Add(*Class), EKivError) << Class->Name;
  EXPECT_EQ(Chart->ComponentCount(), 0);
  EXPECT_EQ(Chart->Tools().Count(), 0);
}

// Animations are kept in their own list and are told after the tools.
TEST_F(ToolListTest, AnimationsAreListedApartAndToldAfterTheTools) {
  auto* Animation = new TRecordingAnimation("Anim", &Log);
  Chart->Animations().Add(Animation);
  AddTool("Tool");
  EXPECT_EQ(Chart->Animations().Count(), 1);
  EXPECT_EQ(Chart->Tools().Count(), 1);
  Chart->NotifyTools(tceMouseLeave);
  EXPECT_EQ(Log, (std::vector<std::string>{"Tool:MouseLeave", "Anim:MouseLeave"}));
  delete Animation;
  EXPECT_EQ(Chart->Animations().Count(), 0);
}

// A tool that is inactive is skipped. Turning the whole list off silences every tool until the
// list is made active again.
TEST_F(ToolListTest, InactiveToolsAreNotTold) {
  TRecordingTool* A = AddTool("A");
  AddTool("B");
  A->SetActive(false);
  Chart->NotifyTools(tceAfterDraw);
  EXPECT_EQ(Log, (std::vector<std::string>{"B:AfterDraw"}));
  Chart->Tools().SetActive(false);
  Chart->NotifyTools(tceAfterDraw);
  Chart->Tools().SetActive(true);
  Chart->NotifyTools(tceAfterDraw);
  EXPECT_EQ(Log, (std::vector<std::string>{"B:AfterDraw", "A:AfterDraw", "B:AfterDraw"}));
}

// A deletes B while A is being told. B is skipped, C is still told, and two tools remain.
TEST_F(ToolListTest, AToolMayDestroyAnotherWhileTheyAreTold) {
  TRecordingTool* First = AddTool("A");
  TRecordingTool* Second = AddTool("B");
  AddTool("C");
  First->OnEvent = [&](TToolChartEvent) { delete Second; };
  Chart->NotifyTools(tceAfterDraw);
  EXPECT_EQ(Log, (std::vector<std::string>{"A:AfterDraw", "C:AfterDraw"}));
  EXPECT_EQ(Chart->Tools().Count(), 2);
}

}  // namespace
}  // namespace kiv::test
