#pragma once
// A tree without owner, with shortcuts for adding nodes at fixed places.
#include <gtest/gtest.h>

#include <memory>

#include "kiv/tree/Tree.h"
#include "kiv/tree/node/TreeNodeShape.h"

namespace kiv::test {

class ElementsTest : public ::testing::Test {
 protected:
  ElementsTest() : Tree(std::make_unique<TTree>(nullptr)) {}

  // A root that the layout leaves where it is.
  TTreeNodeShape* Fixed(int X, int Y, const QString& Text = {}) { return Tree->Add(X, Y, Text, nullptr); }
  // A node of a fixed size.
  TTreeNodeShape* Box(int X0, int Y0, int X1, int Y1) {
    TTreeNodeShape* Node = Fixed(X0, Y0);
    Node->SetX1(X1);
    Node->SetY1(Y1);
    return Node;
  }

  std::unique_ptr<TTree> Tree;
};

}  // namespace kiv::test
