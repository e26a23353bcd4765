#pragma once
// A tree of a few shapes spanning 1600 x 2000 diagram pixels, 400 x 300 on
// screen, and a 300 x 240 navigator; both shown on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <memory>

#include "kiv/canvas/contract/View3DOptions.h"
#include "kiv/navigator/TreeNavigator.h"
#include "kiv/panel/zoom/KivZoom.h"
#include "kiv/tools/rectangle/RectangleTool.h"
#include "kiv/tree/Tree.h"
#include "kiv/tree/node/TreeNodeShape.h"

namespace kiv {

class NavigatorFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Tree = std::make_unique<TTree>(nullptr);
    Tree->SetBevelInner(bvNone);
    Tree->SetBevelOuter(bvNone);
    Tree->Page().Border().Hide();
    Tree->Zoom().SetAllow(false);  // the frame only moves
    Tree->Widget()->resize(400, 300);
    AddShape(0, 0, 100, 100);
    AddShape(1500, 1900, 1600, 2000);
    Navigator = std::make_unique<TTreeNavigator>(nullptr);
    Navigator->Widget()->resize(300, 240);
  }

  void TearDown() override {
    Navigator.reset();
    Tree.reset();
  }

  TTreeNodeShape* AddShape(int X0, int Y0, int X1, int Y1) {
    auto* Shape = new TTreeNodeShape(Tree.get());
    Shape->SetX0(X0);
    Shape->SetY0(Y0);
    Shape->SetX1(X1);
    Shape->SetY1(Y1);
    Shape->SetColor(0xFF2060C0);
    Shape->SetTree(Tree.get());
    return Shape;
  }

  void Bind() { Navigator->SetTree(Tree.get()); }
  TView3DOptions& View() { return Tree->View3DOptions(); }
  TRectangleTool& Frame() { return Navigator->Selector(); }

  std::unique_ptr<TTree> Tree;
  std::unique_ptr<TTreeNavigator> Navigator;
};

}  // namespace kiv
