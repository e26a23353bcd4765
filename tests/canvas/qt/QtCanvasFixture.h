#pragma once
// A TKivCanvas3D drawing straight onto a white QImage through a QPainter.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <memory>

#include "canvas/qt/KivCanvas3D.h"
#include "kiv/canvas/attributes/KivBrush.h"
#include "kiv/canvas/attributes/KivFont.h"
#include "kiv/canvas/attributes/KivPen.h"
#include "kiv/platform/KivColor.h"

namespace kiv::test {

constexpr TAlphaColor clRed = 0xFFFF0000;
constexpr TAlphaColor clBlue = 0xFF0000FF;
constexpr TAlphaColor clGreen = 0xFF00FF00;

inline QImage WhiteImage(int Width, int Height) {
  QImage Image(Width, Height, QImage::Format_ARGB32_Premultiplied);
  Image.fill(Qt::white);
  return Image;
}

class QtCanvasTest : public ::testing::Test {
 protected:
  explicit QtCanvasTest(int Width = 200, int Height = 120) : Image(WhiteImage(Width, Height)) {
    Painter = std::make_unique<QPainter>(&Image);
    Canvas.SetReferenceCanvas(Painter.get());
    Canvas.Font().SetFamily(QStringLiteral("DejaVu Sans"));
    Canvas.Font().SetSize(14);
  }

  // Ends the painting so that the image can be read.
  const QImage& Result() {
    if (Painter->isActive()) Painter->end();
    return Image;
  }
  QColor Pixel(int X, int Y) { return Result().pixelColor(X, Y); }
  bool IsWhite(int X, int Y) { return Pixel(X, Y) == QColor(Qt::white); }

  // A solid brush of Color and no outline.
  void SolidFill(TAlphaColor Color) {
    Canvas.Brush().SetStyle(TBrushKind::Solid);
    Canvas.Brush().SetColor(Color);
    Canvas.Pen().SetStyle(psClear);
  }

  QImage Image;
  std::unique_ptr<QPainter> Painter;
  TKivCanvas3D Canvas;
};

// The smallest rectangle holding every pixel that is not white; empty when none.
inline QRect InkBounds(const QImage& Image) {
  QRect Bounds;
  for (int Y = 0; Y < Image.height(); ++Y)
    for (int X = 0; X < Image.width(); ++X)
      if (Image.pixelColor(X, Y) != QColor(Qt::white)) Bounds |= QRect(X, Y, 1, 1);
  return Bounds;
}

}  // namespace kiv::test
