// Which properties a stored form carries: non-default values and existing
// lazy parts only, with the defaults an owner sets through SetDefault….
#include <gtest/gtest.h>

#include "AttributeTestSupport.h"
#include "kiv/canvas/attributes/KivCorners.h"
#include "kiv/canvas/attributes/KivFont.h"
#include "kiv/canvas/attributes/KivGradient.h"
#include "kiv/canvas/attributes/KivPen.h"
#include "kiv/canvas/attributes/KivShadow.h"

namespace kiv {
namespace {

using TNames = std::vector<std::string>;
using test::StoredNames;

// Each of the eight attribute types, freshly built, must store no property at all, so a new
// attribute type needs its own line here to be covered.
TEST(StoredRulesTest, FreshAttributesStoreNothing) {
  EXPECT_EQ(StoredNames(TKivPen()), TNames{});
  EXPECT_EQ(StoredNames(TKivHiddenPen()), TNames{});
  EXPECT_EQ(StoredNames(TKivBrush()), TNames{});
  EXPECT_EQ(StoredNames(TKivFont()), TNames{});
  EXPECT_EQ(StoredNames(TKivGradient()), TNames{});
  EXPECT_EQ(StoredNames(TKivShadow()), TNames{});
  EXPECT_EQ(StoredNames(TKivEmboss()), TNames{});
  EXPECT_EQ(StoredNames(TKivCorners()), TNames{});
}

// Defaults set through SetDefault… move the baseline that stored values are compared against, so
// changing only the defaults still stores nothing.
TEST(StoredRulesTest, OwnerDefaultsAreNotStored) {
  TKivPen Pen;
  Pen.SetDefaultEndStyle(esFlat);
  Pen.SetDefaultVisible(false);
  Pen.SetDefaultColor(0xFF808080);
  EXPECT_EQ(StoredNames(Pen), TNames{});
  // The pen compares its colour with its own default, so black is stored
  // (and with it the fill that holds it).
  Pen.SetColor(0xFF000000);
  // EXPECT_EQ compares whole vectors, so the order of names must match the order StoredNames
  // produces, not just the same set.
  EXPECT_EQ(StoredNames(Pen), (TNames{"Color", "Fill.Color"}));

  TKivBrush Brush;
  Brush.SetDefaultColor(0xFF112233);
  EXPECT_EQ(StoredNames(Brush), TNames{});

  TKivFont Font;
  Font.SetDefaultColor(0xFF112233);
  Font.SetDefaultStyle({fsBold});
  EXPECT_EQ(StoredNames(Font), TNames{});

  TKivShadow Shadow;
  // The three arguments become the shadow's baseline in one call, so nothing differs from it yet.
  Shadow.SetShadowDefaults(false, 0xFF445566, 4);
  EXPECT_EQ(StoredNames(Shadow), TNames{});
}

TEST(StoredRulesTest, ChangedValuesAreStoredAgainstTheOwnersDefaults) {
  TKivShadow Shadow;
  Shadow.SetShadowDefaults(false, 0xFF445566, 4);
  Shadow.SetHorizSize(5);
  Shadow.SetVisible(true);
  Shadow.SetClip(true);
  // Each of the three changed values differs from the baseline set above and appears once; an
  // untouched property, such as the colour, stays out.
  EXPECT_EQ(StoredNames(Shadow), (TNames{"Clip", "HorizSize", "Visible"}));

  TKivPen Pen;
  Pen.SetDefaultEndStyle(esFlat);
  // Round is stored because the default is now flat; the order expected here is Width, EndStyle,
  // SmallDots, not alphabetical.
  Pen.SetEndStyle(esRound);
  Pen.SetWidth(2);
  Pen.SetSmallDots(true);
  EXPECT_EQ(StoredNames(Pen), (TNames{"Width", "EndStyle", "SmallDots"}));
}

TEST(StoredRulesTest, HiddenPenStoresVisibleWhenShown) {
  TKivHiddenPen Pen;
  Pen.Show();
  // Show is the only change, so Visible is the only name.
  EXPECT_EQ(StoredNames(Pen), TNames{"Visible"});
}

TEST(StoredRulesTest, LazyPartsAreStoredOnceTheyExist) {
  TKivFont Font;
  // Calling Shadow() and OutLine() makes the parts; their entries are stored under the part's name
  // as a prefix, as in "Shadow.HorizSize".
  Font.Shadow().SetHorizSize(3);
  Font.OutLine().Show();
  EXPECT_EQ(StoredNames(Font), (TNames{"OutLine.Visible", "Shadow.HorizSize"}));
}

// Name, Gradient and Picture reach values that are stored under other names, so only Family and
// the brush's entries appear.
TEST(StoredRulesTest, FontAliasesAreNeverStored) {
  TKivFont Font;
  Font.SetName("DejaVu Serif");
  Font.Gradient().SetVisible(true);
  Font.Picture();
  // Family is stored once, under its own name; the gradient through the brush.
  EXPECT_EQ(StoredNames(Font), (TNames{"Family", "Brush.Kind", "Brush.Gradient.Visible"}));
}

// Name labels the case in test output, Change is applied to a fresh gradient, and Stored is the
// exact list expected afterwards.
struct TGradientCase {
  const char* Name;
  std::function<void(TKivGradient&)> Change;
  TNames Stored;
};

// Lets gtest print the case name in failure messages instead of the raw bytes of the struct.
void PrintTo(const TGradientCase& Case, std::ostream* Out) { *Out << Case.Name; }

class GradientStoredTest : public ::testing::TestWithParam<TGradientCase> {};

// A fresh gradient per case, so no case sees another's change.
TEST_P(GradientStoredTest, StopsAreStoredUnlessTheColoursDescribeThem) {
  TKivGradient Gradient;
  GetParam().Change(Gradient);
  EXPECT_EQ(StoredNames(Gradient), GetParam().Stored);
}

// Making a list or a sub-gradient alone stores nothing, as DefaultList and SubGradient show; only
// a value that differs is stored, prefixed by its part, as in SubGradientChanged.
INSTANTIATE_TEST_SUITE_P(
    Table, GradientStoredTest,
    ::testing::Values(
        TGradientCase{"DefaultList", [](TKivGradient& G) { G.Colors(); }, {}},
        TGradientCase{"StartChanged", [](TKivGradient& G) { G.SetStartColor(0xFF000000); }, {"StartColor"}},
        TGradientCase{"MiddleAdded", [](TKivGradient& G) { G.SetMidColor(0xFF00FF00); }, {"MidColor"}},
        TGradientCase{"OffsetMoved", [](TKivGradient& G) { G.Colors().Item(1).SetOffset(0.9); }, {"Colors"}},
        // The stop at 0.2 becomes the middle colour too.
        TGradientCase{"MiddleStopOffCentre",
                      [](TKivGradient& G) { G.Colors().Add(0.2, 0xFF00FF00); },
                      {"Colors", "MidColor"}},
        TGradientCase{
            "EmptyList", [](TKivGradient& G) { G.Colors().Clear(); }, {"Colors", "EndColor", "StartColor"}},
        TGradientCase{"SubGradient", [](TKivGradient& G) { G.SubGradient(); }, {}},
        TGradientCase{"SubGradientChanged",
                      [](TKivGradient& G) { G.SubGradient().SetTransparency(10); },
                      {"SubGradient.Transparency"}}));

}  // namespace
}  // namespace kiv
