// The text, font, cursor and data every element has.
#include <gtest/gtest.h>

#include "ElementsFixture.h"
#include "kiv/canvas/attributes/KivFont.h"
#include "kiv/canvas/attributes/SharedFont.h"
#include "kiv/tree/element/TreeStrings.h"

namespace kiv::test {
namespace {

using ElementTextTest = ElementsTest;

TEST_F(ElementTextTest, ASingleStringMovesIntoTheTextObjectWhenItIsRead) {
  TTreeNodeShape* Node = Tree->AddRoot("first");
  EXPECT_EQ(Node->TextIfAny(), nullptr);
  EXPECT_EQ(Node->TextLineCount(), 1);
  TTreeStrings& Text = Node->Text();
  ASSERT_EQ(Text.Count(), 1);
  EXPECT_EQ(Text.Strings(0), "first");
  Text.Add("second");
  EXPECT_EQ(Node->SimpleText(), "first");
  EXPECT_EQ(Node->TextLineCount(), 2);
  Node->SetSimpleText("changed");
  EXPECT_EQ(Text.Lines(), (QStringList{"changed", "second"}));
}

// For an empty root, Text() yields an object with no lines, so the count is 0 rather than 1.
// SetSimpleText then adds a first line instead of replacing one.
TEST_F(ElementTextTest, AnEmptyTextObjectGetsAFirstLineFromSimpleText) {
  TTreeNodeShape* Node = Tree->AddRoot("");
  Node->Text();
  EXPECT_EQ(Node->SimpleText(), "");
  EXPECT_EQ(Node->TextLineCount(), 0);
  Node->SetSimpleText("now");
  EXPECT_EQ(Node->Text().Lines(), QStringList{"now"});
}

// Writing the centred value that is already reported creates nothing. Only a different value such
// as vtaBottom creates the text object, and the single line "a" survives the move into it.
TEST_F(ElementTextTest, AlignmentReadsCentredWithoutATextObjectAndCreatesOneOnWrite) {
  TTreeNodeShape* Node = Tree->AddRoot("a");
  EXPECT_EQ(Node->HorizTextAlign(), htaCenter);
  EXPECT_EQ(Node->VertTextAlign(), vtaCenter);
  Node->SetHorizTextAlign(htaCenter);
  EXPECT_EQ(Node->TextIfAny(), nullptr);
  Node->SetVertTextAlign(vtaBottom);
  ASSERT_NE(Node->TextIfAny(), nullptr);
  EXPECT_EQ(Node->TextIfAny()->VertAlign(), vtaBottom);
  EXPECT_EQ(Node->SimpleText(), "a");
}

// The angle is reduced modulo 360 and keeps its sign: 370 gives 10, -370 gives -10 and 720 gives
// 0.
TEST_F(ElementTextTest, TheAngleIsKeptWithinAFullTurnWithItsSign) {
  TTreeStrings Text;
  for (auto [Value, Expected] : {std::pair{370, 10}, {-370, -10}, {720, 0}, {90, 90}}) {
    Text.SetAngle(Value);
    EXPECT_EQ(Text.Angle(), Expected) << Value;
  }
}

// Assign copies every layout field along with the lines. ResetLayout then restores angle 0,
// centred alignment and visibility, but leaves the lines alone.
TEST_F(ElementTextTest, AssignCopiesLayoutAndLinesAndResetLayoutKeepsTheLines) {
  TTreeStrings Source;
  Source.SetLines({"x", "y"});
  Source.SetAngle(45);
  Source.SetClipText(true);
  Source.SetHorizAlign(htaRight);
  Source.SetHorizOffset(3);
  Source.SetTransparency(40);
  Source.SetVertAlign(vtaTop);
  Source.SetVertOffset(-2);
  Source.SetVisible(false);
  TTreeStrings Copy;
  Copy.Assign(Source);
  EXPECT_EQ(Copy.Lines(), Source.Lines());
  EXPECT_EQ(Copy.Angle(), 45);
  EXPECT_TRUE(Copy.ClipText());
  EXPECT_EQ(Copy.HorizAlign(), htaRight);
  EXPECT_EQ(Copy.HorizOffset(), 3);
  EXPECT_EQ(Copy.Transparency(), 40);
  EXPECT_EQ(Copy.VertAlign(), vtaTop);
  EXPECT_EQ(Copy.VertOffset(), -2);
  EXPECT_FALSE(Copy.Visible());
  Copy.ResetLayout();
  EXPECT_EQ(Copy.Angle(), 0);
  EXPECT_EQ(Copy.HorizAlign(), htaCenter);
  EXPECT_TRUE(Copy.Visible());
  EXPECT_EQ(Copy.Lines(), (QStringList{"x", "y"}));
}

// Passing null destroys the object together with every line, including the first line "a", so the
// count drops to 0.
TEST_F(ElementTextTest, WritingNoTextDestroysTheTextObject) {
  TTreeNodeShape* Node = Tree->AddRoot("a");
  Node->Text().Add("b");
  Node->SetText(nullptr);
  EXPECT_EQ(Node->TextIfAny(), nullptr);
  EXPECT_EQ(Node->TextLineCount(), 0);
}

// Without an own font, EffectiveFont is the tree's global font. The first Font() call makes an own
// font starting from the global values (size 17), EffectiveFont then points at it, and
// SetFont(nullptr) drops it again.
TEST_F(ElementTextTest, AnOwnFontStartsAsTheTreesGlobalFont) {
  Tree->GlobalFormat().Font().SetSize(17);
  TTreeNodeShape* Node = Tree->AddRoot("a");
  EXPECT_EQ(&Node->EffectiveFont(), &Tree->GlobalFormat().Font());
  EXPECT_FLOAT_EQ(Node->Font().Size(), 17);
  EXPECT_EQ(&Node->EffectiveFont(), Node->FontIfAny());
  Node->SetFont(nullptr);
  EXPECT_EQ(Node->FontIfAny(), nullptr);
}

// The base Assign is called by name. It copies the cursor, the same data pointer and the font
// values. Because the target's text object already exists, the source's lines replace the target's
// own "target" line. A source without a font clears the target's font.
TEST_F(ElementTextTest, AssignCopiesCursorDataFontAndText) {
  int Data = 0;
  TTreeNodeShape* Source = Tree->AddRoot("source");
  Source->SetCursor(crHandPoint);
  Source->SetData(&Data);
  Source->Font().SetSize(21);
  Source->Text().Add("line 2");
  TTreeNodeShape* Target = Tree->AddRoot("target");
  Target->Text();
  Target->TCustomTreeElement::Assign(*Source);
  EXPECT_EQ(Target->Cursor(), crHandPoint);
  EXPECT_EQ(Target->Data(), &Data);
  ASSERT_NE(Target->FontIfAny(), nullptr);
  EXPECT_FLOAT_EQ(Target->FontIfAny()->Size(), 21);
  EXPECT_EQ(Target->Text().Lines(), (QStringList{"source", "line 2"}));
  Source->SetFont(nullptr);
  Target->TCustomTreeElement::Assign(*Source);
  EXPECT_EQ(Target->FontIfAny(), nullptr);
}

// Both shapes take the same font object, which outlives the TSharedFont handle once the block
// ends. Writing through Font() gives only the writer a separate copy, keeping the shared values
// such as the colour, while the other shape still reads size 23.
TEST_F(ElementTextTest, ASharedFontIsReadByAllUntilOneChangesItsOwnCopy) {
  TTreeNodeShape* First = Tree->AddRoot("first");
  TTreeNodeShape* Second = Tree->AddRoot("second");
  {
    TKivFont Values;
    Values.SetSize(23);
    Values.SetColor(0xFF204080);
    const TSharedFont Shared(Values);
    First->ShareFont(Shared);
    Second->ShareFont(Shared);
  }
  // The handle is gone; the shapes still hold the font.
  ASSERT_NE(First->FontIfAny(), nullptr);
  EXPECT_EQ(First->FontIfAny(), Second->FontIfAny());
  EXPECT_EQ(&First->EffectiveFont(), First->FontIfAny());
  EXPECT_FLOAT_EQ(Second->FontIfAny()->Size(), 23);

  First->Font().SetSize(9);
  EXPECT_NE(First->FontIfAny(), Second->FontIfAny());
  EXPECT_FLOAT_EQ(First->FontIfAny()->Size(), 9);
  EXPECT_EQ(First->FontIfAny()->Color(), 0xFF204080u);
  EXPECT_FLOAT_EQ(Second->FontIfAny()->Size(), 23);

  // The own copy tells its shape of changes: an auto-sized shape grows.
  First->SetAutoSize(true);
  const int Before = First->Width();
  First->Font().SetSize(40);
  EXPECT_GT(First->Width(), Before);

  Second->SetFont(nullptr);
  EXPECT_EQ(Second->FontIfAny(), nullptr);
}

}  // namespace
}  // namespace kiv::test
