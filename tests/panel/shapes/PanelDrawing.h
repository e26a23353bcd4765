#pragma once
// A panel whose drawing pass runs a test's drawing code on a white image.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <functional>

#include "kiv/panel/control/KivPanelExtended.h"

namespace kiv::test {

constexpr TAlphaColor clRed = 0xFFFF0000;
constexpr TAlphaColor clGreen = 0xFF00FF00;
constexpr TAlphaColor clBlue = 0xFF0000FF;

// A flat panel without background of its own: the pass draws only Content.
class TDrawingPanel : public TCustomKivPanelExtended {
 public:
  TDrawingPanel() : TCustomKivPanelExtended(nullptr) {
    SetView3D(false);
    SetColor(0);
  }
  void DrawContent(const TRectF&) override {
    if (Content) Content(*this);
  }
  void Invalidate() override {
    ++Invalidations;
    TCustomKivPanelExtended::Invalidate();
  }
  std::function<void(TDrawingPanel&)> Content;
  int Invalidations = 0;
};

class PanelDrawingTest : public ::testing::Test {
 protected:
  // One drawing pass of the panel onto a white image of the given size.
  QImage Render(std::function<void(TDrawingPanel&)> Content, int Width = 200, int Height = 100) {
    QImage Image(Width, Height, QImage::Format_ARGB32_Premultiplied);
    Image.fill(Qt::white);
    QPainter Painter(&Image);
    Panel.Content = std::move(Content);
    Panel.Draw(&Painter, RectF(0, 0, float(Width), float(Height)));
    Painter.end();
    return Image;
  }

  TDrawingPanel Panel;
};

// A bitmap of one colour.
inline QImage Filled(int Width, int Height, TAlphaColor Color) {
  QImage Image(Width, Height, QImage::Format_ARGB32_Premultiplied);
  Image.fill(QColor::fromRgba(Color));
  return Image;
}

// The smallest rectangle holding every pixel of Color; empty when none.
inline QRect ColorBounds(const QImage& Image, TAlphaColor Color) {
  QRect Bounds;
  for (int Y = 0; Y < Image.height(); ++Y)
    for (int X = 0; X < Image.width(); ++X)
      if (Image.pixel(X, Y) == Color) Bounds |= QRect(X, Y, 1, 1);
  return Bounds;
}

inline int CountPixels(const QImage& Image, TAlphaColor Color) {
  int Count = 0;
  for (int Y = 0; Y < Image.height(); ++Y)
    for (int X = 0; X < Image.width(); ++X)
      if (Image.pixel(X, Y) == Color) ++Count;
  return Count;
}

}  // namespace kiv::test
