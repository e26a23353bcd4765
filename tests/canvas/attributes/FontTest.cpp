/*
 * Tests TKivFont: its starting values, the outline, shadow and emboss made only on request, and
 * the aliases that reach family, size and the brush. They also cover the legacy Height property,
 * which is read but never written, and copying by Assign or by construction from a source with an
 * owner callback. TCapturingFiler records the read and write procedures DefineProperties
 * registers, so a test can call them directly.
 */
#include <gtest/gtest.h>

#include <map>

#include "AttributeTestSupport.h"
#include "kiv/canvas/attributes/KivFont.h"
#include "kiv/component/StoredForm.h"
#include "kiv/platform/KivExceptions.h"
#include "platform/SystemFont.h"

namespace kiv {
namespace {

// Captures the extra properties a class defines.
class TCapturingFiler : public TFiler {
 public:
  // Read and Write are the procedures registered for one extra property. An empty Write means the
  // property is never stored.
  struct TEntry {
    TReadProc Read;
    TWriteProc Write;
  };
  // Keyed by property name; a second definition of the same name replaces the first.
  std::map<std::string, TEntry> Entries;

  // Registrations are stored instead of being used, so nothing is read or written here.
  void DefineProperty(const std::string& Name, TReadProc ReadData, TWriteProc WriteData) override {
    Entries[Name] = {std::move(ReadData), std::move(WriteData)};
  }
};

// Outline, shadow and emboss are null until their accessors are first called.
TEST(FontTest, InitialValues) {
  TKivFont Font;
  EXPECT_EQ(Font.Color(), 0xFF000000u);
  EXPECT_EQ(Font.Family(), DefaultFontFamily());
  EXPECT_EQ(Font.Size(), static_cast<float>(DefaultFontSize()));
  EXPECT_TRUE(Font.Style().Empty());
  EXPECT_EQ(Font.Quality(), fqDefault);
  EXPECT_EQ(Font.Depth(), 0.0);
  EXPECT_EQ(Font.InterCharSize(), 0);
  EXPECT_EQ(Font.Brush().Style(), TBrushKind::Solid);
  EXPECT_EQ(Font.OutLineIfAny(), nullptr);
  EXPECT_EQ(Font.ShadowIfAny(), nullptr);
  EXPECT_EQ(Font.EmbossIfAny(), nullptr);
}

// On first access the shadow is visible and light grey, while the outline and emboss are hidden.
TEST(FontTest, LazyPartsStartAsTheirClassesDefine) {
  TKivFont Font;
  EXPECT_FALSE(Font.OutLine().Visible());
  EXPECT_FALSE(Font.Emboss().Visible());
  EXPECT_TRUE(Font.Shadow().Visible());
  EXPECT_EQ(Font.Shadow().Color(), 0xFFC0C0C0u);
}

// Name is an alias for Family, and SetSizeFloat keeps the fraction. The colour, gradient and
// picture are the brush's own.
TEST(FontTest, AliasesReachFamilySizeAndTheBrush) {
  TKivFont Font;
  Font.SetName("DejaVu Sans");
  EXPECT_EQ(Font.Family(), "DejaVu Sans");
  Font.SetSizeFloat(17.5f);
  EXPECT_EQ(Font.Size(), 17.5f);
  Font.SetColor(0xFF00FF00);
  EXPECT_EQ(Font.Brush().Color(), 0xFF00FF00u);
  const TKivGradient* Gradient = &Font.Gradient();
  EXPECT_EQ(Gradient, Font.Brush().GradientIfAny());
  const TKivPicture* Picture = &Font.Picture();
  EXPECT_EQ(Picture, Font.Brush().ImageIfAny());
}

// Height is the stored legacy value and Size the points it must read as.
struct THeightCase {
  int Height;
  float Size;
};

class FontHeightTest : public ::testing::TestWithParam<THeightCase> {};

// The filer must register Height with a read procedure only. Reading a height sets the size in
// points.
TEST_P(FontHeightTest, LegacyHeightIsReadAsPointsAndNeverWritten) {
  TKivFont Font;
  TCapturingFiler Filer;
  Font.DefineProperties(Filer);
  ASSERT_TRUE(Filer.Entries.count("Height"));
  EXPECT_FALSE(Filer.Entries["Height"].Write);
  Filer.Entries["Height"].Read(TStoredValue::FromInteger(GetParam().Height));
  EXPECT_FLOAT_EQ(Font.Size(), GetParam().Size);
}

// The rows fit Size = −Height × 72 / 96. For example, −16 gives 12 and −11 gives 8.25, and a
// positive 12 comes out as −9.
INSTANTIATE_TEST_SUITE_P(Table, FontHeightTest,
                         ::testing::Values(THeightCase{-16, 12}, THeightCase{-11, 8.25f},
                                           THeightCase{-96, 72}, THeightCase{12, -9}));

// Assign copies colour, depth, spacing, quality and the three lazy parts, then the platform
// family, size and style.
TEST(FontTest, AssignCopiesThePacksValuesThenThePlatformOnes) {
  TKivFont Source;
  Source.SetColor(0xFF0000FF);
  Source.SetDepth(2.5);
  Source.SetInterCharSize(3);
  Source.SetQuality(fqBest);
  Source.OutLine().SetWidth(2);
  Source.Shadow().SetHorizSize(4);
  Source.Emboss().SetVisible(true);
  Source.SetFamily("DejaVu Serif");
  Source.SetSize(20);
  Source.SetStyle({fsBold, fsUnderline});

  TKivFont Target;
  Target.Assign(Source);
  EXPECT_EQ(Target.Color(), 0xFF0000FFu);
  EXPECT_EQ(Target.Depth(), 2.5);
  EXPECT_EQ(Target.InterCharSize(), 3);
  EXPECT_EQ(Target.Quality(), fqBest);
  ASSERT_NE(Target.OutLineIfAny(), nullptr);
  EXPECT_EQ(Target.OutLineIfAny()->Width(), 2.0f);
  ASSERT_NE(Target.ShadowIfAny(), nullptr);
  EXPECT_EQ(Target.ShadowIfAny()->HorizSize(), 4);
  ASSERT_NE(Target.EmbossIfAny(), nullptr);
  EXPECT_TRUE(Target.EmbossIfAny()->Visible());
  EXPECT_EQ(Target.Family(), "DejaVu Serif");
  EXPECT_EQ(Target.Size(), 20.0f);
  EXPECT_EQ(Target.Style(), TFontStyles({fsBold, fsUnderline}));
}

// Made as a copy, a font is what a new font given the source by Assign is,
// its own stored defaults included, and tells its owner of later changes only.
TEST(FontTest, AFontMadeAsACopyEqualsANewFontGivenTheSourceByAssign) {
  // The default colour is overridden by the brush colour set later, so the copy's colour is
  // 0xFF336699.
  TKivFont Source;
  Source.SetDefaultColor(0xFF0000FF);
  Source.SetDefaultStyle({fsItalic});
  Source.SetSize(20);
  Source.SetDepth(2.5);
  Source.Brush().SetColor(0xFF336699);
  Source.Shadow().SetHorizSize(4);
  test::TNotifyCounter Owner;
  TKivFont Made(Source, Owner.Event());
  TKivFont Assigned;
  Assigned.Assign(Source);
  // Equal stored forms mean the copy and the assigned font write the same properties and values.
  EXPECT_EQ(WritePersistentToString(Made), WritePersistentToString(Assigned));
  EXPECT_EQ(Made.Color(), 0xFF336699u);
  // Construction itself does not notify the owner. Each of the two later changes fires the
  // callback once, and the source keeps its own shadow and size.
  EXPECT_EQ(Owner.Count, 0);
  Made.Shadow().SetHorizSize(5);
  Made.SetSize(21);
  EXPECT_EQ(Owner.Count, 2);
  EXPECT_EQ(Source.ShadowIfAny()->HorizSize(), 4);
  EXPECT_EQ(Source.Size(), 20.0f);
}

// Parts the target had made are freed when the source has none.
TEST(FontTest, AssignFreesPartsTheSourceDoesNotHave) {
  TKivFont Source;
  TKivFont Target;
  Target.OutLine();
  Target.Shadow();
  Target.Emboss();
  Target.Assign(Source);
  EXPECT_EQ(Target.OutLineIfAny(), nullptr);
  EXPECT_EQ(Target.ShadowIfAny(), nullptr);
  EXPECT_EQ(Target.EmbossIfAny(), nullptr);
}

// A platform font carries family, size and style only, so the target keeps its red colour.
TEST(FontTest, AssignFromAPlatformFontCopiesFamilySizeAndStyleOnly) {
  TFont Source;
  Source.SetSize(30);
  TKivFont Target;
  Target.SetColor(0xFFFF0000);
  Target.Assign(Source);
  EXPECT_EQ(Target.Size(), 30.0f);
  EXPECT_EQ(Target.Color(), 0xFFFF0000u);
}

TEST(FontTest, AssignFromAnUnrelatedClassRaisesTheConversionError) {
  TKivFont Font;
  TKivShadow Shadow;
  try {
    Font.Assign(Shadow);
    FAIL() << "expected EConvertError";
  } catch (const EConvertError& E) {
    EXPECT_STREQ(E.what(), "Cannot assign a TKivShadow to a TKivFont");
  }
}

// SetDefaultColor and SetDefaultStyle change the values without firing the change callback.
TEST(FontTest, SetDefaultColorAndStyleAreSilent) {
  test::TNotifyCounter Counter;
  TKivFont Font(Counter.Event());
  Font.SetDefaultColor(0xFF808080);
  Font.SetDefaultStyle({fsItalic});
  EXPECT_EQ(Font.Color(), 0xFF808080u);
  EXPECT_EQ(Font.Style(), TFontStyles({fsItalic}));
  EXPECT_EQ(Counter.Count, 0);
}

}  // namespace
}  // namespace kiv
