/*
 * Checks the platform helpers: rounding and truncation to int with saturation, the seeded random
 * source, the alpha colour helpers, and the default system font.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include "kiv/platform/KivColor.h"
#include "kiv/platform/KivMath.h"
#include "platform/KivRandom.h"
#include "platform/SystemFont.h"

using namespace kiv;

// Halves round to the even neighbour: 0.5 gives 0, 1.5 and 2.5 both give 2, and -1.5 gives -2.
// Values not on a half round to the nearest integer.
TEST(Round, HalvesGoToEven) {
  const std::pair<double, int> Cases[] = {{0.5, 0},   {1.5, 2},    {2.5, 2},    {-0.5, 0},
                                          {-1.5, -2}, {2.4999, 2}, {2.5001, 3}, {-2.6, -3}};
  for (auto [In, Out] : Cases) EXPECT_EQ(Round(In), Out) << In;
}

// Values beyond int's range saturate for both Round and Trunc, for example 3e9 gives Max.
// 2147483647.4 also gives Max, while NaN gives 0. Round64 does the same for long long.
TEST(Round, OutOfRangeSaturatesAndNaNGivesZero) {
  constexpr int Max = std::numeric_limits<int>::max(), Min = std::numeric_limits<int>::min();
  const std::pair<double, int> Cases[] = {{3e9, Max},       {-3e9, Min},         {1e300, Max},
                                          {-HUGE_VAL, Min}, {2147483647.4, Max}, {-2147483648.0, Min}};
  for (auto [In, Out] : Cases) {
    EXPECT_EQ(Round(In), Out) << In;
    EXPECT_EQ(Trunc(In), Out) << In;
  }
  EXPECT_EQ(Round(std::nan("")), 0);
  EXPECT_EQ(Trunc(std::nan("")), 0);
  EXPECT_EQ(Round64(1e300), std::numeric_limits<long long>::max());
  EXPECT_EQ(Round64(std::nan("")), 0);
}

// Random(n) stays in [0, n), and a count of zero or less gives 0. Two hundred draws of Random(7)
// reach all seven values, and reseeding with 42 replays the same sequence.
TEST(Random, RangeAndSeed) {
  EXPECT_EQ(Random(0), 0);
  EXPECT_EQ(Random(-5), 0);
  RandSeed(42);
  std::vector<int> First;
  std::set<int> Seen;
  for (int I = 0; I < 200; ++I) {
    const int V = Random(7);
    ASSERT_GE(V, 0);
    ASSERT_LT(V, 7);
    First.push_back(V);
    Seen.insert(V);
  }
  EXPECT_EQ(Seen.size(), 7u);
  RandSeed(42);
  for (int V : First) EXPECT_EQ(Random(7), V);
}

TEST(Color, AlphaHelpers) {
  // WithAlpha replaces only the top byte, keeping the RGB value 0x123456.
  EXPECT_EQ(WithAlpha(0xFF123456, 0x80), 0x80123456u);
  EXPECT_EQ(AlphaFromTransparency(0), 255);
  EXPECT_EQ(AlphaFromTransparency(100), 0);
  EXPECT_EQ(AlphaFromTransparency(50), 128);  // 127.5 rounds to even
  EXPECT_EQ(ToQColor(0x80FF0000).alpha(), 0x80);
  // ToQColor and FromQColor round-trip a packed ARGB value exactly, alpha included.
  EXPECT_EQ(FromQColor(ToQColor(0x12345678)), 0x12345678u);
}

TEST(SystemFont, ReadsQtDefault) {
  EXPECT_FALSE(DefaultFontFamily().isEmpty());
  EXPECT_GT(DefaultFontSize(), 0);
}
