// A fixed-seed random mix of 10 000 mouse and key events against a tree of
// 200 connected shapes, in and out of designing mode: the tree keeps its
// invariants and still saves and loads.
#include <QTest>
#include <set>

#include "InputFixture.h"
#include "RandomInput.h"
#include "kiv/tree/connection/TreeConnection.h"
#include "kiv/tree/files/TreeFile.h"

namespace kiv::test {
namespace {

// The tree is built from 200 shapes and the mix is 10 000 events.
constexpr int ShapeCount = 200;
constexpr int EventCount = 10000;

// The shapes come from the same fixed-seed Input as the events, so the tree and the whole event
// sequence repeat exactly on every run.
class RandomInputTest : public InputTest {
 protected:
  RandomInputTest() {
    Tree->SetSingleSelection(false);
    std::vector<TTreeNodeShape*> Made;
    for (int I = 0; I < ShapeCount; ++I) {
      // The first shape is always a root, and later ones are roots one time in three. Otherwise
      // the parent is drawn from Made, which is not empty once I > 0, so the modulo never divides
      // by zero.
      TTreeNodeShape* Parent = I > 0 && Random() % 3 != 0 ? Made[Random() % Made.size()] : nullptr;
      const int X = int(Random() % 360), Y = int(Random() % 260);
      // X falls in 0..359, Y in 0..259, the width in 10..49 and the height in 8..37.
      TTreeNodeShape* Shape = AddBox(X, Y, X + 10 + int(Random() % 40), Y + 8 + int(Random() % 30), Parent);
      Shape->SetSimpleText(QString::number(I));
      Made.push_back(Shape);
    }
    for (int I = 0; I < ShapeCount / 4; ++I) {
      // Both ends are drawn at random and may be the same shape. A null result is skipped, and
      // every other link, by I, is set to csLine.
      TTreeConnection* Link = Made[Random() % Made.size()]->AddConnection(Made[Random() % Made.size()]);
      if (Link && I % 2 == 0) Link->SetStyle(csLine);
    }
    // Everything is expanded and painted so that every shape is laid out where clicks can reach
    // it.
    Tree->FullExpandCollapse(true);
    Paint();
  }

  // These three draw from the one generator, so each call shifts every later value.
  unsigned Random() { return Input(); }
  QPoint AnyPoint() { return Input.AnyPoint(); }
  Qt::KeyboardModifiers AnyKeys() { return Input.AnyKeys(); }

  void OneEvent() {
    static const Qt::Key Keys[] = {Qt::Key_Left,   Qt::Key_Right,  Qt::Key_Up,     Qt::Key_Down,
                                   Qt::Key_Delete, Qt::Key_F2,     Qt::Key_Escape, Qt::Key_Return,
                                   Qt::Key_Q,      Qt::Key_Period, Qt::Key_Space,  Qt::Key_A};
    static const Qt::MouseButton Buttons[] = {Qt::LeftButton, Qt::LeftButton, Qt::RightButton,
                                              Qt::MiddleButton};
    // Out of ten, 0–1 press, 2–4 move, 5 releases, 6 double clicks, 7 moves with no button, 8
    // types a key, and 9 repaints, toggling designing one time in fifty. Presses and releases are
    // drawn independently, so a release can come with no press before it.
    switch (Random() % 10) {
      case 0:
      case 1:
        return Mouse.Press(AnyPoint(), Buttons[Random() % 4], AnyKeys());
      case 2:
      case 3:
      case 4:
        return Mouse.Move(AnyPoint(), AnyKeys());
      case 5:
        return Mouse.Release(AnyPoint(), Buttons[Random() % 4], AnyKeys());
      case 6:
        return Mouse.DoubleClick(AnyPoint());
      case 7:
        return Mouse.MoveWithoutButtons(AnyPoint());
      case 8:
        return QTest::keyClick(Tree->Widget(), Keys[Random() % std::size(Keys)], AnyKeys());
      default:
        if (Random() % 50 == 0) Tree->SetDesigning(!Tree->Designing());
        Paint();
    }
  }

  void ExpectInvariants() {
    const std::set<const TTreeNodeShape*> Live = [this] {
      std::set<const TTreeNodeShape*> Result;
      for (int I = 0; I < Tree->Shapes().Count(); ++I) Result.insert(Tree->Shapes()[I]);
      return Result;
    }();
    // A set as large as the count means no shape is listed twice.
    ASSERT_EQ(int(Live.size()), Tree->Shapes().Count()) << "every shape is listed once";
    int Roots = 0;
    for (const TTreeNodeShape* S : Live) {
      ASSERT_EQ(S->Tree(), Tree.get());
      if (!S->Parent()) ++Roots;
      if (S->Parent()) {
        ASSERT_TRUE(Live.contains(S->Parent()));
      }
    }
    EXPECT_EQ(Roots, Tree->Roots().Count());
    for (int I = 0; I < Tree->Selected().Count(); ++I) {
      ASSERT_TRUE(Live.contains(Tree->Selected()[I])) << "the selection holds only shapes of the tree";
      ASSERT_TRUE(Tree->Selected()[I]->Selected());
    }
    for (int I = 0; I < Tree->Connections().Count(); ++I) {
      const TTreeConnection* C = Tree->Connections()[I];
      ASSERT_TRUE(Live.contains(C->FromShape())) << "connections start at live shapes";
      ASSERT_TRUE(Live.contains(C->ToShape())) << "connections end at live shapes";
    }
    // The dragged shape and the first shape of a pending connection, when set, must still belong
    // to the tree.
    for (const TTreeNodeShape* Mark : {Tree->Dragged(), Tree->ConnectingShape1()})
      if (Mark) {
        ASSERT_TRUE(Live.contains(Mark));
      }
  }

  // Each shape's text after its parent's, in Shapes order.
  static std::vector<QString> Outline(const TCustomTree& T) {
    std::vector<QString> Result;
    for (int I = 0; I < T.Shapes().Count(); ++I) {
      const TTreeNodeShape* S = T.Shapes()[I];
      Result.push_back((S->Parent() ? S->Parent()->SimpleText() : QString()) + "/" + S->SimpleText());
    }
    return Result;
  }

  // A fixed seed makes any failure reproducible.
  TRandomInput Input{20261213};
};

TEST_F(RandomInputTest, TenThousandEventsKeepTheTreeWhole) {
  for (int I = 0; I < EventCount; ++I) {
    OneEvent();
    // Checked after the first event and then after every 500th.
    if (I % 500 == 0) {
      ExpectInvariants();
      // An ASSERT inside ExpectInvariants only leaves that helper, so this return is what stops
      // the loop.
      if (HasFatalFailure()) return;
    }
  }
  ExpectInvariants();
  // The tree is written to a string and read into a fresh tree. The outlines and the connection
  // count must match.
  const std::string Saved = WriteTreeToString(*Tree);
  TTree Loaded(nullptr);
  ReadTreeFromString(Loaded, Saved);
  EXPECT_EQ(Outline(Loaded), Outline(*Tree));
  EXPECT_EQ(Loaded.Connections().Count(), Tree->Connections().Count());
}

}  // namespace
}  // namespace kiv::test
