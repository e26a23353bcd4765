// Bad input: always an EReadError naming the line, nothing half-built left
// behind, and an existing root left as it was.
#include <gtest/gtest.h>

#include <string>

#include "TestClasses.h"
#include "kiv/component/ClassRegistry.h"
#include "kiv/component/StoredForm.h"
#include "kiv/platform/KivExceptions.h"

namespace kiv::test {
namespace {

// Line is the 1-based number expected in the "line N: " prefix of the error message.
struct TBadCase {
  std::string Text;
  int Line;
  std::string Message;  // a part of the message after "line N: "
};

// Depth openers followed by Depth closers, e.g. Nested("(", ")", 3) gives "((()))".
std::string Nested(const std::string& Open, const std::string& Close, int Depth) {
  std::string Text;
  for (int I = 0; I < Depth; ++I) Text += Open;
  for (int I = 0; I < Depth; ++I) Text += Close;
  return Text;
}

const std::string Head = "object D: TTestDiagram\n";

std::vector<TBadCase> BadCases() {
  return {
      {"", 1, "expected 'object', found end of text"},
      {"\n\n  end", 3, "expected 'object', found 'end'"},
      {"object : TTestDiagram\nend", 1,
       "expected a component name or a class name after 'object', found ':'"},
      {"object D: \n", 2, "expected a class name after ':', found end of text"},
      {"object D: TNope\nend", 1, "unknown class 'TNope'"},
      {"object D: TComponent\nend", 1, "class 'TComponent' cannot be created"},
      {"object 9: TTestDiagram\nend", 1, "expected a component name or a class name"},
      {Head + "  Buffered True\nend", 2, "expected '=' after property name 'Buffered', found 'True'"},
      {Head + "  Buffered = \n", 3, "expected a value, found end of text"},
      {Head + "  Buffered = True\n  Colour = 3\nend", 3, "unknown property 'Colour' of class TTestDiagram"},
      {Head + "  Options.Nope.X = 3\nend", 2, "'Nope' is not an object property of class TTestAll"},
      {Head + "  Options = 3\nend", 2, "'Options' is an object"},
      {Head + "  Buffered = 3\nend", 2, "property 'Buffered': expected True or False"},
      {Head + "\n  Options.Integer = 5000\nend", 3,
       "property 'Options.Integer': expected a value in -1000..1000"},
      {Head + "  Options.Integer = 99999999999999999999\nend", 2, "number out of range"},
      {Head + "  Options.Integer = -$8000000000000001\nend", 2, "integer out of range"},
      {Head + "  Options.Ratio = 1e999\nend", 2, "number out of range"},
      {Head + "  Options.Ratio = .5\nend", 2, "expected a value, found '.'"},
      {Head + "  Options.Ratio = 'x'\nend", 2, "property 'Options.Ratio': expected a number"},
      {Head + "  Options.Tint = tcPink\nend", 2, "expected one of tcRed tcGreen tcBlue"},
      {Head + "  Options.Style = [tsBold tsItalic]\nend", 2,
       "expected ']' to close the set, found 'tsItalic'"},
      {Head + "  Options.Style = [tsBold, tsNone]\nend", 2, "expected one of tsBold tsItalic tsUnderline"},
      {Head + "  Options.Caption = 'open\nend", 2, "unterminated string"},
      {Head + "  Options.Caption = 'a\tb'\nend", 2,
       "control character 9 inside quotes; expected it written as #9"},
      {Head + "  Options.Caption = 'a'#\nend", 2, "expected a character code after '#'"},
      {Head + "  Options.Caption = #55296\nend", 2, "#55296 is not a Unicode character"},
      {Head + "  Options.Caption = '\xff'\nend", 2, "not valid UTF-8"},
      {Head + "  Options.Lines = ('a' 'b'\nend", 3,
       "expected ')' to close the list of line 2, found end of text"},
      {Head + "  Options.Lines = ('a' 3)\nend", 2, "property 'Options.Lines': expected a quoted string"},
      {Head + "  Options.Items = < item Value = 1 end\nend", 3, "expected 'item' or '>' in a collection"},
      {Head + "  Options.Items = <item Nope = 1 end>\nend", 2, "unknown property 'Nope' of class TTestItem"},
      {Head + "  Options.Items = <>\n  Options.Items = <>\nend", 3,
       "collection 'Options.Items' is given twice"},
      {Head + "  Options.Points = (1 'x')\nend", 2, "property 'Options.Points': expected an integer"},
      {Head + "  Selected = 'N1'\nend", 2, "property 'Selected': expected a component name"},
      {Head + "  Selected = D\nend", 2, "property 'Selected': expected a component of class TTestNode"},
      {Head + "  object N1: TTestNode\n    Link = N9\n  end\nend", 3,
       "property 'Link': component 'N9' not found"},
      {Head + "  object N1: TTestNode\n  end\n  object n1: TTestNode\n  end\nend", 4,
       "A component named n1 already exists"},
      {Head + "  object N1: TTestNode\n    object N2: TTestNode\n    end\n  end\nend", 3,
       "A TTestNode belongs in a TTestDiagram"},
      {Head + "  Buffered = True\n", 3,
       "expected a property, 'object' or 'end' to close the object D of line 1"},
      {Head + "  object N1: TTestNode\n    X = 1\n", 4, "to close the object N1 of line 2"},
      {Head + "end\nend", 3, "expected end of text after the last 'end', found 'end'"},
      {Head + "  \x01\nend", 2, "unexpected byte 0x01"},
      {Head + "  Buffered = ~\nend", 2, "unexpected character '~'"},
      {std::string("\x7f"
                   "ELF\x02\x01\x01\0\0\0",
                   10),
       1, "unexpected byte 0x7F"},
      {Head + "  Options.Points = " + Nested("(", ")", 150) + "\nend", 2, "nesting deeper than 100 levels"},
      {Nested("object TTestDiagram\n", "end\n", 150), 101, "nesting deeper than 100 levels"},
  };
}

// Each case reads into a fresh owner; after the throw the owner must hold no components, so
// whatever the reader built before the error is gone.
TEST(StoredFormBadInputTest, EveryBadInputNamesItsLineAndLeavesNothingBehind) {
  RegisterTestClasses();
  RegisterClass(TComponent::StaticClassInfo());  // registered, but not creatable
  for (const TBadCase& Case : BadCases()) {
    TComponent Owner(nullptr);
    try {
      ReadComponentFromString(Case.Text, &Owner);
      ADD_FAILURE() << "no error for:\n" << Case.Text;
    } catch (const EReadError& E) {
      const std::string Message = E.what();
      const std::string Prefix = "line " + std::to_string(Case.Line) + ": ";
      // rfind from position 0 can only match at the start, so this checks the prefix.
      EXPECT_EQ(Message.rfind(Prefix, 0), 0u) << Message;
      EXPECT_NE(Message.find(Case.Message), std::string::npos) << Message;
    }
    EXPECT_EQ(Owner.ComponentCount(), 0) << Case.Text;
  }
}

// The stored root is named D, the same as a component the owner already has, so reading throws and
// only Taken remains.
TEST(StoredFormBadInputTest, RootNameTakenInTheOwnerIsAnError) {
  RegisterTestClasses();
  TComponent Owner(nullptr);
  TComponent Taken(&Owner);
  Taken.SetName("D");
  EXPECT_THROW(ReadComponentFromString(Head + "end", &Owner), EReadError);
  EXPECT_EQ(Owner.ComponentCount(), 1);
}

// Every case starts from the same root with one child "Existing" and fails at a different point:
// wrong root class, an unresolved reference after properties are set, a clash with Existing, an
// unclosed object, and a bad enum after Sub and Lines were set. The written form must match the
// one from before, so every step made before the error is undone.
TEST(StoredFormBadInputTest, ReadingIntoARootLeavesItUnchangedOnError) {
  RegisterTestClasses();
  const std::string Tail = "  object N2: TTestNode\n    X = 4\n  end\nend\n";
  const std::string Cases[] = {
      "object D: TTestNode\nend\n",                                                    // wrong class
      Head + "  Buffered = False\n  Options.Integer = 3\n  Selected = Nope\n" + Tail,  // missing reference
      Head + "  Buffered = False\n  object Existing: TTestNode\n  end\nend\n",         // name already owned
      Head + "  Buffered = False\n  Options.Items = <item Value = 1 end>\n" + "  object N2: TTestNode\n",
      Head + "  Options.Sub.Size = 3\n  Options.Lines = ('a')\n  Options.Tint = tcPink\nend\n",
  };
  for (const std::string& Text : Cases) {
    TTestDiagram Root(nullptr);
    Root.SetName("Root");
    auto* Existing = new TTestNode(&Root);
    Existing->SetName("Existing");
    Existing->SetDiagram(&Root);
    Root.SetSelected(Existing);
    const std::string Before = WriteComponentToString(Root);
    EXPECT_THROW(ReadComponentInto(Root, Text), EReadError) << Text;
    EXPECT_EQ(WriteComponentToString(Root), Before);
    EXPECT_EQ(Root.ComponentCount(), 1);
    // The Sub and Items objects that some cases touch must not exist after the failed read.
    EXPECT_EQ(Root.Options().PeekSub(), nullptr);
    EXPECT_EQ(Root.Options().PeekItems(), nullptr);
    // The root must leave the loading state, and LoadedCount must stay 0.
    EXPECT_FALSE(Root.IsLoading());
    EXPECT_EQ(Root.LoadedCount, 0);
  }
}

TEST(StoredFormBadInputTest, HugeInputEndsInAnErrorOnItsLastLine) {
  RegisterTestClasses();
  std::string Text = Head;
  const int Lines = 500000;
  Text.reserve(static_cast<std::size_t>(Lines) * 24);
  for (int I = 0; I < Lines; ++I) Text += "  Options.Integer = 7\n";
  Text += "  Options.Integer = 7 7\nend\n";
  try {
    ReadComponentFromString(Text);
    FAIL() << "no error";
  } catch (const EReadError& E) {
    EXPECT_EQ(std::string(E.what()).rfind("line " + std::to_string(Lines + 2) + ": expected ", 0), 0u)
        << E.what();
  }
}

TEST(StoredFormBadInputTest, PersistentTextKeepsItsLineNumbers) {
  TTestAll All;
  try {
    ReadPersistentFromString(All, "Integer = 1\n\nTint = 4\n");
    FAIL() << "no error";
  } catch (const EReadError& E) {
    EXPECT_STREQ(E.what(), "line 3: property 'Tint': expected an identifier");
  }
  EXPECT_THROW(ReadPersistentFromString(All, "object X: TTestNode end"), EReadError);
}

}  // namespace
}  // namespace kiv::test
