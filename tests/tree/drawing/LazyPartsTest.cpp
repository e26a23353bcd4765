// A node keeps a single-line text, a plain fill colour and its rare parts
// without making their objects; it draws, sizes, saves and notifies exactly
// as a node whose objects were made.
#include <string>

#include "TreeDrawingFixture.h"
#include "kiv/canvas/attributes/KivGradient.h"
#include "kiv/canvas/attributes/KivShadow.h"
#include "kiv/component/StoredForm.h"
#include "kiv/tree/element/TreeStrings.h"

namespace kiv::test {
namespace {

// What a user gets from a node: its pixels, its size and its stored form.
struct TNodeLook {
  QImage Image;
  int X1, Y1;
  std::string Form;
};

class LazyPartsTest : public TreeDrawingTest {
 protected:
  LazyPartsTest() { RegisterTreeClasses(); }

  TNodeLook Look(const TTreeNodeShape& Node) {
    QImage Image = Render();
    return {std::move(Image), Node.X1(), Node.Y1(), WriteComponentToString(Node)};
  }

  static void ExpectSameLook(const TNodeLook& Expected, const TNodeLook& Actual) {
    EXPECT_TRUE(Expected.Image == Actual.Image);
    EXPECT_EQ(Expected.X1, Actual.X1);
    EXPECT_EQ(Expected.Y1, Actual.Y1);
    EXPECT_EQ(Expected.Form, Actual.Form);
  }

  // A named node that sizes itself to its text, with a visible border.
  TTreeNodeShape* AutoSizedNode(const QString& Text) {
    TTreeNodeShape* Node = Tree.Add(10, 10, QString(), nullptr);
    Node->SetName("Node1");
    Node->SetSimpleText(Text);
    Node->Font().SetSize(14);
    return Node;
  }
};

// Short lines sit inside the node, longer ones on the heap: both sides of the
// boundary, characters outside ASCII and a pair of surrogates.
TEST_F(LazyPartsTest, ASingleLineTextLooksTheSameBeforeAndAfterItsTextObjectIsMade) {
  for (const QString& Text :
       {QStringLiteral("7"), QStringLiteral("1234567"), QStringLiteral("12345678"), QStringLiteral("ÄÖÜ ßé"),
        QString::fromUtf8("a\xF0\x9F\x98\x80"
                          "b"),
        QStringLiteral("a label far longer than seven")}) {
    SCOPED_TRACE(Text.toStdString());
    Tree.Clear();
    TTreeNodeShape* Node = AutoSizedNode(Text);
    const TNodeLook Single = Look(*Node);
    EXPECT_EQ(Node->TextIfAny(), nullptr) << "writing the node made its text object";
    EXPECT_EQ(Node->SimpleText(), Text);
    EXPECT_EQ(Node->TextLineCount(), 1);
    EXPECT_NE(Single.Form.find("Text.Strings = ("), std::string::npos);

    ASSERT_EQ(Node->Text().Lines(), QStringList{Text});
    ExpectSameLook(Single, Look(*Node));
    EXPECT_EQ(Node->SimpleText(), Text);
  }
}

TEST_F(LazyPartsTest, ChangingASingleLineTextRepaintsAndResizes) {
  TTreeNodeShape* Node = AutoSizedNode("1");
  const TNodeLook Short = Look(*Node);
  Node->SetSimpleText("a much longer text");
  const TNodeLook Long = Look(*Node);
  EXPECT_GT(Long.X1, Short.X1);
  EXPECT_FALSE(Long.Image == Short.Image);
  Node->SetSimpleText("1");
  ExpectSameLook(Short, Look(*Node));
}

TEST_F(LazyPartsTest, APlainFillLooksTheSameBeforeAndAfterItsBrushIsMade) {
  TTreeNodeShape* Node = AddNode(20, 20, 120, 80, tssCircle, "fill");
  Node->SetName("Node1");
  Node->SetColor(0xFF2060A0);
  ASSERT_TRUE(Node->PlainFill());
  EXPECT_EQ(Node->BrushIfAny(), nullptr);
  const TNodeLook Plain = Look(*Node);
  EXPECT_NE(Plain.Form.find("Brush.Color = "), std::string::npos);
  EXPECT_EQ(QColor(Plain.Image.pixel(70, 50)), QColor(0x20, 0x60, 0xA0));

  EXPECT_EQ(Node->Brush().Color(), 0xFF2060A0u);
  EXPECT_FALSE(Node->PlainFill());
  ExpectSameLook(Plain, Look(*Node));
}

TEST_F(LazyPartsTest, ANewFillColourIsDrawnAtTheNextPaint) {
  TTreeNodeShape* Node = AddNode(20, 20, 120, 80, tssRectangle);
  EXPECT_EQ(QColor(Render().pixel(70, 50)), QColor(Qt::red));
  Node->SetColor(clBlue);
  EXPECT_EQ(QColor(Render().pixel(70, 50)), QColor(Qt::blue));
}

TEST_F(LazyPartsTest, TheColourStaysWhenTheBrushIsChangedOtherwise) {
  TTreeNodeShape* Node = AddNode(20, 20, 120, 80, tssRectangle);
  Node->SetColor(0xFF2060A0);
  Node->SetBackColor(0xFF00FF00);
  EXPECT_EQ(Node->Color(), 0xFF2060A0u);
  EXPECT_EQ(Node->BackColor(), 0xFF00FF00u);
  Node->Brush().SetStyle(TBrushKind::None);
  EXPECT_EQ(Node->Color(), 0xFF2060A0u);
  EXPECT_EQ(QColor(Render().pixel(70, 50)), QColor(Qt::white));
}

TEST_F(LazyPartsTest, AColourOverAGlobalBrushWithMoreThanAColourCopiesThatBrush) {
  Tree.GlobalFormat().Brush().SetBackColor(0xFF445566);
  TTreeNodeShape* Node = Tree.Add(20, 20, QString(), nullptr);
  Node->SetColor(clBlue);
  EXPECT_FALSE(Node->PlainFill());
  ASSERT_NE(Node->BrushIfAny(), nullptr);
  EXPECT_EQ(Node->BrushIfAny()->BackColor(), 0xFF445566u);
  EXPECT_EQ(Node->Color(), clBlue);
}

TEST_F(LazyPartsTest, RemovingTheBrushAlsoRemovesAPlainFill) {
  TTreeNodeShape* Node = AddNode(20, 20, 120, 80, tssRectangle);
  Node->SetBrush(nullptr);
  EXPECT_FALSE(Node->PlainFill());
  EXPECT_EQ(Node->Color(), 0xFFFFFFFFu);
  Tree.GlobalFormat().Brush().SetColor(clGreen);
  EXPECT_EQ(QColor(Render().pixel(70, 50)), QColor(Qt::green));
}

TEST_F(LazyPartsTest, CopyingTheFormatCarriesAPlainFill) {
  TTreeNodeShape* Source = AddNode(20, 20, 60, 60, tssRectangle);
  TTreeNodeShape* Copy = Tree.Add(100, 20, QString(), nullptr);
  Copy->Brush().SetBackColor(0xFF00FF00);
  Copy->AssignFormat(*Source);
  EXPECT_TRUE(Copy->PlainFill());
  EXPECT_EQ(Copy->BrushIfAny(), nullptr);
  EXPECT_EQ(Copy->Color(), clRed);
}

// A node whose rare parts were made and then set back draws and saves like
// one that never had them.
TEST_F(LazyPartsTest, RarePartsSetBackLeaveTheNodeAsItWas) {
  TTreeNodeShape* Node = AddNode(20, 20, 120, 80, tssRoundRectangle, "text");
  Node->SetName("Node1");
  const TNodeLook Before = Look(*Node);
  Node->Gradient().SetVisible(true);
  Node->Shadow().SetVisible(true);
  Node->SetRoundSize(12);
  Node->SetImageWidth(20);
  Node->OnMouseEnter = [](TTreeNodeShape*, TShiftState, int, int) {};
  const TNodeLook Changed = Look(*Node);
  EXPECT_FALSE(Changed.Image == Before.Image);

  Node->SetGradient(nullptr);
  Node->SetShadow(nullptr);
  Node->SetRoundSize(3);
  Node->SetImageWidth(0);
  Node->OnMouseEnter = nullptr;
  ExpectSameLook(Before, Look(*Node));
}

}  // namespace
}  // namespace kiv::test
