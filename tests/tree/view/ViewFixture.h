#pragma once
// A real tree widget of 400 x 300 pixels on the offscreen platform, without
// bevels, pictures or cross boxes, that records OnScroll and OnZoom (with the
// zoom OnZoom reads) and renders into an image.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QWidget>
#include <string>
#include <vector>

#include "PaintPanel.h"
#include "kiv/canvas/contract/View3DOptions.h"
#include "kiv/tree/Tree.h"
#include "kiv/tree/node/TreeNodeShape.h"

namespace kiv::test {

constexpr TAlphaColor clRed = 0xFFFF0000;
constexpr TAlphaColor clBlue = 0xFF0000FF;
constexpr TAlphaColor clWhite = 0xFFFFFFFF;
constexpr int ViewWidth = 400;
constexpr int ViewHeight = 300;

class ViewTest : public ::testing::Test {
 protected:
  ViewTest() {
    Tree.SetBounds(0, 0, ViewWidth, ViewHeight);
    Tree.SetBevelInner(bvNone);
    Tree.SetBevelOuter(bvNone);
    Tree.SetBufferedDisplay(false);
    Tree.SetShowImages(false);
    Tree.CrossBox().SetVisible(false);
    Tree.OnScroll = [this](TCustomKivPanel*) { Log.push_back("scroll"); };
    Tree.OnZoom = [this](TCustomKivPanel* Sender) {
      Log.push_back("zoom " + std::to_string(Sender->View3DOptions().Zoom()));
    };
    Widget()->show();
  }

  QWidget* Widget() { return Tree.Widget(); }
  TView3DOptions& View() { return Tree.View3DOptions(); }

  // A shape placed by hand over (X0, Y0, X1, Y1), filled with Color, no border.
  TTreeNodeShape* AddBox(int X0, int Y0, int X1, int Y1, TAlphaColor Color = clRed) {
    TTreeNodeShape* Shape = Tree.Add(X0, Y0, QString(), nullptr);
    Shape->SetX1(X1);
    Shape->SetY1(Y1);
    Shape->SetColor(Color);
    Shape->Border().SetVisible(false);
    return Shape;
  }

  // One paint of the whole control, then the events it left behind (the
  // scroll bars follow the paint once it is over).
  QImage Paint() { return PaintPanel(Tree, ViewWidth, ViewHeight); }

  static TAlphaColor PixelAt(const QImage& Image, int X, int Y) { return Image.pixel(X, Y); }

  TPoint Offsets() { return {View().HorizOffset(), View().VertOffset()}; }

  TTree Tree{nullptr};
  std::vector<std::string> Log;
};

}  // namespace kiv::test
