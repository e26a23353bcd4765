/*
 * Checks the shadow attribute's defaults, how Size relates to the two offsets, when ShouldDraw
 * holds, silent setting of defaults, the emboss variant, Assign and the transparency range. Size
 * and ShouldDraw go through parameter tables, so each row gives its inputs and expected result.
 */
#include <gtest/gtest.h>

#include "AttributeTestSupport.h"
#include "kiv/canvas/attributes/KivPen.h"
#include "kiv/canvas/attributes/KivShadow.h"
#include "kiv/platform/KivExceptions.h"

namespace kiv {
namespace {

// The default offset sign is 1; the emboss test below shows the variant with -1.
TEST(ShadowTest, InitialValues) {
  TKivShadow Shadow;
  EXPECT_TRUE(Shadow.Visible());
  EXPECT_EQ(Shadow.Color(), 0xFFC0C0C0u);
  EXPECT_EQ(Shadow.HorizSize(), 0);
  EXPECT_EQ(Shadow.VertSize(), 0);
  EXPECT_EQ(Shadow.Transparency(), 50);
  EXPECT_TRUE(Shadow.Smooth());
  EXPECT_EQ(Shadow.SmoothBlur(), 0);
  EXPECT_FALSE(Shadow.Clip());
  EXPECT_EQ(Shadow.BlurSize(), 4);
  EXPECT_EQ(Shadow.OffsetSign(), 1);
}

struct TSizeCase {
  int Horiz;
  int Vert;
  int Size;
};

class ShadowSizeTest : public ::testing::TestWithParam<TSizeCase> {};

// Size reads the larger absolute offset: -7 and 3 give 7, and -2 and -5 give 5.
TEST_P(ShadowSizeTest, SizeIsTheLargerAbsoluteOffset) {
  TKivShadow Shadow;
  Shadow.SetHorizSize(GetParam().Horiz);
  Shadow.SetVertSize(GetParam().Vert);
  EXPECT_EQ(Shadow.Size(), GetParam().Size);
}

INSTANTIATE_TEST_SUITE_P(Table, ShadowSizeTest,
                         ::testing::Values(TSizeCase{-7, 3, 7}, TSizeCase{3, -7, 7}, TSizeCase{0, 0, 0},
                                           TSizeCase{4, 4, 4}, TSizeCase{-2, -5, 5}));

// Writing Size sets both offsets, sign included, so -3 gives -3 for each.
TEST(ShadowTest, WritingSizeSetsBothOffsets) {
  TKivShadow Shadow;
  Shadow.SetSize(-3);
  EXPECT_EQ(Shadow.HorizSize(), -3);
  EXPECT_EQ(Shadow.VertSize(), -3);
}

struct TShouldDrawCase {
  bool Visible;
  int Horiz;
  int Vert;
  bool Expected;
};

class ShadowShouldDrawTest : public ::testing::TestWithParam<TShouldDrawCase> {};

// Drawing needs Visible plus at least one non-zero offset of either sign; a hidden shadow is not
// drawn even with offsets of 3.
TEST_P(ShadowShouldDrawTest, VisibleWithAnOffset) {
  TKivShadow Shadow;
  Shadow.SetVisible(GetParam().Visible);
  Shadow.SetHorizSize(GetParam().Horiz);
  Shadow.SetVertSize(GetParam().Vert);
  EXPECT_EQ(Shadow.ShouldDraw(), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(Table, ShadowShouldDrawTest,
                         ::testing::Values(TShouldDrawCase{true, 0, 0, false},
                                           TShouldDrawCase{true, 2, 0, true},
                                           TShouldDrawCase{true, 0, -1, true},
                                           TShouldDrawCase{false, 3, 3, false}));

// SetShadowDefaults writes both the current and the default visibility, colour and size, with the
// size going to both offsets, and none of it notifies.
TEST(ShadowTest, SetShadowDefaultsSetsValuesAndDefaultsSilently) {
  test::TNotifyCounter Counter;
  TKivShadow Shadow(Counter.Event());
  Shadow.SetShadowDefaults(false, 0xFF202020, 5);
  EXPECT_FALSE(Shadow.Visible());
  EXPECT_FALSE(Shadow.DefaultVisible());
  EXPECT_EQ(Shadow.Color(), 0xFF202020u);
  EXPECT_EQ(Shadow.DefaultColor(), 0xFF202020u);
  EXPECT_EQ(Shadow.HorizSize(), 5);
  EXPECT_EQ(Shadow.VertSize(), 5);
  EXPECT_EQ(Shadow.DefaultSize(), 5);
  EXPECT_EQ(Counter.Count, 0);
}

TEST(ShadowTest, EmbossStartsHiddenAndOffsetsTheOtherWay) {
  TKivEmboss Emboss;
  EXPECT_FALSE(Emboss.Visible());
  EXPECT_FALSE(Emboss.DefaultVisible());
  EXPECT_EQ(Emboss.OffsetSign(), -1);
}

// The target is an emboss, so Assign works from shadow to emboss; every value crosses except Clip,
// which stays false though the source's is true.
TEST(ShadowTest, AssignCopiesAllButClip) {
  TKivShadow Source;
  Source.SetColor(0xFF010203);
  Source.SetHorizSize(2);
  Source.SetVertSize(-3);
  Source.SetSmooth(false);
  Source.SetSmoothBlur(6);
  Source.SetTransparency(10);
  Source.SetVisible(false);
  Source.SetClip(true);

  TKivEmboss Target;
  Target.SetVisible(true);
  Target.Assign(Source);
  EXPECT_EQ(Target.Color(), 0xFF010203u);
  EXPECT_EQ(Target.HorizSize(), 2);
  EXPECT_EQ(Target.VertSize(), -3);
  EXPECT_FALSE(Target.Smooth());
  EXPECT_EQ(Target.SmoothBlur(), 6);
  EXPECT_EQ(Target.Transparency(), 10);
  EXPECT_FALSE(Target.Visible());
  EXPECT_FALSE(Target.Clip());
}

TEST(ShadowTest, AssignFromAnUnrelatedClassRaisesTheConversionError) {
  TKivShadow Shadow;
  TKivPen Pen;
  try {
    Shadow.Assign(Pen);
    FAIL() << "expected EConvertError";
  } catch (const EConvertError& E) {
    EXPECT_STREQ(E.what(), "Cannot assign a TKivPen to a TKivShadow");
  }
}

// The refused 150 leaves the old 50 in place, while 100 is accepted as the top of the range.
TEST(ShadowTest, TransparencyOutsideThePercentRangeIsRefused) {
  TKivShadow Shadow;
  EXPECT_THROW(Shadow.SetTransparency(150), ERangeError);
  EXPECT_EQ(Shadow.Transparency(), 50);
  Shadow.SetTransparency(100);
  EXPECT_EQ(Shadow.Transparency(), 100);
}

}  // namespace
}  // namespace kiv
