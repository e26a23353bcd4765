#pragma once
// A tree owned by a form-like component, with access to the state that the
// mouse and keyboard handling keeps, and a count of the repaints it asks for.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "kiv/component/Component.h"
#include "kiv/tree/Tree.h"
#include "kiv/tree/node/TreeNodeShape.h"
#include "tree/mouse/TreeMouseState.h"

namespace kiv::test {

class TProbeTree : public TTree {
 public:
  using TCustomTree::MouseState;
  using TTree::TTree;

  // Repaints asked for while repainting is on.
  int Repaints = 0;
  void Invalidate() override {
    if (AutoRepaint()) ++Repaints;
    TTree::Invalidate();
  }

  void BeginEditing(TTreeNodeShape* Shape) { StartEditing(Shape); }
};

class CoreTest : public ::testing::Test {
 protected:
  CoreTest() : Form(std::make_unique<TComponent>(nullptr)), Tree(new TProbeTree(Form.get())) {}

  std::vector<QString> Texts(const TNodeShapeList& List) const {
    std::vector<QString> Result;
    for (int I = 0; I < List.Count(); ++I) Result.push_back(List[I]->SimpleText());
    return Result;
  }

  std::unique_ptr<TComponent> Form;
  TProbeTree* Tree;  // owned by Form
};

}  // namespace kiv::test
