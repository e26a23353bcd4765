// Growth, removal and counting of the light-weight element list.
#include <gtest/gtest.h>

#include <vector>

#include "kiv/tree/node/TreeLists.h"

namespace kiv {
namespace {

// Static storage whose element addresses serve as distinct list items.
int Items[200];

TEST(TreeListTest, CapacityGrowsByAStepThatFollowsTheCapacity) {
  struct Case {
    int Appended;
    int Capacity;
  };
  // 4 while below 9, 16 from 9 to 64, a quarter of the capacity above.
  const std::vector<Case> Cases = {{1, 4},   {4, 4},   {5, 8},   {9, 12},  {13, 28},
                                   {29, 44}, {45, 60}, {61, 76}, {77, 95}, {96, 118}};
  for (const Case& C : Cases) {
    TTreeList List;
    for (int I = 0; I < C.Appended; ++I) List.Add(&Items[I]);
    EXPECT_EQ(List.Capacity(), C.Capacity) << C.Appended << " items";
    EXPECT_EQ(List.Count(), C.Appended);
    EXPECT_EQ(List.Get(C.Appended - 1), &Items[C.Appended - 1]);
  }
}

TEST(TreeListTest, APresetCapacityIsUsedBeforeGrowing) {
  TTreeList List;
  // A preset capacity of 100 gives a step of 100 / 4 = 25, so the 101st item grows it to 125.
  List.SetCapacity(100);
  EXPECT_EQ(List.Delta(), 25);
  for (int I = 0; I < 100; ++I) List.Add(&Items[I]);
  EXPECT_EQ(List.Capacity(), 100);
  List.Add(&Items[100]);
  EXPECT_EQ(List.Capacity(), 125);
}

TEST(TreeListTest, LoweringTheCapacityDropsTheLastItems) {
  TTreeList List;
  for (int I = 0; I < 70; ++I) List.Add(&Items[I]);
  // Shrinking to 6 cuts the count to 6 and keeps the first six items. The step becomes 4 because 6
  // is below 9, so the next Add gives 10.
  List.SetCapacity(6);
  EXPECT_EQ(List.Capacity(), 6);
  EXPECT_EQ(List.Delta(), 4);
  ASSERT_EQ(List.Count(), 6);
  for (int I = 0; I < 6; ++I) EXPECT_EQ(List.Get(I), &Items[I]) << I;
  List.Add(&Items[99]);
  EXPECT_EQ(List.Capacity(), 10);
  EXPECT_EQ(List.IndexOf(&Items[99]), 6);
}

TEST(TreeListTest, RemovingShiftsTheLaterItemsForward) {
  TTreeList List;
  for (int I = 0; I < 5; ++I) List.Add(&Items[I]);
  // Remove returns the index the item had, or -1 when it is absent, and closes the gap.
  EXPECT_EQ(List.Remove(&Items[1]), 1);
  EXPECT_EQ(List.Remove(&Items[42]), -1);
  ASSERT_EQ(List.Count(), 4);
  EXPECT_EQ(List.Get(0), &Items[0]);
  EXPECT_EQ(List.Get(1), &Items[2]);
  EXPECT_EQ(List.Get(3), &Items[4]);
}

TEST(TreeListTest, RemovingFromTheEndTakesTheLastOccurrence) {
  TTreeList List;
  for (int I : {0, 1, 2, 1, 3}) List.Add(&Items[I]);
  // RemoveFromEnd searches from the back, so of two copies of Items[1] at 1 and 3 it removes the
  // one at 3.
  EXPECT_EQ(List.RemoveFromEnd(&Items[1]), 3);
  EXPECT_EQ(List.RemoveFromEnd(&Items[42]), -1);
  ASSERT_EQ(List.Count(), 4);
  EXPECT_EQ(List.Get(1), &Items[1]);
  EXPECT_EQ(List.Get(3), &Items[3]);
}

TEST(TreeListTest, InsertMoveAndExchangeKeepEveryItem) {
  TTreeList List;
  for (int I = 0; I < 4; ++I) List.Add(&Items[I]);  // 0 1 2 3
  List.Insert(0, &Items[9]);                        // 9 0 1 2 3
  // Move takes the item out and reinserts it at the target index, shifting the items in between.
  List.Move(0, 4);                                  // 0 1 2 3 9
  List.Exchange(0, 3);                              // 3 1 2 0 9
  List.Move(3, 1);                                  // 3 0 1 2 9
  const std::vector<void*> Expected = {&Items[3], &Items[0], &Items[1], &Items[2], &Items[9]};
  ASSERT_EQ(List.Count(), 5);
  for (int I = 0; I < 5; ++I) EXPECT_EQ(List.Get(I), Expected[I]) << I;
}

TEST(TreeListTest, RaisingTheCountFillsWithNothingAndClearingEmptiesEverything) {
  TTreeList List;
  List.Add(&Items[0]);
  // Raising the count pads with null entries.
  List.SetCount(6);
  EXPECT_EQ(List.Count(), 6);
  EXPECT_EQ(List.Get(0), &Items[0]);
  for (int I = 1; I < 6; ++I) EXPECT_EQ(List.Get(I), nullptr);
  List.Clear();
  EXPECT_EQ(List.Count(), 0);
  // Clear releases the capacity as well as the items.
  EXPECT_EQ(List.Capacity(), 0);
  EXPECT_EQ(List.IndexOf(&Items[0]), -1);
}

}  // namespace
}  // namespace kiv
