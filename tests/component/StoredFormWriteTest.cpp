// What the writer writes: stored, non-default values only, lazily created
// sub-objects only once they exist, extra properties, children and references.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "TestClasses.h"
#include "kiv/component/StoredForm.h"
#include "kiv/platform/KivExceptions.h"

namespace kiv::test {
namespace {

// With every property at its default and no lazy part created, nothing is written.
TEST(StoredFormWriteTest, DefaultObjectWritesNothing) {
  TTestAll All;
  EXPECT_EQ(WritePersistentToString(All), "");
}

// Each case changes one property on a fresh object and expects exactly one line, or none.
TEST(StoredFormWriteTest, EachChangedPropertyWritesOneLine) {
  struct TCase {
    std::function<void(TTestAll&)> Change;
    std::string Expected;
  };
  const TCase Cases[] = {
      {[](TTestAll& A) { A.SetInteger(-5); }, "Integer = -5\n"},
      {[](TTestAll& A) { A.SetColor(0xFFFFFFFF); }, "Color = 4294967295\n"},
      {[](TTestAll& A) { A.SetRatio(0.1); }, "Ratio = 0.1\n"},
      {[](TTestAll& A) { A.SetRatio(2); }, "Ratio = 2.0\n"},
      {[](TTestAll& A) { A.SetRatio(1e-7); }, "Ratio = 1e-07\n"},
      {[](TTestAll& A) { A.SetEnabled(false); }, "Enabled = False\n"},
      {[](TTestAll& A) { A.SetTint(tcBlue); }, "Tint = tcBlue\n"},
      {[](TTestAll& A) {
         A.SetStyle({tsBold, tsUnderline});
       },
       "Style = [tsBold, tsUnderline]\n"},
      {[](TTestAll& A) { A.SetCaption("it's"); }, "Caption = 'it''s'\n"},
      {[](TTestAll& A) { A.SetCaption("a\r\nb"); }, "Caption = 'a'#13#10'b'\n"},
      {[](TTestAll& A) {
         A.SetLines({"first line", "second"});
       },
       "Lines = ('first line' 'second')\n"},
      {[](TTestAll& A) {
         A.Points = {1, -2, 3};
       },
       "Points = (1 -2 3)\n"},
      {[](TTestAll& A) { A.Sub().SetSize(3); }, "Sub.Size = 3\n"},
      {[](TTestAll& A) { A.Sub(); }, ""},
      {[](TTestAll& A) { A.Items(); }, "Items = <>\n"},
  };
  for (const TCase& Case : Cases) {
    TTestAll All;
    Case.Change(All);
    EXPECT_EQ(WritePersistentToString(All), Case.Expected);
  }
}

// Items are written in the order they were added. The second item still writes Value = 0, because
// Value is registered with no stored test.
TEST(StoredFormWriteTest, CollectionItemsAreWrittenInOrder) {
  TTestAll All;
  TTestItem& First = All.Items().AddItem();
  First.SetValue(1);
  First.SetCaption("x");
  All.Items().AddItem();
  EXPECT_EQ(WritePersistentToString(All),
            "Items = <\n"
            "  item\n"
            "    Value = 1\n"
            "    Caption = 'x'\n"
            "  end\n"
            "  item\n"
            "    Value = 0\n"
            "  end>\n");
}

// OldSize = 4 sets Sub.Size to 8. Writing then gives the new property only.
TEST(StoredFormWriteTest, LegacyPropertyIsReadButNeverWritten) {
  TTestAll All;
  ReadPersistentFromString(All, "OldSize = 4");
  EXPECT_EQ(All.Sub().Size(), 8);
  EXPECT_EQ(WritePersistentToString(All), "Sub.Size = 8\n");
}

// Selected is written by name before the children. N2, which has nothing to write, still gets an
// empty block. The unnamed child is written with its class only. The fourth node is left out
// because it never joined the node list.
TEST(StoredFormWriteTest, ComponentWritesItsChildrenAndReferencesByName) {
  TTestDiagram Diagram(nullptr);
  Diagram.SetName("Diagram1");
  Diagram.SetBuffered(false);
  Diagram.Options().SetInteger(7);
  auto* N1 = new TTestNode(&Diagram);
  N1->SetName("N1");
  N1->SetX(5);
  N1->SetDiagram(&Diagram);
  auto* N2 = new TTestNode(&Diagram);
  N2->SetName("N2");
  N2->SetDiagram(&Diagram);
  N1->SetLink(N2);
  Diagram.SetSelected(N2);
  auto* Unnamed = new TTestNode(&Diagram);
  Unnamed->SetDiagram(&Diagram);
  new TTestNode(&Diagram);  // owned, but not one of the diagram's children
  EXPECT_EQ(WriteComponentToString(Diagram),
            "object Diagram1: TTestDiagram\n"
            "  Buffered = False\n"
            "  Options.Integer = 7\n"
            "  Selected = N2\n"
            "  object N1: TTestNode\n"
            "    X = 5\n"
            "    Link = N2\n"
            "  end\n"
            "  object N2: TTestNode\n"
            "  end\n"
            "  object TTestNode\n"
            "  end\n"
            "end\n");
}

// A reference can only be written by name, so selecting an unnamed component makes the write
// throw.
TEST(StoredFormWriteTest, ReferenceToAnUnnamedComponentCannotBeWritten) {
  TTestDiagram Diagram(nullptr);
  TTestNode Node(nullptr);
  Diagram.SetSelected(&Node);
  EXPECT_THROW(WriteComponentToString(Diagram), EComponentError);
}

}  // namespace
}  // namespace kiv::test
