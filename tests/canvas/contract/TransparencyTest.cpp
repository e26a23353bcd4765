/*
 * Checks transparency blending. BeginBlending composes a new transparency with the current one and
 * keeps the old value, and EndBlending restores it. Ending with nothing pushed raises, and Opacity
 * follows from the transparency.
 */
#include <gtest/gtest.h>

#include "RecordingCanvas.h"
#include "kiv/platform/KivExceptions.h"

namespace kiv {
namespace {

struct BlendCase {
  int Current, Blend, Composed;
};

class Blending : public ::testing::TestWithParam<BlendCase> {};

TEST_P(Blending, ComposesMultiplicativelyAndRestores) {
  test::TRecordingCanvas C;
  C.SetTransparency(TKivTransparency(GetParam().Current));
  EXPECT_EQ(C.BeginBlending(RectF(0, 0, 10, 10), TKivTransparency(GetParam().Blend)), nullptr);
  EXPECT_EQ(C.Transparency(), GetParam().Composed);
  C.EndBlending(nullptr);
  EXPECT_EQ(C.Transparency(), GetParam().Current);
}

// Transparencies compose through their opacities as 100 - round((100-C)(100-B)/100), so 50 and 50
// give 100 - 25 = 75, and 100 on either side stays 100.
INSTANTIATE_TEST_SUITE_P(Table, Blending,
                         ::testing::Values(BlendCase{50, 50, 75}, BlendCase{0, 30, 30}, BlendCase{30, 0, 30},
                                           BlendCase{20, 100, 100}, BlendCase{100, 10, 100},
                                           // 100 - round(0.9 * 0.85 * 100) = 100 - round(76.5)
                                           BlendCase{10, 15, 24}));

TEST(Blending, NestedBlendsUnwindInOrder) {
  test::TRecordingCanvas C;
  C.BeginBlending({}, 50);
  C.BeginBlending({}, 50);
  EXPECT_EQ(C.Transparency(), 75);
  C.MoveTo(1.f, 2.f);
  C.EndBlending(nullptr);
  EXPECT_EQ(C.Transparency(), 50);
  C.EndBlending(nullptr);
  EXPECT_EQ(C.Transparency(), 0);
  // MoveTo ran while both blends were active, so its record still holds 75 after the stack
  // unwinds.
  EXPECT_EQ(C.Calls.back().Transparency, 75) << "a primitive sees the transparency in force";
}

// With nothing pushed, EndBlending raises EAssertionFailed with this message and leaves the
// transparency at 40.
TEST(Blending, EndBlendingOnAnEmptyStackRaises) {
  test::TRecordingCanvas C;
  C.SetTransparency(40);
  try {
    C.EndBlending(nullptr);
    FAIL() << "no exception";
  } catch (const EAssertionFailed& E) {
    EXPECT_STREQ(E.what(), "Canvas Transparency Stack might be corrupt");
  }
  EXPECT_EQ(C.Transparency(), 40);
}

// Opacity is 1 - Transparency/100, so a transparency of 25 gives 0.75.
TEST(Blending, OpacityFollowsTransparency) {
  test::TRecordingCanvas C;
  EXPECT_DOUBLE_EQ(C.Opacity(), 1);
  C.SetTransparency(25);
  EXPECT_DOUBLE_EQ(C.Opacity(), 0.75);
}

}  // namespace
}  // namespace kiv
