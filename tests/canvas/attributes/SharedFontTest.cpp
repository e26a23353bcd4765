// Fonts with equal values share one copy of them: each font still reads and
// changes its own values, tells its owner of each change, and keeps working
// when the fonts it shared with are gone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "AttributeTestSupport.h"
#include "kiv/canvas/attributes/KivFont.h"

namespace kiv {
namespace {

using TFaces = TInternedValue<TFontFace>;

TEST(SharedFontTest, ManyFontsOfAFewLooksHoldAFewCopies) {
  const std::size_t Before = TFaces::DistinctCount();
  std::vector<std::unique_ptr<TKivFont>> Fonts;
  for (int I = 0; I < 3000; ++I) {
    auto& Font = *Fonts.emplace_back(std::make_unique<TKivFont>());
    Font.SetColor(I % 2 ? 0xFFFFFFFF : 0xFF000000);
    Font.SetSize(float(12 + I % 3));
  }
  EXPECT_LE(TFaces::DistinctCount(), Before + 6);
  Fonts.clear();
  EXPECT_LE(TFaces::DistinctCount(), Before);
}

TEST(SharedFontTest, ChangingOneOfTwoEqualFontsLeavesTheOther) {
  test::TNotifyCounter FirstOwner, SecondOwner;
  TKivFont First(FirstOwner.Event()), Second(SecondOwner.Event());
  First.SetSize(20);
  Second.Assign(First);
  First.SetColor(0xFFFF0000);
  First.SetStyle(TFontStyles{fsBold});
  First.SetDepth(2);
  EXPECT_EQ(Second.Color(), 0xFF000000u);
  EXPECT_TRUE(Second.Style().Empty());
  EXPECT_EQ(Second.Depth(), 0.0);
  EXPECT_EQ(Second.Size(), 20.0f);
  EXPECT_EQ(FirstOwner.Count, 4);
  EXPECT_EQ(SecondOwner.Count, 0);
}

TEST(SharedFontTest, ValuesOutliveTheFontsTheyWereSharedWith) {
  auto Kept = std::make_unique<TKivFont>();
  {
    TKivFont Source;
    Source.SetFamily(QStringLiteral("DejaVu Serif"));
    Source.SetSize(31);
    Kept->Assign(Source);
  }
  // The copy they shared lives on with the remaining font.
  EXPECT_EQ(Kept->Family(), QStringLiteral("DejaVu Serif"));
  EXPECT_EQ(Kept->Size(), 31.0f);
  TKivFont Later;
  Later.Assign(*Kept);
  Kept.reset();
  EXPECT_EQ(Later.Family(), QStringLiteral("DejaVu Serif"));
  Later.SetSize(32);
  EXPECT_EQ(Later.Size(), 32.0f);
}

TEST(SharedFontTest, SettingAnEqualValueTellsNobody) {
  test::TNotifyCounter Owner;
  TKivFont Font(Owner.Event());
  Font.SetColor(Font.Color());
  Font.SetSize(Font.Size());
  Font.SetFamily(Font.Family());
  EXPECT_EQ(Owner.Count, 0);
}

// A size that equals nothing, itself included, must still find its own copy
// again when the font lets go of it.
TEST(SharedFontTest, ANotANumberSizeIsSharedAndReleasedLikeAnyOther) {
  const float NaN = std::numeric_limits<float>::quiet_NaN();
  const std::size_t Before = TFaces::DistinctCount();
  {
    test::TNotifyCounter Owner;
    TKivFont A(Owner.Event()), B;
    A.SetSize(NaN);
    A.SetSize(NaN);
    EXPECT_EQ(Owner.Count, 1);
    B.SetSize(NaN);
    EXPECT_TRUE(std::isnan(B.Size()));
    A.SetSize(10);
  }
  EXPECT_LE(TFaces::DistinctCount(), Before);
}

TEST(SharedFontTest, TheTextBrushComesWithTheFontsColourAndThenHoldsIt) {
  test::TNotifyCounter Owner;
  TKivFont Font(Owner.Event());
  Font.SetColor(0xFF336699);
  TKivBrush& Brush = Font.Brush();
  EXPECT_EQ(Brush.Color(), 0xFF336699u);
  Brush.SetColor(0xFF00FF00);
  EXPECT_EQ(Font.Color(), 0xFF00FF00u);
  Font.SetColor(0xFF0000FF);
  EXPECT_EQ(Brush.Color(), 0xFF0000FFu);
  EXPECT_EQ(Owner.Count, 3);
}

// A stored form cannot tell whether the font ever made its text brush.
TEST(SharedFontTest, AFontWithoutATextBrushStoresAsOneWithIt) {
  for (const TAlphaColor Color : {0xFF000000u, 0xFFFFFFFFu, 0x80123456u}) {
    SCOPED_TRACE(Color);
    TKivFont Without, With;
    Without.SetColor(Color);
    With.SetColor(Color);
    With.Brush();
    EXPECT_EQ(Without.BrushIfAny(), nullptr);
    EXPECT_EQ(test::StoredNames(Without), test::StoredNames(With));
  }
}

// Copying keeps the target's own stored defaults, as it did before the
// values were shared.
TEST(SharedFontTest, AssignKeepsTheTargetsStoredDefaults) {
  struct TUnderlined : TKivFont {
    TUnderlined() {
      SetDefaultStyle(TFontStyles{fsUnderline});
      SetDefaultColor(0xFF0000FF);
    }
  } Target;
  TKivFont Plain;
  Plain.SetStyle(TFontStyles{fsUnderline});
  Plain.SetColor(0xFF0000FF);
  Target.Assign(Plain);
  const std::vector<std::string> Names = test::StoredNames(Target);
  EXPECT_EQ(std::count(Names.begin(), Names.end(), "Style"), 0);
  EXPECT_EQ(std::count(Names.begin(), Names.end(), "Color"), 0);
}

}  // namespace
}  // namespace kiv
