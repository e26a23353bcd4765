/*
 * Checks the gradient attribute's defaults, its lazily built stop list, the start, middle and end
 * colour accessors that read and write that list, ordered stop insertion and Assign. A
 * TNotifyCounter passed as the owner callback counts change notifications, so each test can tell
 * silent setup from a real change. Tests zero the count after setup so that only the write under
 * test is measured. Stops flattens the list into plain offset and colour pairs so whole lists
 * compare with one EXPECT_EQ, and PrintTo lets gtest print them on failure.
 */
#include <gtest/gtest.h>

#include "AttributeTestSupport.h"
#include "kiv/canvas/attributes/KivGradient.h"
#include "kiv/canvas/attributes/KivShadow.h"
#include "kiv/platform/KivExceptions.h"

namespace kiv {
namespace {

// Every named colour has a full alpha byte, so none can equal the 0 that a missing middle stop
// reads as.
constexpr TAlphaColor Red = 0xFFFF0000;
constexpr TAlphaColor Green = 0xFF00FF00;
constexpr TAlphaColor Blue = 0xFF0000FF;

// The defaulted equality compares offsets exactly, so expected offsets must be values a double
// holds exactly, such as 0.5 and 0.25.
struct TStop {
  double Offset;
  TAlphaColor Color;
  friend bool operator==(const TStop&, const TStop&) = default;
};

// Uses ColorsIfAny rather than Colors so that reading the stops never builds the list; with no
// list the result is empty, the same as for a cleared list.
std::vector<TStop> Stops(const TCustomKivGradient& Gradient) {
  std::vector<TStop> Result;
  if (const TKivGradientColors* List = Gradient.ColorsIfAny())
    for (int I = 0; I < List->Count(); ++I) Result.push_back({List->Item(I).Offset(), List->Item(I).Color()});
  return Result;
}

// gtest finds this overload by argument-dependent lookup and uses it in failure messages; the
// stream is switched back to decimal so the next offset does not print in hex.
void PrintTo(const TStop& Stop, std::ostream* Out) {
  *Out << "{" << Stop.Offset << ", 0x" << std::hex << Stop.Color << std::dec << "}";
}

// A gradient whose stop list exists but is empty, as a stored form can leave it.
struct EmptyStopListTest : ::testing::Test {
  // Declared before Gradient because members are built in declaration order, and the gradient
  // takes the counter's event in its initialiser.
  test::TNotifyCounter Counter;
  TKivGradient Gradient{Counter.Event()};
  // Colors() builds the two default stops and Clear removes them, leaving a list that exists but
  // is empty; the count is zeroed so whatever Clear reported is not charged to the tests.
  void SetUp() override {
    Gradient.Colors().Clear();
    Counter.Count = 0;
  }
};

// ColorsIfAny is still null after all these reads, so the colour getters answer from defaults
// without building the list.
TEST(GradientTest, InitialValuesWithoutCreatingTheStopList) {
  TKivGradient Gradient;
  EXPECT_EQ(Gradient.Angle(), 0);
  EXPECT_EQ(Gradient.Balance(), 50);
  EXPECT_EQ(Gradient.Direction(), gdTopBottom);
  EXPECT_FALSE(Gradient.Visible());
  EXPECT_FALSE(Gradient.StartIsEnd());
  EXPECT_EQ(Gradient.StartColor(), 0xFFFFFFFFu);
  EXPECT_EQ(Gradient.EndColor(), 0xFFFFFF00u);
  EXPECT_EQ(Gradient.MidColor(), 0u);
  EXPECT_EQ(Gradient.ColorsIfAny(), nullptr);
}

// The first Colors() call builds stops at 0 and 1 holding the default start and end colours, and
// the owner is not told, since no published value changes.
TEST(GradientTest, StopListIsCreatedWithTwoDefaultStopsSilently) {
  test::TNotifyCounter Counter;
  TKivGradient Gradient(Counter.Event());
  Gradient.Colors();
  EXPECT_EQ(Stops(Gradient), (std::vector<TStop>{{0, 0xFFFFFFFF}, {1, 0xFFFFFF00}}));
  EXPECT_EQ(Counter.Count, 0);
}

// With no middle stop, SetMidColor inserts one at 0.5 between the ends; the second call writes the
// colour already held, so the count stays at 1.
TEST(GradientTest, MidColorInsertsAMiddleStopAndNotifiesOnceForTheSameColourTwice) {
  test::TNotifyCounter Counter;
  TKivGradient Gradient(Counter.Event());
  Gradient.SetMidColor(Red);
  Gradient.SetMidColor(Red);
  EXPECT_EQ(Counter.Count, 1);
  EXPECT_EQ(Gradient.MidColor(), Red);
  EXPECT_EQ(Stops(Gradient), (std::vector<TStop>{{0, 0xFFFFFFFF}, {0.5, Red}, {1, 0xFFFFFF00}}));
}

// Writing 0 removes the middle stop and is the second notification; writing 0 again changes
// nothing. UseMiddleColor then brings back Green, so the last non-zero middle colour is kept after
// its stop is gone.
TEST(GradientTest, MidColorZeroRemovesTheMiddleStopAndUseMiddleColorRestoresIt) {
  test::TNotifyCounter Counter;
  TKivGradient Gradient(Counter.Event());
  Gradient.SetMidColor(Green);
  Gradient.SetMidColor(0);
  EXPECT_EQ(Stops(Gradient).size(), 2u);
  EXPECT_EQ(Counter.Count, 2);
  Gradient.SetMidColor(0);
  EXPECT_EQ(Counter.Count, 2);
  Gradient.UseMiddleColor();
  EXPECT_EQ(Gradient.MidColor(), Green);
}

// The notification from SetStartIsEnd is zeroed away so only SetEndColor is counted: it changes
// both the end and the first stop to Blue yet notifies once.
TEST(GradientTest, EndColorAlsoWritesTheFirstStopWhenStartIsEnd) {
  test::TNotifyCounter Counter;
  TKivGradient Gradient(Counter.Event());
  Gradient.SetStartIsEnd(true);
  Counter.Count = 0;
  Gradient.SetEndColor(Blue);
  EXPECT_EQ(Gradient.StartColor(), Blue);
  EXPECT_EQ(Gradient.EndColor(), Blue);
  EXPECT_EQ(Counter.Count, 1);
}

// ResetColors drops the middle stop and the changed start, giving back the two default stops, and
// does not notify.
TEST(GradientTest, ResetColorsRestoresTheDefaultStopsSilently) {
  test::TNotifyCounter Counter;
  TKivGradient Gradient(Counter.Event());
  Gradient.SetMidColor(Red);
  Gradient.SetStartColor(Blue);
  Counter.Count = 0;
  Gradient.ResetColors();
  EXPECT_EQ(Stops(Gradient), (std::vector<TStop>{{0, 0xFFFFFFFF}, {1, 0xFFFFFF00}}));
  EXPECT_EQ(Counter.Count, 0);
}

// An existing but empty list reads 0 for every colour, not the defaults given when no list exists.
TEST_F(EmptyStopListTest, ReadingGivesZeroColours) {
  EXPECT_EQ(Gradient.StartColor(), 0u);
  EXPECT_EQ(Gradient.EndColor(), 0u);
  EXPECT_EQ(Gradient.MidColor(), 0u);
}

// On an empty list a colour write appends one stop at that colour's own offset, here 1 for the end
// colour, and notifies once.
TEST_F(EmptyStopListTest, WritingEndColorAppendsAStop) {
  Gradient.SetEndColor(Red);
  EXPECT_EQ(Stops(Gradient), (std::vector<TStop>{{1, Red}}));
  EXPECT_EQ(Counter.Count, 1);
}

// Same as the end case, with the single stop at offset 0.
TEST_F(EmptyStopListTest, WritingStartColorAppendsAStop) {
  Gradient.SetStartColor(Red);
  EXPECT_EQ(Stops(Gradient), (std::vector<TStop>{{0, Red}}));
  EXPECT_EQ(Counter.Count, 1);
}

// The middle stop lands at 0.5 even with no end stops around it.
TEST_F(EmptyStopListTest, WritingMidColorAppendsAStop) {
  Gradient.SetMidColor(Red);
  EXPECT_EQ(Stops(Gradient), (std::vector<TStop>{{0.5, Red}}));
  EXPECT_EQ(Counter.Count, 1);
}

// Since an empty list reads 0, writing 0 equals the current value: no stop is added and nothing is
// notified.
TEST_F(EmptyStopListTest, WritingTheColourItAlreadyReadsChangesNothing) {
  Gradient.SetEndColor(0);
  Gradient.SetStartColor(0);
  Gradient.SetMidColor(0);
  EXPECT_TRUE(Stops(Gradient).empty());
  EXPECT_EQ(Counter.Count, 0);
}

// With only the start stop left after Delete(1), the middle stop is appended after it at 0.5.
TEST(GradientTest, MidColorOnAOneStopListAppendsTheSecondStop) {
  TKivGradient Gradient;
  Gradient.Colors().Delete(1);
  Gradient.SetMidColor(Red);
  EXPECT_EQ(Stops(Gradient), (std::vector<TStop>{{0, 0xFFFFFFFF}, {0.5, Red}}));
}

// One row of the Add table: the offset and transparency passed along with Green, and the whole
// list expected afterwards.
struct TAddCase {
  double Offset;
  int Transparency;
  std::vector<TStop> Expected;  // after adding Green to stops {0, Red}, {0.5, Blue}, {1, Red}
};

class GradientAddTest : public ::testing::TestWithParam<TAddCase> {};

// Stops are added out of order (1 before 0.5), so the expected lists show that Add sorts by
// offset. A new stop goes after any stop with an equal offset, so Green at 0.5 follows Blue at
// 0.5.
TEST_P(GradientAddTest, InsertsInOffsetOrderAfterEqualOffsets) {
  TKivGradient Gradient;
  TKivGradientColors& List = Gradient.Colors();
  List.Clear();
  List.Add(0, Red);
  List.Add(1, Red);
  List.Add(0.5, Blue);
  List.Add(GetParam().Offset, Green, GetParam().Transparency);
  EXPECT_EQ(Stops(Gradient), GetParam().Expected);
}

// Offsets outside 0..1 are clamped: -3 lands at 0 and 7 at 1, each after the stop already there.
// Transparency is a percentage turned into the alpha byte, so 0 keeps 0xFF and 100 gives alpha 0,
// as in 0x0000FF00.
INSTANTIATE_TEST_SUITE_P(
    Table, GradientAddTest,
    ::testing::Values(TAddCase{0.25, 0, {{0, Red}, {0.25, Green}, {0.5, Blue}, {1, Red}}},
                      TAddCase{0.5, 0, {{0, Red}, {0.5, Blue}, {0.5, Green}, {1, Red}}},
                      TAddCase{0, 0, {{0, Red}, {0, Green}, {0.5, Blue}, {1, Red}}},
                      TAddCase{-3, 0, {{0, Red}, {0, Green}, {0.5, Blue}, {1, Red}}},
                      TAddCase{7, 0, {{0, Red}, {0.5, Blue}, {1, Red}, {1, Green}}},
                      // 255 × (1 − 50/100) = 127.5, rounded to the even 128.
                      TAddCase{0.75, 50, {{0, Red}, {0.5, Blue}, {0.75, 0x8000FF00}, {1, Red}}},
                      TAddCase{0.75, 100, {{0, Red}, {0.5, Blue}, {0.75, 0x0000FF00}, {1, Red}}}));

// Unlike Add's percentage, a stop's Transparency is the raw alpha byte: setting 0x20 replaces only
// the top byte of 0x80102030, giving 0x20102030.
TEST(GradientTest, StopTransparencyIsTheAlphaByte) {
  TKivGradient Gradient;
  TKivGradientColor& Stop = Gradient.Colors().Item(0);
  Stop.SetColor(0x80102030);
  EXPECT_EQ(Stop.Transparency(), 0x80);
  Stop.SetTransparency(0x20);
  EXPECT_EQ(Stop.Color(), 0x20102030u);
}

// Get past the end grows the list with zero-colour stops up to that index, so index 3 on two stops
// gives four. Put grows it to six before storing Red at index 5, and a negative index throws
// ERangeError.
TEST(GradientTest, GetAndPutBeyondTheEndAppendEmptyStops) {
  TKivGradient Gradient;
  TKivGradientColors& List = Gradient.Colors();
  EXPECT_EQ(List.Get(3).Color(), 0u);
  EXPECT_EQ(List.Count(), 4);
  TKivGradient Other;
  Other.Colors().Item(0).SetColor(Red);
  List.Put(5, Other.Colors().Item(0));
  EXPECT_EQ(List.Count(), 6);
  EXPECT_EQ(List.Item(5).Color(), Red);
  EXPECT_THROW(List.Get(-1), ERangeError);
}

// Assign follows the source's lazy parts: a source with no sub-gradient leaves the target with
// none, dropping the one it had.
TEST(GradientTest, AssigningAGradientWithoutSubGradientRemovesTheTargets) {
  TKivGradient Source;
  TKivGradient Target;
  Target.SubGradient().SetVisible(true);
  Target.Assign(Source);
  EXPECT_EQ(Target.SubGradientIfAny(), nullptr);
}

// Every value set on the source arrives, including the sub-gradient's transparency of 70, except
// the custom target rectangle, which stays an empty TRectF.
TEST(GradientTest, AssignCopiesValuesStopsAndSubGradientWithItsTransparency) {
  TKivGradient Source;
  Source.SetAngle(30);
  Source.SetBalance(20);
  Source.SetDirection(gdRadial);
  Source.SetRadialX(5);
  Source.SetRadialY(-5);
  Source.SetStartIsEnd(true);
  Source.SetVisible(true);
  Source.SetMidColor(Red);
  Source.SubGradient().SetTransparency(70);
  Source.SubGradient().SetEndColor(Blue);
  Source.SetCustomTargetRectangle(RectF(1, 2, 3, 4));

  TKivGradient Target;
  Target.Assign(Source);
  EXPECT_EQ(Target.Angle(), 30);
  EXPECT_EQ(Target.Balance(), 20);
  EXPECT_EQ(Target.Direction(), gdRadial);
  EXPECT_EQ(Target.RadialX(), 5);
  EXPECT_EQ(Target.RadialY(), -5);
  EXPECT_TRUE(Target.StartIsEnd());
  EXPECT_TRUE(Target.Visible());
  EXPECT_EQ(Stops(Target), Stops(Source));
  ASSERT_NE(Target.SubGradientIfAny(), nullptr);
  EXPECT_EQ(Target.SubGradientIfAny()->Transparency(), 70);
  EXPECT_EQ(Target.SubGradientIfAny()->EndColor(), Blue);
  EXPECT_EQ(Target.CustomTargetRectangle(), TRectF());
}

// A source that never built a stop list frees the target's list, so the target falls back to the
// default start colour.
TEST(GradientTest, AssignFromAGradientWithoutStopsFreesTheTargetsStops) {
  TKivGradient Source;
  TKivGradient Target;
  Target.SetStartColor(Red);
  Target.Assign(Source);
  EXPECT_EQ(Target.ColorsIfAny(), nullptr);
  EXPECT_EQ(Target.StartColor(), 0xFFFFFFFFu);
}

// Self-assignment keeps the middle colour and the sub-gradient's angle, so neither part is freed
// before it is copied from.
TEST(GradientTest, AssignToItselfKeepsEverything) {
  TKivGradient Gradient;
  Gradient.SetMidColor(Red);
  Gradient.SubGradient().SetAngle(9);
  Gradient.Assign(Gradient);
  EXPECT_EQ(Gradient.MidColor(), Red);
  ASSERT_NE(Gradient.SubGradientIfAny(), nullptr);
  EXPECT_EQ(Gradient.SubGradientIfAny()->Angle(), 9);
}

// The message names the source class first and then the target class.
TEST(GradientTest, AssignFromAnUnrelatedClassRaisesTheConversionError) {
  TKivGradient Gradient;
  TKivShadow Shadow;
  try {
    Gradient.Assign(Shadow);
    FAIL() << "expected EConvertError";
  } catch (const EConvertError& E) {
    EXPECT_STREQ(E.what(), "Cannot assign a TKivShadow to a TKivGradient");
  }
}

// The sub-gradient's transparency is a percent from 0 to 100; 101 throws ERangeError and leaves
// the default of 50 in place.
TEST(GradientTest, SubGradientTransparencyOutsideThePercentRangeIsRefused) {
  TKivGradient Gradient;
  EXPECT_THROW(Gradient.SubGradient().SetTransparency(101), ERangeError);
  EXPECT_EQ(Gradient.SubGradient().Transparency(), 50);
}

}  // namespace
}  // namespace kiv
