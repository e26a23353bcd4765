// Node shapes in stored forms: what is written, what is left out, what reads
// back, and the legacy text-alignment entries.
#include <gtest/gtest.h>

#include <QImage>

#include "ElementsFixture.h"
#include "kiv/canvas/attributes/KivPen.h"
#include "kiv/component/StoredForm.h"
#include "kiv/platform/KivExceptions.h"
#include "kiv/tree/element/TreeStrings.h"
#include "kiv/tree/node/PolygonShape.h"
#include "kiv/tree/node/ShapeAutoPosition.h"
#include "kiv/tree/picture/TreePicture.h"
#include "tree/picture/TreeImagePool.h"

namespace kiv::test {
namespace {

class NodeStoredFormTest : public ElementsTest {
 protected:
  // Registers the tree classes before each test, ahead of any ReadBack that builds a node from its
  // class name in a stored form.
  NodeStoredFormTest() { RegisterTreeClasses(); }

  // Reads a stored form and checks that the result is a T. On a mismatch it records a failure
  // naming the form and returns null, and Read's destructor deletes the component. On success the
  // object is handed from the base-typed pointer to a typed one.
  template <class T = TTreeNodeShape>
  std::unique_ptr<T> ReadBack(const std::string& Form) {
    std::unique_ptr<TComponent> Read = ReadComponentFromString(Form);
    auto* Typed = dynamic_cast<T*>(Read.get());
    EXPECT_NE(Typed, nullptr) << Form;
    if (!Typed) return nullptr;
    // Releasing after the cast check, and before rewrapping, leaves exactly one owner, so the node
    // is deleted once.
    Read.release();
    return std::unique_ptr<T>(Typed);
  }
};

bool Contains(const std::string& Text, const std::string& Part) {
  return Text.find(Part) != std::string::npos;
}

// An automatically placed and sized root writes no position, size or format entries, only its text
// lines.
TEST_F(NodeStoredFormTest, ANewAutomaticNodeWritesOnlyItsText) {
  TTreeNodeShape* Node = Tree->AddRoot("hello");
  Node->SetName("Node1");
  const std::string Form = WriteComponentToString(*Node);
  EXPECT_EQ(Form, "object Node1: TTreeNodeShape\n  Text.Strings = ('hello')\nend\n");
}

TEST_F(NodeStoredFormTest, AFormattedNodeReadsBackTheSame) {
  // Fixed places the node at (12, 34), so both axes are stored rather than left to the layout.
  TTreeNodeShape* Node = Fixed(12, 34, "first");
  Node->SetName("Node1");
  Node->Text().Add("second");
  Node->Text().SetHorizAlign(htaLeft);
  Node->Text().SetAngle(30);
  Node->SetStyle(tssRoundRectangle);
  Node->SetColor(0xFF112233);
  Node->SetBackColor(0xFF445566);
  Node->Border().SetWidth(2);
  Node->SetRoundSize(7);
  Node->SetTransparency(25);
  Node->SetGradientClip(false);
  Node->SetImageIndex(tiWorld);
  Node->SetImageAlignment(iaRightTop);
  Node->SetShowCross(scNever);
  Node->SetExpanded(true);
  Node->SetCursor(crHandPoint);
  Node->SetWidth(90);
  const std::string Form = WriteComponentToString(*Node);
  auto Read = ReadBack(Form);
  ASSERT_TRUE(Read);
  EXPECT_EQ(Read->X0(), 12);
  EXPECT_EQ(Read->Y0(), 34);
  EXPECT_FALSE(Read->AutoSize());
  // SetWidth(90) from X0 = 12 gives X1 = 12 + 90 = 102, and AutoSize is off after the read.
  EXPECT_EQ(Read->X1(), 102);
  EXPECT_EQ(Read->Y1(), Node->Y1());
  EXPECT_FALSE(Read->AutoPosition().Left());
  EXPECT_FALSE(Read->AutoPosition().Top());
  EXPECT_EQ(Read->Text().Lines(), (QStringList{"first", "second"}));
  EXPECT_EQ(Read->Text().HorizAlign(), htaLeft);
  EXPECT_EQ(Read->Text().Angle(), 30);
  EXPECT_EQ(Read->Style(), tssRoundRectangle);
  EXPECT_EQ(Read->Color(), 0xFF112233u);
  EXPECT_EQ(Read->BackColor(), 0xFF445566u);
  EXPECT_FLOAT_EQ(Read->Border().Width(), 2);
  EXPECT_EQ(Read->RoundSize(), 7);
  EXPECT_EQ(Read->Transparency(), 25);
  EXPECT_FALSE(Read->GradientClip());
  EXPECT_EQ(Read->ImageIndex(), tiWorld);
  EXPECT_EQ(Read->ImageAlignment(), iaRightTop);
  EXPECT_EQ(Read->ShowCross(), scNever);
  EXPECT_TRUE(Read->Expanded());
  EXPECT_EQ(Read->Cursor(), crHandPoint);
  // Writing the read node must give the same text, so a round trip neither loses nor adds an
  // entry.
  EXPECT_EQ(WriteComponentToString(*Read), Form);
}

// Setting only Y0 on an automatic root fixes just the top. The form holds Y0 but neither X0 nor
// X1, and after reading, the left stays automatic.
TEST_F(NodeStoredFormTest, OnlyTheAxesThatTheLayoutDoesNotSetAreWritten) {
  TTreeNodeShape* Node = Tree->AddRoot("a");
  Node->SetName("Node1");
  Node->SetY0(40);
  const std::string Form = WriteComponentToString(*Node);
  EXPECT_FALSE(Contains(Form, "X0 ="));
  EXPECT_TRUE(Contains(Form, "Y0 = 40"));
  EXPECT_FALSE(Contains(Form, "X1 ="));
  auto Read = ReadBack(Form);
  ASSERT_TRUE(Read);
  EXPECT_TRUE(Read->AutoPositionLeft());
  EXPECT_FALSE(Read->AutoPositionTop());
}

// The default folder picture and a picture added to TreeImagePool are both left out of the form.
// Only tiNone, an explicit choice of no pool picture, is written.
TEST_F(NodeStoredFormTest, PicturesOfThePoolOrTheFolderAreNotWrittenAsIndexes) {
  TTreeNodeShape* Node = Tree->AddRoot("a");
  Node->SetName("Node1");
  EXPECT_FALSE(Contains(WriteComponentToString(*Node), "ImageIndex"));
  TPicture Picture;
  Picture.SetImage(QImage(4, 4, QImage::Format_ARGB32_Premultiplied));
  Node->SetImageIndex(TreeImagePool().Add(Picture));
  EXPECT_FALSE(Contains(WriteComponentToString(*Node), "ImageIndex"));
  Node->SetImageIndex(tiNone);
  EXPECT_TRUE(Contains(WriteComponentToString(*Node), "ImageIndex = tiNone"));
}

TEST_F(NodeStoredFormTest, AnOwnPictureIsWrittenOnlyWhenItIsWhatTheNodeShows) {
  TTreeNodeShape* Node = Tree->AddRoot("a");
  Node->SetName("Node1");
  Node->Image();  // a copy of the folder; the node still shows the folder
  EXPECT_FALSE(Contains(WriteComponentToString(*Node), "Image.PNG"));
  QImage Red(5, 3, QImage::Format_ARGB32_Premultiplied);
  Red.fill(0xFFFF0000);
  // Filling the node's own picture with pixels makes it what the node shows, so it is now written
  // as PNG data.
  Node->Image().SetImage(Red);
  const std::string Form = WriteComponentToString(*Node);
  EXPECT_TRUE(Contains(Form, "Image.PNG"));
  auto Read = ReadBack(Form);
  ASSERT_TRUE(Read);
  // The own picture reads back with ImageIndex tiNone, and the cached image width comes from its
  // 5-pixel width.
  EXPECT_EQ(Read->ImageIndex(), tiNone);
  ASSERT_NE(Read->ImageIfAny(), nullptr);
  EXPECT_EQ(Read->ImageIfAny()->Width(), 5);
  EXPECT_EQ(Read->CachedImageWidth(), 5);
}

TEST_F(NodeStoredFormTest, LegacyAlignmentEntriesAreReadButNeverWritten) {
  struct Case {
    std::string Horiz, Vert;
    THorizTextAlign H;
    TVertTextAlign V;
  };
  // The third case shows that a horizontal name the reader does not know, such as "Other", falls
  // back to htaCenter.
  for (const Case& C :
       {Case{"htaRight", "vtaTop", htaRight, vtaTop}, Case{"htaLeft", "vtaBottom", htaLeft, vtaBottom},
        Case{"Other", "vtaCenter", htaCenter, vtaCenter}}) {
    auto Read = ReadBack("object Node1: TTreeNodeShape\n  HorizTextAlign = " + C.Horiz +
                         "\n  VertTextAlign = " + C.Vert + "\nend\n");
    ASSERT_TRUE(Read);
    EXPECT_EQ(Read->HorizTextAlign(), C.H) << C.Horiz;
    EXPECT_EQ(Read->VertTextAlign(), C.V) << C.Vert;
    // No entry ending in "TextAlign =" may be written, so neither legacy name survives a round
    // trip.
    EXPECT_FALSE(Contains(WriteComponentToString(*Read), "TextAlign ="));
  }
}

// An unknown style name, a transparency of 101 and a quoted string where an identifier is expected
// each make the read throw EReadError.
TEST_F(NodeStoredFormTest, BadValuesAreRefusedWithAReadError) {
  EXPECT_THROW(ReadBack("object Node1: TTreeNodeShape\n  Style = tssBlob\nend\n"), EReadError);
  EXPECT_THROW(ReadBack("object Node1: TTreeNodeShape\n  Transparency = 101\nend\n"), EReadError);
  EXPECT_THROW(ReadBack("object Node1: TTreeNodeShape\n  HorizTextAlign = 'htaLeft'\nend\n"), EReadError);
}

// A polygon is made through AddShapeClass with its class info, and FillSample gives it seven
// points. Its form holds neither Style nor ImageIndex. After reading, its placement and size are
// fixed, its style is tssCustom and it has no pool picture.
TEST_F(NodeStoredFormTest, APolygonKeepsItsPointsAndComesBackWithFixedPlacement) {
  auto* Polygon =
      static_cast<TPolygonShape*>(Tree->AddShapeClass(0, 0, {}, nullptr, TPolygonShape::StaticClassInfo()));
  Polygon->SetName("Polygon1");
  Polygon->FillSample();
  const std::string Form = WriteComponentToString(*Polygon);
  EXPECT_FALSE(Contains(Form, "Style"));
  EXPECT_FALSE(Contains(Form, "ImageIndex"));
  auto Read = ReadBack<TPolygonShape>(Form);
  ASSERT_TRUE(Read);
  ASSERT_EQ(Read->Points().Count(), 7);
  // Point 3 of the sample is (18, 19). Checking one inner point shows the points are read back in
  // order.
  EXPECT_EQ(Read->Points().GetPoint(3), (TPoint{18, 19}));
  EXPECT_FALSE(Read->AutoSize());
  EXPECT_FALSE(Read->AutoSized());
  EXPECT_FALSE(Read->AutoPosition().Left());
  EXPECT_FALSE(Read->AutoPosition().Top());
  EXPECT_EQ(Read->Style(), tssCustom);
  EXPECT_EQ(Read->ImageIndex(), tiNone);
}

}  // namespace
}  // namespace kiv::test
