// Shape marks filled on a second thread: the pixels are those of the same
// fills made by the caller's painter, at 1 and 2 device pixels a pixel, and
// a painter whose fills another painter could not repeat is refused.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPicture>
#include <random>
#include <vector>

#include "tree/draw/MarkFiller.h"

namespace kiv::test {
namespace {

constexpr int Width = 300, Height = 200;

struct TMark {
  QRect Pixels;
  QRgb Color;
  double Opacity;
};

// Small marks over the whole image and past its edges, translucent and
// opaque, many of them on the same pixels; more than a few batches.
std::vector<TMark> RandomMarks(int Count) {
  std::mt19937 Random(7);
  std::uniform_int_distribution<int> X(-3, Width + 1), Y(-3, Height + 1), Size(1, 4), Channel(0, 255);
  std::uniform_int_distribution<int> OpacityStep(1, 8);
  std::vector<TMark> Marks;
  for (int I = 0; I < Count; ++I) {
    const QRgb Color = qRgba(Channel(Random), Channel(Random), Channel(Random), 255);
    Marks.push_back(
        {QRect(X(Random), Y(Random), Size(Random), Size(Random)), Color, OpacityStep(Random) / 8.0});
  }
  return Marks;
}

QImage Blank(qreal Ratio) {
  QImage Image(QSize(Width, Height) * Ratio, QImage::Format_ARGB32_Premultiplied);
  Image.setDevicePixelRatio(Ratio);
  Image.fill(Qt::white);
  return Image;
}

// The caller's painter as a run of marks leaves it: a clip over the whole
// image, transform reset.
void SetUpLikeAMap(QPainter& Painter) {
  Painter.setClipRect(QRectF(0, 0, Width, Height));
  Painter.resetTransform();
}

TEST(MarkFillerTest, FillsThePixelsTheCallersPainterWould) {
  const std::vector<TMark> Marks = RandomMarks(50'000);
  for (const qreal Ratio : {1.0, 2.0}) {
    QImage Direct = Blank(Ratio);
    {
      QPainter Painter(&Direct);
      SetUpLikeAMap(Painter);
      for (const TMark& Mark : Marks) {
        Painter.setOpacity(Mark.Opacity);
        Painter.fillRect(Mark.Pixels, QColor::fromRgba(Mark.Color));
      }
    }
    QImage Handed = Blank(Ratio);
    {
      QPainter Painter(&Handed);
      SetUpLikeAMap(Painter);
      TMarkFiller Filler;
      ASSERT_TRUE(Filler.Start(Painter));
      for (const TMark& Mark : Marks) Filler.Add(Mark.Pixels, Mark.Color, Mark.Opacity);
      Filler.Finish();
      EXPECT_FALSE(Filler.Started());
      // The caller's painter draws on after the hand-over, over the marks.
      Painter.fillRect(QRect(0, 0, 10, 10), Qt::black);
    }
    {
      QPainter Painter(&Direct);
      Painter.fillRect(QRect(0, 0, 10, 10), Qt::black);
    }
    EXPECT_TRUE(Handed == Direct) << "at ratio " << Ratio;
  }
}

TEST(MarkFillerTest, RefusesPaintersAnotherPainterCannotRepeat) {
  QImage Image = Blank(1);
  {
    QPainter Painter(&Image);
    Painter.setClipRect(QRect(10, 10, 50, 50));
    EXPECT_FALSE(TMarkFiller().Start(Painter)) << "a clip inside the image";
  }
  {
    QPainter Painter(&Image);
    Painter.setCompositionMode(QPainter::CompositionMode_Multiply);
    EXPECT_FALSE(TMarkFiller().Start(Painter)) << "composition";
  }
  QPicture Picture;
  {
    QPainter Painter(&Picture);
    EXPECT_FALSE(TMarkFiller().Start(Painter)) << "not an image";
  }
}

}  // namespace
}  // namespace kiv::test
