#pragma once
// A 200 x 120 tree without bevels or pictures that renders into an image.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cstdlib>

#include "kiv/canvas/attributes/KivPen.h"
#include "kiv/canvas/contract/View3DOptions.h"
#include "kiv/tree/Tree.h"
#include "kiv/tree/connection/TreeConnection.h"
#include "kiv/tree/node/TreeNodeShape.h"

namespace kiv::test {

constexpr TAlphaColor clRed = 0xFFFF0000;
constexpr TAlphaColor clBlue = 0xFF0000FF;
constexpr TAlphaColor clWhite = 0xFFFFFFFF;
constexpr TAlphaColor clBlack = 0xFF000000;
constexpr TAlphaColor clGreen = 0xFF00FF00;
constexpr int ImageWidth = 200;
constexpr int ImageHeight = 120;

inline void PrepareTree(TTree& Tree) {
  Tree.SetBounds(0, 0, ImageWidth, ImageHeight);
  Tree.SetBevelInner(bvNone);
  Tree.SetBevelOuter(bvNone);
  Tree.SetShowImages(false);
}

// A shape placed by hand over (X0, Y0, X1, Y1), filled with Color, no border.
inline TTreeNodeShape* AddBox(TTree& Tree, int X0, int Y0, int X1, int Y1, TAlphaColor Color,
                              TTreeNodeShape* Parent = nullptr) {
  TTreeNodeShape* Shape = Tree.Add(X0, Y0, QString(), Parent);
  Shape->SetX1(X1);
  Shape->SetY1(Y1);
  Shape->SetColor(Color);
  Shape->Border().SetVisible(false);
  return Shape;
}

inline QImage Render(TTree& Tree) {
  QImage Image(ImageWidth, ImageHeight, QImage::Format_ARGB32_Premultiplied);
  Image.fill(Qt::white);
  QPainter Painter(&Image);
  Tree.Draw(&Painter, TRectF{0, 0, float(ImageWidth), float(ImageHeight)});
  return Image;
}

inline TAlphaColor PixelAt(const QImage& Image, int X, int Y) { return Image.pixel(X, Y); }

// The pixel has moved at least 40 % of the way from white towards Color.
inline bool Tinted(const QImage& Image, int X, int Y, TAlphaColor Color) {
  const QRgb P = Image.pixel(X, Y);
  const int Moved = (255 - qRed(P)) + (255 - qGreen(P)) + (255 - qBlue(P));
  const int Full = (255 - qRed(Color)) + (255 - qGreen(Color)) + (255 - qBlue(Color));
  const int Off = std::abs(qRed(P) - qRed(Color)) + std::abs(qGreen(P) - qGreen(Color)) +
                  std::abs(qBlue(P) - qBlue(Color));
  return Full > 0 && Moved * 10 >= Full * 4 && Off < Full;
}

// A line through (X, Y) on whole coordinates: one of the 2 x 2 pixels around
// the point is tinted by Color.
inline bool Shows(const QImage& Image, int X, int Y, TAlphaColor Color) {
  for (int DY = -1; DY <= 0; ++DY)
    for (int DX = -1; DX <= 0; ++DX)
      if (Tinted(Image, X + DX, Y + DY, Color)) return true;
  return false;
}

class PaintTest : public ::testing::Test {
 protected:
  PaintTest() {
    PrepareTree(Tree);
    Tree.CrossBox().SetVisible(false);
  }

  TTree Tree{nullptr};
};

}  // namespace kiv::test
