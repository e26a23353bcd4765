// Buffered display: a paint after no change repeats the buffer, a change
// draws anew; bitmaps of a clean buffer are copies of it; AutoRepaint.
#include <gtest/gtest.h>

#include "PanelFixture.h"
#include "canvas/qt/KivCanvas3D.h"

namespace kiv::test {
namespace {

// Each test starts from a panel with buffered display and colour 0xFF336699 that is already shown;
// W is its widget, and every grab of it runs a real paint through the buffer.
class BufferTest : public PanelFixture {
 protected:
  void SetUp() override {
    PanelFixture::SetUp();
    Panel->SetColor(0xFF336699);
    Panel->SetBufferedDisplay(true);
    W = Show();
  }
  // The dynamic_cast to a reference throws std::bad_cast if the panel's canvas is not a
  // TKivCanvas3D, so the buffer checks below need that canvas.
  TKivCanvas3D& Canvas() { return dynamic_cast<TKivCanvas3D&>(Panel->Canvas()); }

  QWidget* W = nullptr;
};

// The first grab fills the buffer, so at least one content draw has run; a second grab with
// nothing changed must leave ContentDraws as it was and give an identical image.
TEST_F(BufferTest, APaintAfterNoChangeRepeatsTheBuffer) {
  const QImage First = W->grab().toImage();
  const int Draws = Panel->ContentDraws;
  ASSERT_GT(Draws, 0);
  const QImage Second = W->grab().toImage();
  EXPECT_EQ(Panel->ContentDraws, Draws);
  EXPECT_EQ(Second, First);
}

// After the first grab the buffer is clean; SetColor must cost exactly one more content draw on
// the next grab, and the centre pixel (100, 50) shows the new colour.
TEST_F(BufferTest, AChangeDrawsAnew) {
  W->grab();
  const int Draws = Panel->ContentDraws;
  Panel->SetColor(0xFF993366);
  const QImage Image = W->grab().toImage();
  EXPECT_EQ(Panel->ContentDraws, Draws + 1);
  EXPECT_EQ(Pixel(Image, 100, 50), 0xFF993366u);
}

// A view option such as the horizontal offset counts as a change just as a panel property does.
TEST_F(BufferTest, ViewChangesDrawAnew) {
  W->grab();
  const int Draws = Panel->ContentDraws;
  Panel->View3DOptions().SetHorizOffset(10);
  W->grab();
  EXPECT_EQ(Panel->ContentDraws, Draws + 1);
}

// A bitmap of the whole 200 x 100 panel, asked for right after a paint, is the buffer's own image
// and runs no content draw.
TEST_F(BufferTest, BitmapOfACleanBufferIsACopyWithoutDrawing) {
  const QImage Shown = W->grab().toImage();
  const int Draws = Panel->ContentDraws;
  const QImage Bitmap = Panel->KivCreateBitmap(0xFFFFFFFF, TRectF{0, 0, 200, 100});
  EXPECT_EQ(Panel->ContentDraws, Draws);
  EXPECT_EQ(Bitmap, *Canvas().Bitmap());
  EXPECT_EQ(Pixel(Bitmap, 100, 50), Pixel(Shown, 100, 50));
}

// A 100 x 50 rectangle differs from the buffer, so one pass draws it; afterwards buffering and
// AutoRepaint are on again and no reference canvas is left set.
TEST_F(BufferTest, BitmapOfAnotherRectangleDrawsAndKeepsBuffering) {
  W->grab();
  const int Draws = Panel->ContentDraws;
  const QImage Bitmap = Panel->KivCreateBitmap(0, TRectF{0, 0, 100, 50});
  EXPECT_EQ(Panel->ContentDraws, Draws + 1);
  EXPECT_EQ(Bitmap.size(), QSize(100, 50));
  EXPECT_TRUE(Panel->BufferedDisplay());
  EXPECT_TRUE(Panel->AutoRepaint());
  EXPECT_EQ(Panel->Canvas().ReferenceCanvas(), nullptr);
}

// Invalidate only marks the canvas dirty while AutoRepaint is on.
TEST_F(BufferTest, InvalidateWithoutAutoRepaintLeavesTheCanvasClean) {
  W->grab();
  ASSERT_FALSE(Canvas().Dirty());
  Panel->SetAutoRepaint(false);
  Panel->Invalidate();
  EXPECT_FALSE(Canvas().Dirty());
  Panel->SetAutoRepaint(true);
  Panel->Invalidate();
  EXPECT_TRUE(Canvas().Dirty());
}

// UpdateProperty with the value already held neither assigns nor dirties; with a new value it does
// both.
TEST_F(BufferTest, EqualValuesDoNotInvalidate) {
  W->grab();
  int Value = 5;
  Panel->UpdateProperty(Value, 5);
  EXPECT_FALSE(Canvas().Dirty());
  Panel->UpdateProperty(Value, 6);
  EXPECT_EQ(Value, 6);
  EXPECT_TRUE(Canvas().Dirty());
}

// Draws is read before the grab, so any content draw during a paint while printing is set would
// show up as a difference.
TEST_F(BufferTest, PaintingWhilePrintingDrawsNothing) {
  const int Draws = Panel->ContentDraws;
  Panel->SetPrinting(true);
  Panel->Invalidate();
  W->grab();
  Panel->SetPrinting(false);
  EXPECT_EQ(Panel->ContentDraws, Draws);
}

}  // namespace
}  // namespace kiv::test
