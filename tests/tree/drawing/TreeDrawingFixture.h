#pragma once
// A 200 x 120 tree without bevels, cross boxes or pictures, whose nodes are
// placed by hand; it renders into an image or onto a recording canvas.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <memory>

#include "RecordingCanvas.h"
#include "kiv/canvas/attributes/KivBrush.h"
#include "kiv/canvas/attributes/KivFont.h"
#include "kiv/canvas/attributes/KivPen.h"
#include "kiv/tree/Tree.h"
#include "kiv/tree/node/TreeNodeShape.h"
#include "kiv/tree/node/TreeShapeBrush.h"

namespace kiv::test {

constexpr TAlphaColor clRed = 0xFFFF0000;
constexpr TAlphaColor clBlue = 0xFF0000FF;
constexpr TAlphaColor clGreen = 0xFF00FF00;

// The recording canvas with the tree's text, triangle and picture calls.
class TNodeRecordingCanvas : public TRecordingCanvas {
 public:
  void RotateLabel3D(int X, int Y, int Z, const QString& St, double RotDegree) override {
    Calls.push_back(
        {"RotateLabel3D", {double(X), double(Y), double(Z), RotDegree}, {}, St, 0, Transparency()});
  }
  void TriangleWithZ(const TPointF& P1, const TPointF& P2, const TPointF& P3, int Z) override {
    Calls.push_back({"TriangleWithZ", {double(Z)}, {P1, P2, P3}, QString(), 0, Transparency()});
  }
};

class TreeDrawingTest : public ::testing::Test {
 protected:
  TreeDrawingTest() {
    Tree.SetBounds(0, 0, 200, 120);
    Tree.SetBevelInner(bvNone);
    Tree.SetBevelOuter(bvNone);
    Tree.SetColor(0xFFFFFFFF);
    Tree.CrossBox().SetVisible(false);
    Tree.SetShowImages(false);
    Tree.GlobalFormat().Font().SetFamily(QStringLiteral("DejaVu Sans"));
    Tree.GlobalFormat().Font().SetSize(10);
  }

  // A node over (X0, Y0, X1, Y1) with a red fill and no border.
  TTreeNodeShape* AddNode(int X0, int Y0, int X1, int Y1, TTreeShapeStyle Style,
                          const QString& Text = QString()) {
    TTreeNodeShape* Node = Tree.Add(X0, Y0, Text, nullptr);
    Node->SetX1(X1);
    Node->SetY1(Y1);
    Node->SetStyle(Style);
    Node->SetColor(clRed);
    Node->Border().SetVisible(false);
    return Node;
  }

  QImage Render() {
    QImage Image(200, 120, QImage::Format_ARGB32_Premultiplied);
    Image.fill(Qt::white);
    QPainter Painter(&Image);
    Tree.Draw(&Painter, TRectF{0, 0, 200, 120});
    return Image;
  }

  // Paints once onto a recording canvas and returns it.
  TNodeRecordingCanvas& Record() {
    auto Canvas = std::make_unique<TNodeRecordingCanvas>();
    TNodeRecordingCanvas& Result = *Canvas;
    Tree.SetInternalCanvas(std::move(Canvas));
    QImage Image(200, 120, QImage::Format_ARGB32_Premultiplied);
    QPainter Painter(&Image);
    Result.Calls.clear();
    Tree.Draw(&Painter, TRectF{0, 0, 200, 120});
    return Result;
  }

  static bool IsWhite(const QImage& Image, int X, int Y) {
    return Image.pixelColor(X, Y) == QColor(Qt::white);
  }
  static bool IsColor(const QImage& Image, int X, int Y, TAlphaColor Color) {
    return Image.pixel(X, Y) == Color;
  }

  TTree Tree{nullptr};
};

}  // namespace kiv::test
