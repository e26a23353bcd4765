// Outlines as people write them, read as a diagram file: the indentation
// unit found (tabs, two or four spaces), bullets and numbers taken off, blank
// lines skipped, and a file whose indentation contradicts itself refused with
// the line that does, the diagram left as it was.
#include <gtest/gtest.h>

#include <memory>

#include "ShapeOutline.h"
#include "kiv/platform/KivExceptions.h"
#include "kiv/tree/Tree.h"
#include "kiv/tree/files/DiagramFileReader.h"
#include "kiv/tree/node/TreeNodeShape.h"

namespace kiv::test {
namespace {

// Gives each test a fresh tree. Outline renders it through ShapeOutline as "Text(parent text)", so
// one list compare checks texts, order and parenting together.
class OutlineReaderTest : public ::testing::Test {
 protected:
  QStringList Outline() const { return ShapeOutline(*Tree); }

  std::unique_ptr<TTree> Tree = std::make_unique<TTree>(nullptr);
};

TEST_F(OutlineReaderTest, FindsTheIndentationUnitAndReadsBullets) {
  struct Case {
    const char* Name;
    QByteArray Bytes;
    QStringList Expected;
  };
  // A is a root with B and D under it, C is under B, and E is a second root.
  const QStringList Nested{"A(-)", "B(A)", "C(B)", "D(A)", "E(-)"};
  // The UTF-16 bytes are given with an explicit length of 10 because the literal holds zero bytes,
  // where a plain char* constructor would stop. In the deeper-jump case B's two spaces set the
  // unit to 2; C at six spaces still hangs under B, D at four is level 2 under B, and E at two is
  // level 1 under A. A bullet needs a blank after it, so "-A" and "+1" stay text, while "- "
  // becomes an empty text and a bare "-" stays "-".
  const Case Cases[] = {
      {"tabs", "A\n\tB\n\t\tC\n\tD\nE\n", Nested},
      {"two spaces", "A\n  B\n    C\n  D\nE\n", Nested},
      {"four spaces", "A\n    B\n        C\n    D\nE\n", Nested},
      {"dash bullets", "- A\n  - B\n    - C\n  - D\n- E\n", Nested},
      {"star and plus bullets", "* A\n\t+ B\n\t\t* C\n\t+   D\n* E", Nested},
      {"numbered", "1. A\n   1) B\n      1. C\n   2) D\n2. E\n", Nested},
      {"blank lines", "\nA\n\n  B\n    \n    C\n\t\n  D\nE\n\n", Nested},
      {"CRLF and a byte-order mark",
       "\xEF\xBB\xBF"
       "A\r\n\tB\r\n\t\tC\r\n\tD\r\nE\r\n",
       Nested},
      {"UTF-16 with its mark",
       QByteArray("\xFF\xFE"
                  "A\0\n\0\t\0B\0",
                  10),
       {"A(-)", "B(A)"}},
      {"deep nesting",
       "a\n\tb\n\t\tc\n\t\t\td\n\t\t\t\te\n\t\t\t\t\tf\nx\n",
       {"a(-)", "b(a)", "c(b)", "d(c)", "e(d)", "f(e)", "x(-)"}},
      {"a deeper jump attaches to the line before",
       "A\n  B\n      C\n    D\n  E\n",
       {"A(-)", "B(A)", "C(B)", "D(B)", "E(A)"}},
      {"an indented first line is a root", "\tA\n\t\tB\nC\n", {"A(-)", "B(A)", "C(-)"}},
      {"what is not a bullet stays text",
       "-A\n1.5 m\n(a) x\n-\n- \n+1\n",
       {"-A(-)", "1.5 m(-)", "(a) x(-)", "-(-)", "(-)", "+1(-)"}},
      {"blanks inside and around the text",
       "- two  words \t\n\tx\ty\n",
       {"two  words(-)", "x\ty(two  words)"}},
  };
  // Every case loads into the same tree, and each expected list holds only that case's shapes, so
  // LoadDiagramBytes replaces what the tree held rather than adding to it.
  for (const Case& C : Cases) {
    LoadDiagramBytes(*Tree, C.Bytes);
    EXPECT_EQ(Outline(), C.Expected) << C.Name;
  }
}

TEST_F(OutlineReaderTest, AContradictingIndentationNamesTheLineAndChangesNothing) {
  struct Case {
    const char* Name;
    const char* Text;
    const char* Says;
  };
  const Case Cases[] = {
      {"spaces in a tab file", "A\n\tB\n\n  C\n",
       "line 4: indented with spaces where line 2 indents with tabs"},
      {"a tab in a space file", "A\n  B\n\tC\n",
       "line 3: indented with tabs where line 2 indents with spaces"},
      {"tabs and spaces in one line", "A\n\t  B\n", "line 2: the indentation mixes tabs and spaces"},
      {"no multiple of the unit", "A\n    B\n      C\n",
       "line 3: indented by 6 spaces, no multiple of the 4 that line 2 indents by"},
      {"shallower than the unit", "A\r\n    B\r\n  C\r\n", "line 3: indented by 2 spaces"},
  };
  // The root is added once before the loop. Each refused case must leave exactly this outline, so
  // every case starts from the same tree.
  Tree->AddRoot("kept");
  for (const Case& C : Cases) {
    try {
      LoadDiagramBytes(*Tree, C.Text);
      ADD_FAILURE() << C.Name << " was read";
    } catch (const EReadError& E) {
      EXPECT_TRUE(QString::fromUtf8(E.what()).startsWith(C.Says)) << C.Name << ": " << E.what();
    }
    EXPECT_EQ(Outline(), QStringList{"kept(-)"}) << C.Name;
  }
}

TEST_F(OutlineReaderTest, TheTreesOwnTextRuleIsUntouched) {
  // One blank a level and tabs as text in LoadFromStrings; levels and
  // bullets only in a file read as an outline.
  Tree->LoadFromStrings({"- A", "\t- B", "  C"});
  // The tab in "\t- B" is text, so that line is another root at level 0. "  C" is taken one level
  // deeper and hangs under "\t- B", losing its blanks while the bullets stay in the texts.
  EXPECT_EQ(Outline(), (QStringList{"- A(-)", "\t- B(-)", "C(\t- B)"}));
  LoadDiagramBytes(*Tree, "- A\n\t- B\n");
  // The same lines read as an outline file become a bullet-free parent and child, and they replace
  // the three shapes loaded above.
  EXPECT_EQ(Outline(), (QStringList{"A(-)", "B(A)"}));
}

}  // namespace
}  // namespace kiv::test
