// Names of new shapes: the class name without its T, non-letters replaced,
// and the first number the owner has free.
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "kiv/component/ClassBuilder.h"
#include "kiv/tree/node/PolygonShape.h"

namespace kiv {

// A node class whose name has a digit and an underscore in it.
class TNode_2D : public TTreeNodeShape {
  KIV_PERSISTENT(TNode_2D)

 public:
  using TTreeNodeShape::TTreeNodeShape;
};

const TClassInfo& TNode_2D::StaticClassInfo() {
  static const TClassInfo Info =
      TClassBuilder<TNode_2D>("TNode_2D", &TTreeNodeShape::StaticClassInfo())
          .Creatable([](TComponent* Owner) -> TComponent* { return new TNode_2D(Owner); })
          .Build();
  return Info;
}

namespace test {
namespace {

class TreeNamingTest : public CoreTest {
 protected:
  TreeNamingTest() { Tree->SetNoOwnerShapes(false); }

  std::string NameOfNew() { return Tree->AddRoot("x")->Name(); }
};

TEST_F(TreeNamingTest, AShapeWithoutOwnerHasNoFreeName) {
  TTreeNodeShape Loose(nullptr);
  EXPECT_EQ(Tree->FindFreeName(&Loose), QString());
  Tree->SetNoOwnerShapes(true);
  EXPECT_EQ(Tree->AddRoot("a")->Name(), "");
}

TEST_F(TreeNamingTest, NamesFollowTheClassAndSkipTakenNumbers) {
  TComponent Taken1(Form.get());
  Taken1.SetName("TreeNodeShape1");
  TComponent Taken2(Form.get());
  Taken2.SetName("treenodeshape2");
  EXPECT_EQ(NameOfNew(), "TreeNodeShape3");
  EXPECT_EQ(NameOfNew(), "TreeNodeShape4");
  struct TCase {
    const TClassInfo* Class;
    const char* Name;
  };
  for (const TCase& Case : {TCase{&TPolygonShape::StaticClassInfo(), "PolygonShape1"},
                            TCase{&TNode_2D::StaticClassInfo(), "Node__D1"}}) {
    SCOPED_TRACE(Case.Name);
    EXPECT_EQ(Tree->AddShapeClass(0, 0, "p", nullptr, *Case.Class)->Name(), Case.Name);
  }
}

TEST_F(TreeNamingTest, AReleasedNameIsTheNextOneGiven) {
  for (int I = 0; I < 5; ++I) NameOfNew();
  TTreeNodeShape* Second = Tree->Shapes()[1];
  TTreeNodeShape* Fourth = Tree->Shapes()[3];
  ASSERT_EQ(Fourth->Name(), "TreeNodeShape4");
  delete Fourth;
  Second->SetName("Renamed");
  // Released by a rename, then by a destruction: the lowest comes first.
  EXPECT_EQ(NameOfNew(), "TreeNodeShape2");
  EXPECT_EQ(NameOfNew(), "TreeNodeShape4");
  EXPECT_EQ(NameOfNew(), "TreeNodeShape6");
  // A name taken behind the tree's back is skipped too.
  TComponent Other(Form.get());
  Other.SetName("TreeNodeShape7");
  EXPECT_EQ(NameOfNew(), "TreeNodeShape8");
}

TEST_F(TreeNamingTest, ManyShapesAreNamedInOrder) {
  Tree->BeginUpdate();
  for (int I = 0; I < 3000; ++I) Tree->AddShape(0, 0, "n", nullptr);
  Tree->EndUpdate();
  EXPECT_EQ(Tree->Shapes()[0]->Name(), "TreeNodeShape1");
  EXPECT_EQ(Tree->Shapes()[2999]->Name(), "TreeNodeShape3000");
}

TEST_F(TreeNamingTest, AddedClonesAreNamedAndTextlessOnesTakeTheName) {
  TTreeNodeShape* Root = Tree->AddRoot("");
  Root->AddChild("child");
  TTreeNodeShape* Clone = Tree->AddCloneShape(Root);
  // Root, its child, the child's clone, then the root's clone.
  EXPECT_EQ(Clone->Name(), "TreeNodeShape4");
  EXPECT_EQ(Clone->SimpleText(), "TreeNodeShape4");
  EXPECT_EQ(Clone->Children()[0]->Name(), "TreeNodeShape3");
  EXPECT_EQ(Clone->Children()[0]->SimpleText(), "child");
}

}  // namespace
}  // namespace test
}  // namespace kiv
