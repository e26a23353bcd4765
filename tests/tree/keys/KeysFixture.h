#pragma once
// A shown tree widget of 400 x 300 pixels on the offscreen platform that
// receives real key presses, with shapes found by their text.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <initializer_list>
#include <string>
#include <vector>

#include "kiv/tree/Tree.h"
#include "kiv/tree/node/TreeNodeShape.h"

namespace kiv::test {

class KeysTest : public ::testing::Test {
 protected:
  KeysTest() {
    Tree.SetBounds(0, 0, 400, 300);
    Tree.SetBevelInner(bvNone);
    Tree.SetBevelOuter(bvNone);
    Tree.Widget()->show();
  }

  QWidget* Widget() { return Tree.Widget(); }

  // One key press and release on the tree, as a user types it.
  void Press(Qt::Key Key, Qt::KeyboardModifiers Modifiers = Qt::NoModifier) {
    QTest::keyClick(Widget(), Key, Modifiers);
  }

  // A root placed by hand over (X0, Y0, X1, Y1).
  TTreeNodeShape* AddBox(const QString& Text, int X0, int Y0, int X1, int Y1) {
    TTreeNodeShape* Shape = Tree.Add(X0, Y0, Text, nullptr);
    Shape->SetAutoSize(false);
    Shape->SetX1(X1);
    Shape->SetY1(Y1);
    return Shape;
  }

  TTreeNodeShape* Find(const QString& Text) const { return Tree.Shapes().Find(Text, false); }

  void Select(std::initializer_list<const char*> Texts) {
    Tree.Selected().Clear();
    for (const char* Text : Texts) Find(Text)->SetSelected(true);
  }

  std::vector<std::string> SelectedTexts() {
    std::vector<std::string> Result;
    for (int I = 0; I < Tree.Selected().Count(); ++I)
      Result.push_back(Tree.Selected()[I]->SimpleText().toStdString());
    return Result;
  }

  std::vector<std::string> Texts(const TNodeShapeList& List) const {
    std::vector<std::string> Result;
    for (int I = 0; I < List.Count(); ++I) Result.push_back(List[I]->SimpleText().toStdString());
    return Result;
  }

  TTree Tree{nullptr};
};

}  // namespace kiv::test
