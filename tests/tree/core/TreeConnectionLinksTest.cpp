// Connections made one by one, as the random diagram makes them: the same
// pair may be joined more than once and a shape may be joined to itself.
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "kiv/tree/connection/TreeConnection.h"

namespace kiv::test {
namespace {

class TreeConnectionLinksTest : public CoreTest {
 protected:
  TreeConnectionLinksTest() {
    A = Tree->AddRoot("a");
    B = Tree->AddRoot("b");
  }

  // Owned by the form, as the random diagram owns its connections.
  TTreeConnection* Join(TTreeNodeShape* From, TTreeNodeShape* To) {
    auto* Connection = new TTreeConnection(Form.get());
    Connection->SetTree(Tree);
    Connection->SetFromShape(From);
    Connection->SetToShape(To);
    Connection->SetStyle(csLine);
    return Connection;
  }

  TTreeNodeShape* A;
  TTreeNodeShape* B;
};

TEST_F(TreeConnectionLinksTest, EveryConnectionOfARepeatedPairCountsAsAParent) {
  Join(A, B);
  Join(A, B);
  Join(B, B);
  EXPECT_EQ(Tree->Connections().Count(), 3);
  ASSERT_EQ(B->Parents().Count(), 3);
  EXPECT_EQ(B->Parents()[0], A);
  EXPECT_EQ(B->Parents()[1], A);
  EXPECT_EQ(B->Parents()[2], B);
  EXPECT_EQ(A->Connections().Count(), 2);
}

TEST_F(TreeConnectionLinksTest, DestroyingTheTargetRemovesEveryConnectionToIt) {
  TTreeNodeShape* C = Tree->AddRoot("c");
  Join(A, B);
  Join(A, C);
  Join(A, B);
  Join(B, B);
  Tree->SelectConnection(Tree->Connections()[2]);
  const int FormComponents = Form->ComponentCount();
  delete B;
  ASSERT_EQ(Tree->Connections().Count(), 1);
  EXPECT_EQ(Tree->Connections()[0]->ToShape(), C);
  EXPECT_EQ(A->Connections().Count(), 1);
  EXPECT_EQ(Tree->Connections().Selected(), nullptr);
  EXPECT_EQ(Form->ComponentCount(), FormComponents - 3);
  EXPECT_EQ(Tree->Shapes().Count(), 2);
}

TEST_F(TreeConnectionLinksTest, DestroyingTheSourceRemovesItsConnectionsAndTheParentRecords) {
  Join(A, B);
  Join(A, B);
  Join(A, A);
  delete A;
  EXPECT_EQ(Tree->Connections().Count(), 0);
  EXPECT_EQ(B->Parents().Count(), 0);
  EXPECT_EQ(Form->ComponentCount(), 1);
}

TEST_F(TreeConnectionLinksTest, ClearDestroysRepeatedAndSelfConnectionsOnce) {
  Join(A, B);
  Join(A, B);
  Join(A, A);
  Tree->Clear();
  EXPECT_EQ(Tree->Connections().Count(), 0);
  EXPECT_EQ(Form->ComponentCount(), 1);
}

}  // namespace
}  // namespace kiv::test
