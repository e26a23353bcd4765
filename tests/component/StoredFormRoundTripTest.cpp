// Writing and reading back gives equal objects: persistents, strings, floats,
// whole component trees as strings and as files.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <bit>
#include <limits>

#include "TestClasses.h"
#include "kiv/component/StoredForm.h"
#include "kiv/platform/KivExceptions.h"

namespace kiv::test {
namespace {

// Sets every property away from its default so that each one is written. It also creates Sub and
// two items; the second item has Value -1 and an empty caption. Points ends with the largest int.
void FillAll(TTestAll& All) {
  All.SetInteger(-321);
  All.SetColor(0x80FF00FF);
  All.SetRatio(1.0 / 3.0);
  All.SetEnabled(false);
  All.SetTint(tcGreen);
  All.SetStyle({tsItalic, tsUnderline});
  All.SetCaption("Caption with 'quotes'\tand a tab");
  All.SetLines({"first line", "", "third\nline"});
  All.Sub().SetSize(-4);
  All.Sub().SetVisible(false);
  TTestItem& Item = All.Items().AddItem();
  Item.SetValue(9);
  Item.SetCaption("nine");
  All.Items().AddItem().SetValue(-1);
  All.Points = {3, -7, 0, 2147483647};
}

// Reads the lazy parts through PeekSub and PeekItems, so comparing never creates them. It first
// checks that both sides agree on whether each part exists.
void ExpectSameAll(const TTestAll& Got, const TTestAll& Want) {
  EXPECT_EQ(Got.Integer(), Want.Integer());
  EXPECT_EQ(Got.Color(), Want.Color());
  EXPECT_EQ(Got.Ratio(), Want.Ratio());
  EXPECT_EQ(Got.Enabled(), Want.Enabled());
  EXPECT_EQ(Got.Tint(), Want.Tint());
  EXPECT_EQ(Got.Style(), Want.Style());
  EXPECT_EQ(Got.Caption(), Want.Caption());
  EXPECT_EQ(Got.Lines(), Want.Lines());
  // ASSERT stops here when only one side has a Sub, because the value checks below would then
  // dereference null.
  ASSERT_EQ(Got.PeekSub() != nullptr, Want.PeekSub() != nullptr);
  if (Want.PeekSub()) {
    EXPECT_EQ(Got.PeekSub()->Size(), Want.PeekSub()->Size());
    EXPECT_EQ(Got.PeekSub()->Visible(), Want.PeekSub()->Visible());
  }
  ASSERT_EQ(Got.PeekItems() != nullptr, Want.PeekItems() != nullptr);
  if (Want.PeekItems()) {
    ASSERT_EQ(Got.PeekItems()->Count(), Want.PeekItems()->Count());
    for (int I = 0; I < Want.PeekItems()->Count(); ++I) {
      EXPECT_EQ(Got.PeekItems()->Item(I).Value(), Want.PeekItems()->Item(I).Value());
      EXPECT_EQ(Got.PeekItems()->Item(I).Caption(), Want.PeekItems()->Item(I).Caption());
    }
  }
  EXPECT_EQ(Got.Points, Want.Points);
}

TEST(StoredFormRoundTripTest, PersistentWithEveryPropertyKind) {
  TTestAll Original;
  FillAll(Original);
  TTestAll Copy;
  ReadPersistentFromString(Copy, WritePersistentToString(Original));
  ExpectSameAll(Copy, Original);
}

// Each text goes into Caption and twice into Lines. The cases cover the empty string, quote
// doubling, control characters, a NUL, a literal "#13" that must stay text, non-ASCII text and
// DEL. On failure, the message shows the written form.
TEST(StoredFormRoundTripTest, StringsWithQuotesControlsAndNonAscii) {
  const QString Cases[] = {"",
                           "plain",
                           "it's",
                           "''",
                           "line one\nline two",
                           "\r\n",
                           "\ttabbed\t",
                           QString(QChar(0)) + "nul",
                           "#13 is not a code here",
                           "Grüße, 日本語, emoji \U0001F600",
                           "\x7F del"};
  for (const QString& Text : Cases) {
    TTestAll Original;
    Original.SetCaption(Text);
    Original.SetLines({Text, Text});
    TTestAll Copy;
    ReadPersistentFromString(Copy, WritePersistentToString(Original));
    EXPECT_EQ(Copy.Caption(), Text) << WritePersistentToString(Original);
    EXPECT_EQ(Copy.Lines(), Original.Lines());
  }
}

// Values are compared as bit patterns, because EXPECT_EQ on doubles treats -0.0 and 0.0 as equal.
// The denormal minimum and the extremes check that the writer keeps enough digits.
TEST(StoredFormRoundTripTest, FloatsReadBackBitForBit) {
  const double Cases[] = {0.1,
                          1.0 / 3.0,
                          -0.0,
                          2.0,
                          1e300,
                          -2.5e-308,
                          std::numeric_limits<double>::denorm_min(),
                          std::numeric_limits<double>::max(),
                          -std::numeric_limits<double>::max(),
                          123456789.125};
  for (const double Value : Cases) {
    TTestAll Original;
    Original.SetRatio(Value);
    TTestAll Copy;
    ReadPersistentFromString(Copy, WritePersistentToString(Original));
    EXPECT_EQ(std::bit_cast<std::uint64_t>(Copy.Ratio()), std::bit_cast<std::uint64_t>(Value))
        << WritePersistentToString(Original);
  }
}

// A value that is not finite is written as such, and a file holding one is
// refused with its line: no property takes it.
TEST(StoredFormRoundTripTest, FloatsThatAreNotFiniteAreWrittenAndRefusedWithTheirLine) {
  const struct {
    double Value;
    const char* Written;
  } Cases[] = {{std::numeric_limits<double>::quiet_NaN(), "Ratio = NaN\n"},
               {std::numeric_limits<double>::infinity(), "Ratio = Inf\n"},
               {-std::numeric_limits<double>::infinity(), "Ratio = -Inf\n"}};
  for (const auto& Case : Cases) {
    TTestAll Original;
    Original.SetRatio(Case.Value);
    const std::string Text = WritePersistentToString(Original);
    EXPECT_EQ(Text, Case.Written);
    TTestAll Copy;
    try {
      ReadPersistentFromString(Copy, "Integer = 3\n" + Text);
      ADD_FAILURE() << "read: " << Text;
    } catch (const EReadError& E) {
      // rfind with position 0 is true only when the message starts with the given prefix.
      EXPECT_EQ(std::string(E.what()).rfind("line 2: property 'Ratio': expected a number in ", 0), 0u)
          << E.what();
    }
    // Ratio must keep its default 0.5, so the refused value is never assigned. Whether Integer was
    // applied is not checked.
    EXPECT_EQ(Copy.Ratio(), 0.5) << Text;
  }
}

TEST(StoredFormRoundTripTest, NumbersInEveryAcceptedNotation) {
  struct TCase {
    const char* Text;
    int Integer;
    double Ratio;
  };
  // Covers $ hex, negative hex, -0, signed and unsigned exponents, CRLF between properties, and
  // two properties on one line. For example, -$A reads as -10 and 0.25e1 as 2.5.
  const TCase Cases[] = {{"Integer = $1F Ratio = 4", 31, 4.0},
                         {"Integer = -$A Ratio = -1.5E2", -10, -150.0},
                         {"Integer = -0 Ratio = 2e+1", 0, 20.0},
                         {"Integer = 1000\r\nRatio = 0.25e1", 1000, 2.5}};
  for (const TCase& Case : Cases) {
    TTestAll All;
    ReadPersistentFromString(All, Case.Text);
    EXPECT_EQ(All.Integer(), Case.Integer) << Case.Text;
    EXPECT_EQ(All.Ratio(), Case.Ratio) << Case.Text;
  }
}

// A diagram with options, three nodes, links forward and backward, a selected
// node and an unnamed node.
std::unique_ptr<TTestDiagram> MakeDiagram() {
  auto Diagram = std::make_unique<TTestDiagram>(nullptr);
  Diagram->SetName("Diagram1");
  Diagram->SetBuffered(false);
  FillAll(Diagram->Options());
  TTestNode* Nodes[3];
  for (int I = 0; I < 3; ++I) {
    // Each node is owned by the diagram. SetDiagram is what adds it to the diagram's node list,
    // and only that list is streamed as children.
    Nodes[I] = new TTestNode(Diagram.get());
    Nodes[I]->SetName("Node" + std::to_string(I + 1));
    Nodes[I]->SetX(10 * (I + 1));
    Nodes[I]->SetDiagram(Diagram.get());
  }
  // Node1 links forward to Node3 and Node3 back to Node1, so the reader has to resolve names in
  // both directions.
  Nodes[0]->SetLink(Nodes[2]);
  Nodes[2]->SetLink(Nodes[0]);
  Diagram->SetSelected(Nodes[1]);
  (new TTestNode(Diagram.get()))->SetDiagram(Diagram.get());
  return Diagram;
}

// Nodes are matched by position and links by name, with "-" standing for no link. Owner, Diagram,
// Link and Selected must all point into the copy, not the original.
void ExpectSameDiagram(const TTestDiagram& Got, const TTestDiagram& Want) {
  EXPECT_EQ(Got.Name(), Want.Name());
  EXPECT_EQ(Got.Buffered(), Want.Buffered());
  ExpectSameAll(Got.Options(), Want.Options());
  ASSERT_EQ(Got.Nodes().size(), Want.Nodes().size());
  for (std::size_t I = 0; I < Want.Nodes().size(); ++I) {
    const TTestNode& G = *Got.Nodes()[I];
    const TTestNode& W = *Want.Nodes()[I];
    EXPECT_EQ(G.Name(), W.Name());
    EXPECT_EQ(G.X(), W.X());
    EXPECT_EQ(G.Owner(), &Got);
    EXPECT_EQ(G.Diagram(), &Got);
    EXPECT_EQ(G.Link() ? G.Link()->Name() : "-", W.Link() ? W.Link()->Name() : "-");
    if (G.Link()) {
      EXPECT_EQ(G.Link()->Owner(), &Got);
    }
    // Loaded must run exactly once per node, while the loading flag is still set, and the flag
    // must be clear once reading ends.
    EXPECT_EQ(G.LoadedCount, 1);
    EXPECT_TRUE(G.LoadingDuringLoaded);
    EXPECT_FALSE(G.IsLoading());
  }
  ASSERT_NE(Got.Selected(), nullptr);
  EXPECT_EQ(Got.Selected()->Name(), Want.Selected()->Name());
  EXPECT_EQ(Got.Selected()->Owner(), &Got);
}

TEST(StoredFormRoundTripTest, ComponentTreeThroughAString) {
  RegisterTestClasses();
  const auto Original = MakeDiagram();
  const std::string Text = WriteComponentToString(*Original);
  TComponent Owner(nullptr);
  // Owner is declared before Read, so the read root is destroyed first, while its owner still
  // exists.
  const auto Read = ReadComponentFromString(Text, &Owner);
  auto* Copy = dynamic_cast<TTestDiagram*>(Read.get());
  ASSERT_NE(Copy, nullptr);
  EXPECT_EQ(Copy->Owner(), &Owner);
  EXPECT_EQ(Copy->LoadedCount, 1);
  EXPECT_FALSE(Copy->IsLoading());
  ExpectSameDiagram(*Copy, *Original);
  // Writing the copy must give the very same text. This shows the read lost nothing and the
  // writer's output depends only on the tree.
  EXPECT_EQ(WriteComponentToString(*Copy), Text);
}

// Selected names B before B is declared, and "Link = b" must find B regardless of case.
TEST(StoredFormRoundTripTest, ReferencesMayPointForwardAndToTheRoot) {
  RegisterTestClasses();
  const auto Read = ReadComponentFromString(
      "object D: TTestDiagram\n"
      "  Selected = B\n"
      "  object A: TTestNode Link = b end\n"
      "  object B: TTestNode end\n"
      "end\n");
  // A dynamic_cast to a reference throws std::bad_cast when the root has another class.
  const auto& D = dynamic_cast<const TTestDiagram&>(*Read);
  ASSERT_EQ(D.Nodes().size(), 2u);
  EXPECT_EQ(D.Selected(), D.Nodes()[1]);
  EXPECT_EQ(D.Nodes()[0]->Link(), D.Nodes()[1]);
}

TEST(StoredFormRoundTripTest, ComponentTreeThroughAFile) {
  RegisterTestClasses();
  // QTemporaryDir deletes the directory and its files when it goes out of scope.
  QTemporaryDir Dir;
  const QString Path = Dir.filePath("diagram.kivform");
  const auto Original = MakeDiagram();
  WriteComponentToFile(*Original, Path);
  const auto Read = ReadComponentFromFile(Path);
  ExpectSameDiagram(dynamic_cast<const TTestDiagram&>(*Read), *Original);
}

// The first write succeeds. Selecting an unnamed, unowned node then makes the second write throw.
// The file must still hold the first write's text; the unnamed root is written without a name.
TEST(StoredFormRoundTripTest, FailedFileWriteLeavesTheOldFile) {
  QTemporaryDir Dir;
  const QString Path = Dir.filePath("diagram.kivform");
  TTestDiagram Good(nullptr);
  Good.SetBuffered(false);
  WriteComponentToFile(Good, Path);
  TTestNode Unnamed(nullptr);
  Good.SetSelected(&Unnamed);
  EXPECT_THROW(WriteComponentToFile(Good, Path), EKivError);
  QFile File(Path);
  ASSERT_TRUE(File.open(QIODevice::ReadOnly));
  EXPECT_EQ(File.readAll().toStdString(), "object TTestDiagram\n  Buffered = False\nend\n");
  // Writing into a directory that does not exist is refused with EKivError.
  EXPECT_THROW(WriteComponentToFile(Good, Dir.filePath("missing/dir/x.kivform")), EKivError);
}

// Covers three failures: a parent path that is a plain file, a file that does not exist, and a bad
// byte where a value should be. Only the bad byte gives EReadError, and its message must carry the
// file name and the line.
TEST(StoredFormRoundTripTest, FileErrors) {
  RegisterTestClasses();
  QTemporaryDir Dir;
  TTestDiagram Diagram(nullptr);
  // The parent "directory" is a file.
  WriteComponentToFile(Diagram, Dir.filePath("plain"));
  EXPECT_THROW(WriteComponentToFile(Diagram, Dir.filePath("plain/x.kivform")), EFileError);
  EXPECT_THROW(ReadComponentFromFile(Dir.filePath("absent.kivform")), EFileError);
  QFile Junk(Dir.filePath("junk.kivform"));
  ASSERT_TRUE(Junk.open(QIODevice::WriteOnly));
  Junk.write("object D: TTestDiagram\n  Buffered = \x01\nend\n");
  Junk.close();
  try {
    ReadComponentFromFile(Junk.fileName());
    FAIL() << "no error";
  } catch (const EReadError& E) {
    // find is used rather than a prefix test, because the path comes before the file name in the
    // message.
    EXPECT_NE(std::string(E.what()).find("junk.kivform: line 2:"), std::string::npos) << E.what();
  }
}

// Reading into an existing root keeps its own name, Mine, even though the form says Other. The
// form's root name still resolves to Root, as Watch shows. Selected = Old resolves to a child that
// is not in the form.
TEST(StoredFormRoundTripTest, ReadIntoAnExistingRoot) {
  RegisterTestClasses();
  TComponent Owner(nullptr);
  TTestDiagram Root(&Owner);
  Root.SetName("Mine");
  auto* Existing = new TTestNode(&Root);
  Existing->SetName("Old");
  ReadComponentInto(Root,
                    "object Other: TTestDiagram\n"
                    "  Buffered = False\n"
                    "  Selected = Old\n"
                    "  object New1: TTestNode\n"
                    "    Watch = Other\n"
                    "  end\n"
                    "end\n");
  EXPECT_EQ(Root.Name(), "Mine");
  EXPECT_FALSE(Root.Buffered());
  EXPECT_EQ(Root.Selected(), Existing);
  EXPECT_EQ(Root.LoadedCount, 1);
  // Old is owned by Root but was never given to SetDiagram, so it is not a node. Only New1 counts
  // here.
  ASSERT_EQ(Root.Nodes().size(), 1u);
  EXPECT_EQ(Root.Nodes()[0]->Name(), "New1");
  EXPECT_EQ(Root.Nodes()[0]->Watch(), &Root);
  // Two owned components: Old and New1. Owner still owns only Root.
  EXPECT_EQ(Root.ComponentCount(), 2);
  EXPECT_EQ(Owner.ComponentCount(), 1);
}

}  // namespace
}  // namespace kiv::test
