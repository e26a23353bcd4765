#pragma once
// A flat white panel that sizes and draws one text shape in its pass, and
// helpers to find the text's dark pixels in what it drew.
#include <gtest/gtest.h>

#include <QImage>
#include <QRect>

#include "kiv/canvas/contract/Canvas3D.h"
#include "kiv/chart/text/TextShape.h"
#include "kiv/panel/control/KivPanelExtended.h"

namespace kiv::test {

class TShapePanel : public TCustomKivPanelExtended {
 public:
  TShapePanel() : TCustomKivPanelExtended(nullptr) {
    SetView3D(false);
    SetColor(0xFFFFFFFF);
    SetBevelOuter(bvNone);
    SetBounds(0, 0, 200, 100);
  }
  void DrawContent(const TRectF& UserRect) override {
    TCustomKivPanelExtended::DrawContent(UserRect);
    if (!Shape) return;
    Shape->CalcChildrenSize(*this);
    Shape->Draw(*this, Shape->ShapeBounds(), Shape->Angle(), 0);
  }
  TCustomTextShape* Shape = nullptr;
};

class TextShapeFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Panel.Shape = &Shape;
    Shape.SetParentChart(&Panel);
    // White box, no frame and no shadow: only the text is dark.
    Shape.Pen().SetVisible(false);
    Shape.SetShadow(nullptr);
    Shape.SetShapeBounds(TRectF{20, 10, 20, 10});
  }

  // The size of Text in the shape's font, as the panel measures it.
  TPointF Measure(const QString& Text, TTextFormat Format = ttfNormal) {
    Panel.Canvas().AssignFont(Shape.Font());
    int Lines = 0;
    return Panel.MultiLineTextSize(Text, Format, Lines);
  }

  QImage Render() { return Panel.KivCreateBitmap(); }

  // The smallest rectangle holding every dark pixel.
  static QRect DarkBounds(const QImage& Image) {
    QRect Bounds;
    for (int Y = 0; Y < Image.height(); ++Y)
      for (int X = 0; X < Image.width(); ++X)
        if (qGray(Image.pixel(X, Y)) < 128) Bounds |= QRect(X, Y, 1, 1);
    return Bounds;
  }

  TShapePanel Panel;
  TTextShape Shape;
};

}  // namespace kiv::test
