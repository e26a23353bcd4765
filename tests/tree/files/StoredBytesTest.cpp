// The bytes of a diagram file stay as they are: a varied diagram (every kind of
// value, nested and dotted names, escapes, references, generated names, extra
// properties, collections) is written and compared with a file checked in.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <memory>
#include <string>

#include "PublishedRoundTrip.h"
#include "kiv/canvas/attributes/KivFont.h"
#include "kiv/canvas/attributes/KivPen.h"
#include "kiv/tree/Tree.h"
#include "kiv/tree/connection/ConnectionArrows.h"
#include "kiv/tree/connection/ConnectionPoints.h"
#include "kiv/tree/connection/TreeConnection.h"
#include "kiv/tree/element/TreeStrings.h"
#include "kiv/tree/files/TreeFile.h"
#include "kiv/tree/node/PolygonShape.h"
#include "kiv/tree/node/TreeNodeShape.h"

namespace kiv::test {
namespace {

// Sets every published scalar property of Object (nested objects included)
// to the first value it takes other than its current one.
void SetEveryProperty(TPersistent& Object) {
  using namespace published_detail;
  std::vector<TPath> Paths;
  TPath Prefix;
  CollectPaths(Object.ClassInfo(), Prefix, Paths, Object);
  for (const TPath& Path : Paths) {
    const TPropInfo& Prop = *Path.back();
    TPersistent& Holder = published_detail::Holder(Object, Path);
    const TStoredValue Before = Prop.Read(Holder);
    for (const TStoredValue& Value : Candidates(Prop, Before)) {
      try {
        Prop.Write(Holder, Value);
      } catch (const std::exception&) {
        continue;
      }
      if (!SameValue(Prop.Read(Holder), Before)) break;
    }
  }
}

// Shapes with texts that need escapes, nested formats and every kind of
// value; names given, clashing and generated; connections with points; a
// polygon; and one shape, one connection and the tree with every property set.
struct TVariedDiagram {
  TComponent Owner{nullptr};
  TTree* Tree = new TTree(&Owner);

  TVariedDiagram() {
    Tree->SetName("Varied");
    // Generated names go round a name the owner already uses.
    (new TComponent(&Owner))->SetName("Shape3");
    Tree->GlobalFormat().Border().SetWidth(3);
    Tree->GlobalFormat().Connection().ArrowTo().SetSize(12);
    Tree->GlobalFormat().Font().SetSize(17.5f);
    Tree->GlobalFormat().SetShowCross(scNever);

    TTreeNodeShape* Root = Tree->Add(-120, 40, "root 'quoted'", nullptr);
    Root->SetName("Shape2");
    Root->Text().Add(QString::fromUtf8("tab\there, line\r\nbreak, caf\u00e9 \u65e5\u672c \U0001F600"));
    Root->Text().Add("");
    Root->Text().SetAngle(-30);
    Root->Font().SetStyle(TFontStyles{fsBold, fsItalic});
    Root->Font().SetSize(10.25f);
    Root->SetExpanded(true);
    TTreeNodeShape* Child = Root->AddChild("child");
    Child->SetColor(0x80FF0000);
    Child->Border().SetWidth(0.1f);
    // Owned where a component already takes the next generated name.
    auto* Grandchild = new TTreeNodeShape(&Owner);
    Grandchild->SetTree(Tree);
    Grandchild->SetParent(Child);
    Grandchild->SetSimpleText("grandchild");
    Grandchild->SetStyle(tssDiamond);
    Root->AddChild("")->SetVisible(false);
    TTreeNodeShape* Far = Tree->Add(2000000, -3000000, "far", nullptr);
    Far->SetImageIndex(tiWorld);
    Far->SetTransparency(100);
    Far->Gradient().SetVisible(true);

    // A second element named like the first, ignoring case: it is renamed.
    auto* Twin = new TTreeNodeShape(nullptr);
    Twin->SetName("SHAPE2");
    Twin->SetTree(Tree);
    Twin->SetSimpleText("twin");

    auto* Polygon = new TPolygonShape(&Owner);
    Polygon->SetTree(Tree);
    for (const TPoint& Point : {TPoint{1, 2}, TPoint{-30, 40}, TPoint{500, 6}}) {
      Polygon->Points().Add();
      Polygon->Points().SetPoint(Polygon->Points().Count() - 1, Point);
    }

    TTreeNodeShape* Everything = Tree->Add(700, 700, "everything", Far);
    SetEveryProperty(*Everything);

    TTreeConnection* Curve = Root->AddConnection(Far);
    Curve->SetStyle(csCurve);
    Curve->SetSimpleText("it's a curve");
    Curve->ArrowFrom().SetStyle(casSolid);
    TTreeConnection* Routed = Child->AddConnection(Twin);
    Routed->SetStyle(csLine);
    Routed->Points().Clear();
    Routed->Points().Add(cpsFromRel, -5, cpsFromPercent, 50);
    Routed->Points().Add(300, 400);
    Routed->Points().AddFromPrevious(7, -8);
    Routed->Points().Add(cpsToRel, 0, cpsToPercent, 100);
    SetEveryProperty(*Polygon->AddConnection(Everything));

    SetEveryProperty(*Tree);
  }
};

std::string ReadGolden(const char* Name) {
  QFile File(QStringLiteral(KIV_TREE_FILES_TEST_DIR "/golden/") + Name);
  if (!File.open(QIODevice::ReadOnly)) return {};
  return File.readAll().toStdString();
}

// Compares with the golden file; what was written is kept in the temporary
// folder under the same name, so that a difference can be looked at.
void ExpectGolden(const std::string& Written, const char* Name) {
  const std::string Golden = ReadGolden(Name);
  ASSERT_FALSE(Golden.empty()) << "golden file " << Name << " missing";
  if (Written == Golden) return;
  const QString Kept = QDir::temp().filePath(QString::fromLatin1(Name));
  QFile File(Kept);
  if (File.open(QIODevice::WriteOnly)) File.write(Written.data(), qint64(Written.size()));
  ADD_FAILURE() << "the text differs from golden/" << Name << "; written text kept in " << Kept.toStdString();
}

constexpr char WrittenName[] = "VariedDiagram.kivform";
// What reading that file and writing it again gave: reading keeps what a
// paint or a loaded shape derives (hidden children, a polygon's rectangle).
constexpr char ReadBackName[] = "VariedDiagramReadBack.kivform";

TEST(StoredBytesTest, AVariedDiagramIsWrittenByteForByteAsBefore) {
  const TVariedDiagram Diagram;
  ExpectGolden(WriteTreeToString(*Diagram.Tree), WrittenName);
  // The names were given for the write only.
  EXPECT_TRUE(Diagram.Tree->GetShape(1)->Name().empty());
  EXPECT_EQ(Diagram.Owner.FindComponent("Shape3")->ClassName(), "TComponent");
}

TEST(StoredBytesTest, TheFileReadBackIsWrittenAsBefore) {
  TTree Read(nullptr);
  ReadTreeFromString(Read, ReadGolden(WrittenName));
  Read.SetName("Varied");
  ExpectGolden(WriteTreeToString(Read), ReadBackName);
}

}  // namespace
}  // namespace kiv::test
