// Every published property of a tree, a node shape and a connection, set to
// a value other than its default, survives a diagram file.
#include <gtest/gtest.h>

#include <memory>

#include "PublishedRoundTrip.h"
#include "kiv/tree/Tree.h"
#include "kiv/tree/connection/TreeConnection.h"
#include "kiv/tree/files/TreeFile.h"
#include "kiv/tree/node/TreeNodeShape.h"

namespace kiv::test {
namespace {

TTree& AsTree(TPersistent& Holder) { return static_cast<TTree&>(Holder); }

// A tree with two roots joined by a connection: every element of a diagram.
std::unique_ptr<TPersistent> NewDiagram() {
  auto Tree = std::make_unique<TTree>(nullptr);
  TTreeNodeShape* First = Tree->Add(10, 10, "first", nullptr);
  TTreeNodeShape* Second = Tree->Add(200, 10, "second", nullptr);
  First->AddConnection(Second);
  return Tree;
}

std::unique_ptr<TPersistent> ThroughFile(const TPersistent& Holder) {
  auto Copy = std::make_unique<TTree>(nullptr);
  ReadTreeFromString(*Copy, WriteTreeToString(static_cast<const TTree&>(Holder)));
  return Copy;
}

struct TSubjectCase {
  const char* Name;
  std::function<TPersistent&(TPersistent&)> Target;
};

void PrintTo(const TSubjectCase& Case, std::ostream* Out) { *Out << Case.Name; }

class PublishedRoundTripTest : public ::testing::TestWithParam<TSubjectCase> {};

TEST_P(PublishedRoundTripTest, EveryValueOtherThanTheDefaultReadsBack) {
  const TPublishedSubject Subject{NewDiagram, GetParam().Target, ThroughFile};
  for (const std::string& Fault : PublishedRoundTripFaults(Subject)) ADD_FAILURE() << Fault;
}

INSTANTIATE_TEST_SUITE_P(
    DiagramElements, PublishedRoundTripTest,
    ::testing::Values(
        TSubjectCase{"Tree", [](TPersistent& H) -> TPersistent& { return AsTree(H); }},
        TSubjectCase{"Node", [](TPersistent& H) -> TPersistent& { return *AsTree(H).Shapes().GetShape(0); }},
        TSubjectCase{
            "Connection",
            [](TPersistent& H) -> TPersistent& { return *AsTree(H).Connections().GetConnection(0); }}),
    [](const auto& Info) { return std::string(Info.param.Name); });

}  // namespace
}  // namespace kiv::test
