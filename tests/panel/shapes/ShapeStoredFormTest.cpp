/*
 * Checks how a shape is written to and read from its stored text form. A default shape writes
 * nothing. A furnished shape with nested children, a callout and corners reads back to the same
 * settings and rewrites identical text, and Assign gives a copy whose parts are separate.
 * Parameterised cases feed the old ShadowColor and ShadowSize entries and expect them to land in
 * the Shadow part and never be written back, also inside children. Invalid colour identifiers
 * throw EReadError, and a removed shadow is rebuilt with its defaults when next asked for.
 */
#include <gtest/gtest.h>

#include "kiv/component/StoredForm.h"
#include "kiv/panel/shapes/KivShape.h"
#include "kiv/platform/KivColor.h"
#include "kiv/platform/KivExceptions.h"

namespace kiv {
namespace {

// A shape with children (one with a child of its own), a callout, corners
// and a few changed settings.
void Furnish(TKivShape& Shape) {
  // Stored as the decimal 4281558681, the unsigned value of 0xFF336699 (4278190080 + 3342336 +
  // 26112 + 153), which the round-trip test searches for.
  Shape.SetColor(0xFF336699);
  // ShapeStyle is never set here, yet the round-trip test expects "ShapeStyle = fosRoundRectangle"
  // in the text and reads that style back.
  Shape.SetRoundSize(8);
  Shape.SetTransparency(20);
  Shape.SetChildLayout(slLeftRight);
  Shape.SetBevel(bvLowered);
  // The shadow size is written as Shadow.HorizSize, not Shadow.Size, as the round-trip test
  // expects.
  Shape.Shadow().SetSize(5);
  Shape.Frame().SetWidth(2);
  Shape.ShapeCallout().SetSide(csLeft);
  Shape.ShapeCallout().SetSize(40);
  Shape.Corners().LeftTop().SetStyle(cosBevel);
  TKivCustomShape& First = Shape.Children().Add().Shape();
  First.SetColor(0xFF00FF00);
  TKivCustomShape& Second = Shape.Children().Add().Shape();
  // Children start transparent (the copy's first child reads back Transparent() as true), so only
  // this child writes Shape.Transparent = False.
  Second.SetTransparent(false);
  Second.SetShapeStyle(fosEllipse);
  // A hidden grandchild produces the nested "Shape.Children = <" and "Shape.Visible = False"
  // entries that the round-trip test looks for.
  Second.Children().Add().Shape().Hide();
}

TEST(ShapeStoredFormTest, NewShapeWritesNothing) {
  TKivShape Shape;
  EXPECT_EQ(WritePersistentToString(Shape), "");
}

TEST(ShapeStoredFormTest, RoundTripKeepsChildrenCalloutAndCorners) {
  TKivShape Shape;
  Furnish(Shape);
  const std::string Text = WritePersistentToString(Shape);
  // Only substrings are searched, so the order of entries is not pinned here; the exact text is
  // compared when the copy is written back at the end.
  for (const char* Expected :
       {"Color = 4281558681", "RoundSize = 8", "ShapeStyle = fosRoundRectangle", "Transparency = 20",
        "ShapeCallout.Side = csLeft", "ShapeCallout.Size = 40", "Corners.LeftTop.Style = cosBevel",
        "Shadow.HorizSize = 5", "Frame.Width = 2", "Children = <", "Shape.Transparent = False",
        "Shape.Children = <", "Shape.Visible = False"})
    EXPECT_NE(Text.find(Expected), std::string::npos) << Expected << " in\n" << Text;
  // The old top-level shadow entries never come back out; the shadow is written only under its
  // Shadow. prefix.
  EXPECT_EQ(Text.find("ShadowColor"), std::string::npos);

  TKivShape Copy;
  ReadPersistentFromString(Copy, Text);
  EXPECT_EQ(Copy.Color(), 0xFF336699);
  EXPECT_EQ(Copy.ShapeStyle(), fosRoundRectangle);
  EXPECT_EQ(Copy.ShapeCallout().Side(), csLeft);
  EXPECT_EQ(Copy.Corners().LeftTop().Style(), cosBevel);
  ASSERT_EQ(Copy.Children().Count(), 2);
  EXPECT_TRUE(Copy.Children().Get(0).Shape().Transparent());
  EXPECT_EQ(Copy.Children().Get(0).Shape().Color(), 0xFF00FF00);
  EXPECT_EQ(Copy.Children().Get(1).Shape().ShapeStyle(), fosEllipse);
  ASSERT_EQ(Copy.Children().Get(1).Shape().Children().Count(), 1);
  EXPECT_FALSE(Copy.Children().Get(1).Shape().Children().Get(0).Shape().Visible());
  // Rewriting the read copy must give the same text byte for byte, so nothing is lost or reordered
  // by a read followed by a write.
  EXPECT_EQ(WritePersistentToString(Copy), Text);
}

TEST(ShapeStoredFormTest, AssignCopiesEverything) {
  TKivShape Shape;
  Furnish(Shape);
  // The bounds are compared directly after Assign, besides the stored text.
  Shape.SetShapeBounds(RectF(1, 2, 3, 4));
  TKivShape Copy;
  Copy.Assign(Shape);
  EXPECT_EQ(WritePersistentToString(Copy), WritePersistentToString(Shape));
  EXPECT_EQ(Copy.ShapeBounds(), RectF(1, 2, 3, 4));
  // The copy owns its parts.
  Shape.ShapeCallout().SetSide(csTop);
  // The copy keeps csLeft after the source changes, so the callout was copied rather than shared.
  EXPECT_EQ(Copy.ShapeCallout().Side(), csLeft);
}

// One old-style input text, and the shadow colour and size expected after reading it.
struct TLegacyCase {
  const char* Text;
  TAlphaColor Color;
  int Size;
};

class ShapeLegacyTest : public ::testing::TestWithParam<TLegacyCase> {};

TEST_P(ShapeLegacyTest, OldShadowEntriesAreReadIntoTheShadow) {
  TKivShape Shape;
  ReadPersistentFromString(Shape, GetParam().Text);
  EXPECT_EQ(Shape.Shadow().Color(), GetParam().Color);
  // An absent entry leaves the shadow default: the second case keeps size 3, the third keeps
  // colour clBlack.
  EXPECT_EQ(Shape.Shadow().Size(), GetParam().Size);
  const std::string Written = WritePersistentToString(Shape);
  EXPECT_EQ(Written.find("ShadowColor"), std::string::npos);
  EXPECT_EQ(Written.find("ShadowSize"), std::string::npos);
}

// clRed is read as 0xFFFF0000, the decimal 4278190335 is 0xFF0000FF, and a size of 0 stays 0
// rather than falling back to the default 3.
INSTANTIATE_TEST_SUITE_P(Entries, ShapeLegacyTest,
                         ::testing::Values(TLegacyCase{"ShadowColor = clRed\nShadowSize = 7\n", 0xFFFF0000,
                                                       7},
                                           TLegacyCase{"ShadowColor = 4278190335\n", 0xFF0000FF, 3},
                                           TLegacyCase{"ShadowSize = 0\n", clBlack, 0}));

TEST(ShapeStoredFormTest, LegacyEntriesReachChildren) {
  TKivShape Shape;
  // Inside a collection item the old entry carries the Shape. prefix and is still translated;
  // clNavy reads as 0xFF000080.
  ReadPersistentFromString(Shape, "Children = <\n  item\n    Shape.ShadowColor = clNavy\n  end>\n");
  ASSERT_EQ(Shape.Children().Count(), 1);
  EXPECT_EQ(Shape.Children().Get(0).Shape().Shadow().Color(), 0xFF000080);
}

TEST(ShapeStoredFormTest, UnknownColourIdentifierIsRejected) {
  TKivShape Shape;
  // Both an unknown cl identifier and a quoted string are rejected with EReadError.
  EXPECT_THROW(ReadPersistentFromString(Shape, "ShadowColor = clNoSuchColour\n"), EReadError);
  EXPECT_THROW(ReadPersistentFromString(Shape, "ShadowColor = 'red'\n"), EReadError);
  // Neither failed read changed the shadow colour, which stays at clBlack.
  EXPECT_EQ(Shape.Shadow().Color(), clBlack);
}

TEST(ShapeStoredFormTest, ShadowCanBeRemovedAndComesBackWithItsDefaults) {
  TKivShape Shape;
  // nullptr removes the shadow part, and ShadowIfAny then reports it absent without creating one.
  Shape.SetShadow(nullptr);
  EXPECT_EQ(Shape.ShadowIfAny(), nullptr);
  EXPECT_EQ(WritePersistentToString(Shape), "");
  // Shadow() builds a fresh shadow on demand, with size 3 and colour clBlack.
  EXPECT_EQ(Shape.Shadow().Size(), 3);
  EXPECT_EQ(Shape.Shadow().Color(), clBlack);
}

}  // namespace
}  // namespace kiv
