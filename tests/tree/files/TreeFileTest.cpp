// Whole diagrams in stored-form files: what a round trip gives back, names
// given for the write only, and what a bad file leaves behind.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "kiv/canvas/attributes/KivFont.h"
#include "kiv/canvas/attributes/KivPen.h"
#include "kiv/platform/KivExceptions.h"
#include "kiv/tree/Tree.h"
#include "kiv/tree/connection/TreeConnection.h"
#include "kiv/tree/files/TreeFile.h"
#include "kiv/tree/node/TreeNodeShape.h"
#include "kiv/tree/node/TreeShapeBrush.h"

namespace kiv::test {
namespace {

class TreeFileTest : public ::testing::Test {
 protected:
  // The source diagram: A is a circle-style root with a colour and children B and C, and D is a
  // second root with a set width. Line joins D to B without being a parent link: it is made with
  // no owner and attached through SetTree. C is hidden by hand under an expanded A, so visibility
  // must be stored per shape rather than derived from the parent.
  TreeFileTest() {
    Source->SetName("Diagram");
    A = Source->Add(10, 20, "alpha", nullptr);
    A->SetColor(0xFF112233);
    A->SetStyle(tssCircle);
    B = A->AddChild("beta");
    C = A->AddChild("gamma");
    D = Source->Add(300, 40, "delta", nullptr);
    D->SetWidth(80);
    Line = new TTreeConnection(nullptr);
    Line->SetTree(Source.get());
    Line->SetFromShape(D);
    Line->SetToShape(B);
    Line->SetStyle(csCurve);
    Line->SetSimpleText("link");
    A->SetExpanded(true);
    C->SetVisible(false);  // hidden by hand under an expanded parent
    Source->GlobalFormat().Border().SetWidth(3);
    Source->GlobalFormat().Connection().ArrowTo().SetSize(12);
    Source->GlobalFormat().Font().SetSize(17);
    Source->GlobalFormat().SetShowCross(scNever);
    Source->SetDesigning(true);
  }

  // Every shape's text, parent, place (as laid out by a paint) and colour;
  // the roots; every connection's ends.
  static std::string Describe(TCustomTree& Tree) {
    // Painting into a bitmap first lays the shapes out, so the coordinates read below are the
    // laid-out ones for both trees being compared.
    Tree.KivCreateBitmap(0, TRectF{0, 0, 400, 300});
    QStringList Lines;
    for (int I = 0; I < Tree.Shapes().Count(); ++I) {
      TTreeNodeShape* S = Tree.GetShape(I);
      // Colour is printed in hex, and style and booleans as numbers, so the lines compare as plain
      // text.
      Lines << QStringLiteral("%1 parent=%2 %3,%4,%5,%6 style=%7 color=%8 visible=%9 expanded=%10")
                   .arg(S->SimpleText(), S->Parent() ? S->Parent()->SimpleText() : "-")
                   .arg(S->X0())
                   .arg(S->Y0())
                   .arg(S->X1())
                   .arg(S->Y1())
                   .arg(int(S->Style()))
                   .arg(S->Color(), 0, 16)
                   .arg(S->Visible())
                   .arg(S->Expanded());
    }
    for (int I = 0; I < Tree.Roots().Count(); ++I) Lines << "root " + Tree.Roots()[I]->SimpleText();
    for (int I = 0; I < Tree.Connections().Count(); ++I) {
      TTreeConnection* L = Tree.Connections()[I];
      // Each connection must have both ends set for this line to be built.
      Lines << QStringLiteral("%1 -> %2 style=%3 text=%4")
                   .arg(L->FromShape()->SimpleText(), L->ToShape()->SimpleText())
                   .arg(int(L->Style()))
                   .arg(L->SimpleText());
    }
    return Lines.join('\n').toStdString();
  }

  // Source owns the diagram, and A to D and Line point into it, so they stay valid for as long as
  // the fixture lives.
  std::unique_ptr<TTree> Source = std::make_unique<TTree>(nullptr);
  TTreeNodeShape *A, *B, *C, *D;
  TTreeConnection* Line;
  QTemporaryDir Dir;
};

TEST_F(TreeFileTest, ARoundTripGivesBackTheSameDiagram) {
  const QString Path = Dir.filePath("diagram.kiv");
  // The round trip goes through a real file in the temporary folder, not only through a string.
  SaveTreeToFile(*Source, Path);
  TTree Read(nullptr);
  LoadTreeFromFile(Read, Path);
  EXPECT_EQ(Describe(Read), Describe(*Source));
  EXPECT_TRUE(Read.Designing());
  EXPECT_FLOAT_EQ(Read.GlobalFormat().Border().Width(), 3);
  EXPECT_EQ(Read.GlobalFormat().Connection().ArrowTo().Size(), 12);
  EXPECT_FLOAT_EQ(Read.GlobalFormat().Font().Size(), 17);
  EXPECT_EQ(Read.GlobalFormat().ShowCross(), scNever);
  // The parent's connections to its children and the free one, in order.
  EXPECT_EQ(Read.GetShape(0)->Connections().Count(), 2);
  EXPECT_EQ(Read.GetShape(3)->Connections().Count(), 1);
  EXPECT_EQ(Read.GetShape(1)->Parents().Count(), 2);
  // Writing the copy gives the same text; the name is the reading tree's own.
  EXPECT_TRUE(Read.Name().empty());
  Read.SetName("Diagram");
  EXPECT_EQ(WriteTreeToString(Read), WriteTreeToString(*Source));
}

TEST_F(TreeFileTest, AThousandsOfShapesDiagramReadsBackWhole) {
  // Every node under one three places before it: deep and wide at once.
  for (int I = 0; I < 3000; ++I) {
    TTreeNodeShape* Parent = I < 3 ? nullptr : Source->GetShape(I / 3);
    TTreeNodeShape* Shape = Source->Add(I % 97, I / 5, QString::number(I), Parent);
    Shape->SetExpanded(I % 2 == 0);
  }
  const std::string Text = WriteTreeToString(*Source);
  TTree Read(nullptr);
  // Old content in the reading tree shows that the read replaces it rather than adding to it.
  Read.AddRoot("old")->AddChild("older");
  ReadTreeFromString(Read, Text);
  Read.SetName("Diagram");
  EXPECT_EQ(WriteTreeToString(Read), Text);
  EXPECT_EQ(Describe(Read), Describe(*Source));
  // One component per read element and none left from "old" and "older" shows that the tree owns
  // exactly what it read.
  EXPECT_EQ(Read.ComponentCount(), Source->Shapes().Count() + Source->Connections().Count());
  // The elements live in the tree's lists: deleting one takes its sub-tree
  // and connections along, as in the diagram written.
  delete Read.GetShape(4);
  // The same index is deleted in both trees, so their descriptions must still match.
  delete Source->GetShape(4);
  EXPECT_EQ(Describe(Read), Describe(*Source));
}

TEST_F(TreeFileTest, ElementsAreNamedForTheWriteOnly) {
  // With C named Shape1, the write gives generated names to the other elements and skips Shape1.
  // Connections then refer to shapes by those names.
  C->SetName("Shape1");  // taken: the generated names go round it
  const std::string Text = WriteTreeToString(*Source);
  EXPECT_NE(Text.find("object Shape2: TTreeNodeShape"), std::string::npos) << Text;
  EXPECT_NE(Text.find("object Shape1: TTreeNodeShape"), std::string::npos);
  EXPECT_NE(Text.find("FromShape = Shape"), std::string::npos);
  // After the write A and Line are unnamed again, and C keeps the name it was given.
  EXPECT_TRUE(A->Name().empty());
  EXPECT_TRUE(Line->Name().empty());
  EXPECT_EQ(C->Name(), "Shape1");
}

TEST_F(TreeFileTest, LoadingReplacesWhatTheTreeHeld) {
  const std::string Text = WriteTreeToString(*Source);
  TTree Target(nullptr);
  Target.AddRoot("old")->AddChild("older");
  Target.GlobalFormat().Border().SetWidth(9);
  ReadTreeFromString(Target, Text);
  // A second read into the same tree must not clash with the names the first read left. The border
  // width goes back to the file's 3 from 9.
  ReadTreeFromString(Target, Text);  // the names read before are gone too
  EXPECT_EQ(Describe(Target), Describe(*Source));
  EXPECT_FLOAT_EQ(Target.GlobalFormat().Border().Width(), 3);
  EXPECT_EQ(Target.ComponentCount(), Source->Shapes().Count() + Source->Connections().Count());
}

TEST_F(TreeFileTest, ABadFileRaisesAClearErrorAndLeavesTheTreeAsItWas) {
  const std::string Good = WriteTreeToString(*Source);
  struct Case {
    const char* Name;
    std::string Text;
    const char* Expected;
  };
  // Each case fails a different way, and its message must contain the part given: "line" for the
  // cut file, the unknown property, the missing reference, and the class the file must start with.
  const Case Cases[] = {
      {"cut short", Good.substr(0, Good.size() / 2), "line"},
      {"unknown property", "object T: TTree\n  Nonsense = 1\nend\n", "Nonsense"},
      {"dangling reference",
       "object T: TTree\n  object S: TTreeNodeShape\n    Parent = Missing\n  end\nend\n", "Missing"},
      {"another class", "object S: TTreeNodeShape\nend\n", "TTree"},
  };
  TTree Target(nullptr);
  Target.AddRoot("kept")->AddChild("child");
  Target.GlobalFormat().Border().SetWidth(5);
  // Before is taken once and Target is reused for every case, so each refusal must leave the tree
  // exactly as it was before any case ran.
  const std::string Before = Describe(Target);
  for (const Case& C : Cases) {
    try {
      ReadTreeFromString(Target, C.Text);
      ADD_FAILURE() << C.Name << ": no error";
    } catch (const EReadError& E) {
      EXPECT_NE(std::string(E.what()).find(C.Expected), std::string::npos) << C.Name << ": " << E.what();
    }
    EXPECT_EQ(Describe(Target), Before) << C.Name;
    EXPECT_FLOAT_EQ(Target.GlobalFormat().Border().Width(), 5) << C.Name;
  }
}

TEST_F(TreeFileTest, FileErrorsNameTheFile) {
  TTree Target(nullptr);
  const QString Missing = Dir.filePath("missing.kiv");
  // The message for a missing file must contain its full path.
  try {
    LoadTreeFromFile(Target, Missing);
    FAIL() << "no error";
  } catch (const EFileError& E) {
    EXPECT_NE(std::string(E.what()).find(Missing.toStdString()), std::string::npos) << E.what();
  }
  const QString Broken = Dir.filePath("broken.kiv");
  QFile File(Broken);
  ASSERT_TRUE(File.open(QIODevice::WriteOnly));
  File.write("object T: TTree\n  Designing = Perhaps\nend\n");
  File.close();
  try {
    LoadTreeFromFile(Target, Broken);
    FAIL() << "no error";
  } catch (const EReadError& E) {
    // A read error from a file puts the path and ": " in front of the message, and the line number
    // stays in it.
    EXPECT_NE(std::string(E.what()).find(Broken.toStdString() + ": "), std::string::npos) << E.what();
    EXPECT_NE(std::string(E.what()).find("line 2"), std::string::npos) << E.what();
  }
}

TEST_F(TreeFileTest, AFailedSaveLeavesTheOldFile) {
  // A file name of 255 characters can exist while a longer temporary name beside it cannot, so the
  // save fails.
  const QString Path = Dir.filePath(QString(255, u'd'));
  QFile File(Path);
  ASSERT_TRUE(File.open(QIODevice::WriteOnly));
  File.write("old");
  File.close();
  EXPECT_THROW(SaveTreeToFile(*Source, Path), EFileError);
  // The same QFile is reopened for reading, after the failed save, to show the old bytes are still
  // there.
  ASSERT_TRUE(File.open(QIODevice::ReadOnly));
  EXPECT_EQ(File.readAll(), "old");
}

}  // namespace
}  // namespace kiv::test
