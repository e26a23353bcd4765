// Buffered drawing: the pass into the canvas's own image, showing it, redrawing
// from it, copying it, its pixels, and the state each pass starts from.
#include "QtCanvasFixture.h"
#include "kiv/platform/KivExceptions.h"

namespace kiv::test {
namespace {

// Adds one helper to the shared fixture. Each test that calls it first switches buffering on, so
// the pass draws into the canvas's own image rather than onto the painter.
class BufferTest : public QtCanvasTest {
 protected:
  // One buffered pass drawing a red rectangle over the buffer's left half,
  // shown at (Left, Top) of the image.
  void BufferedPass(float Left, float Top) {
    const TRectF User{Left, Top, Left + 40, Top + 30};
    // With a buffer, InitWindow returns a drawing rectangle that starts at the buffer's origin. A
    // 40 × 30 user rect at (100, 50) gives (0, 0, 40, 30), so the shapes below use buffer
    // coordinates.
    const TRectF Drawing = Canvas.InitWindow(Painter.get(), nullptr, clWhite, false, User);
    EXPECT_EQ(Drawing, (TRectF{0, 0, 40, 30}));
    SolidFill(clRed);
    Canvas.Rectangle(0, 0, 20, 30);
    // ShowImage copies the buffer onto the painter at User. The red half therefore lands at (Left,
    // Top) to (Left + 20, Top + 30).
    Canvas.ShowImage(Painter.get(), Painter.get(), User);
  }
};

TEST_F(BufferTest, PassDrawsIntoTheBufferAndShowsItAtTheUserRect) {
  Canvas.SetUseBuffer(true);
  BufferedPass(100, 50);
  ASSERT_NE(Canvas.Bitmap(), nullptr);
  EXPECT_EQ(Canvas.Bitmap()->size(), QSize(40, 30));
  // The right half of the buffer is never drawn and stays transparent. Only the 20 × 30 red part
  // shows, placed at x 100..119 and y 50..79.
  EXPECT_EQ(InkBounds(Result()), QRect(100, 50, 20, 30));
  // The destination given to InitWindow becomes the reference canvas.
  EXPECT_EQ(Canvas.ReferenceCanvas(), Painter.get());
}

TEST_F(BufferTest, RedrawFromTheBufferOnlyWhenClean) {
  EXPECT_FALSE(Canvas.ReDrawBitmap());  // a new canvas is dirty
  Canvas.SetUseBuffer(true);
  BufferedPass(0, 0);
  // Invalidate marks the buffer dirty, so ReDrawBitmap refuses to reuse it even though it still
  // holds the pass.
  Canvas.Invalidate();
  EXPECT_FALSE(Canvas.ReDrawBitmap());
  BufferedPass(0, 0);
  // Painting the destination white erases the pass. The true result and the red ink can then only
  // have come from copying the clean buffer back.
  Painter->fillRect(Image.rect(), Qt::white);
  EXPECT_TRUE(Canvas.ReDrawBitmap());
  EXPECT_EQ(InkBounds(Result()), QRect(0, 0, 20, 30));
}

TEST_F(BufferTest, RenderToBitmapCopiesOnlyAWholeCleanBuffer) {
  Canvas.SetUseBuffer(true);
  BufferedPass(0, 0);
  QImage Copy;
  // A rectangle smaller than the 40 × 30 buffer is refused, and so is a whole rectangle once the
  // buffer is dirty.
  EXPECT_FALSE(Canvas.RenderToBitmap(Copy, TRectF{0, 0, 20, 30}));
  ASSERT_TRUE(Canvas.RenderToBitmap(Copy, TRectF{0, 0, 40, 30}));
  EXPECT_EQ(Copy, *Canvas.Bitmap());
  Canvas.SetPixel(0, 0, clBlue);
  EXPECT_EQ(Copy.pixelColor(0, 0), QColor(Qt::red));  // a copy, not the buffer itself
  Canvas.Invalidate();
  EXPECT_FALSE(Canvas.RenderToBitmap(Copy, TRectF{0, 0, 40, 30}));
}

TEST_F(BufferTest, PixelsAreReadAndWrittenInTheBuffer) {
  EXPECT_EQ(Canvas.GetPixel(0, 0), 0xFFFFFFFFu);  // no buffer
  Canvas.SetPixel(0, 0, clBlue);                  // nothing to write to
  Canvas.SetUseBuffer(true);
  BufferedPass(0, 0);
  // (5, 5) lies in the red left half of the buffer.
  EXPECT_EQ(Canvas.GetPixel(5, 5), clRed);
  EXPECT_EQ(Canvas.GetPixel(30, 5), 0x00000000u);  // never drawn: transparent
  // A half-transparent value is written and read back unchanged.
  Canvas.SetPixel(30, 5, 0x80FF0000);
  EXPECT_EQ(Canvas.GetPixel(30, 5), 0x80FF0000u);
  // The buffer is 40 pixels wide, so x 40 is one past its last column. Like x -1, it reads as
  // opaque white.
  EXPECT_EQ(Canvas.GetPixel(40, 5), 0xFFFFFFFFu);  // outside
  EXPECT_EQ(Canvas.GetPixel(-1, 5), 0xFFFFFFFFu);
}

TEST_F(BufferTest, SwitchingBufferingOffFreesTheBufferUnlessKept) {
  Canvas.SetUseBuffer(true);
  BufferedPass(0, 0);
  // With KeepBitmap set, switching buffering off keeps the image but marks it dirty, so
  // ReDrawBitmap will not use it.
  Canvas.SetKeepBitmap(true);
  Canvas.SetUseBuffer(false);
  EXPECT_NE(Canvas.Bitmap(), nullptr);
  EXPECT_TRUE(Canvas.Dirty());
  Canvas.SetUseBuffer(true);
  Canvas.SetKeepBitmap(false);
  // Without KeepBitmap, switching off frees the buffer. There is then nothing for ReDrawBitmap to
  // redraw from.
  Canvas.SetUseBuffer(false);
  EXPECT_EQ(Canvas.Bitmap(), nullptr);
  EXPECT_FALSE(Canvas.ReDrawBitmap());
}

TEST_F(BufferTest, UnbufferedPassDrawsOnTheDestination) {
  const TRectF User{10, 10, 60, 60};
  // With no buffer, InitWindow returns the user rect unchanged, so shapes are given in painter
  // coordinates.
  EXPECT_EQ(Canvas.InitWindow(Painter.get(), nullptr, clWhite, false, User), User);
  SolidFill(clRed);
  Canvas.Rectangle(10, 10, 20, 20);
  Canvas.ShowImage(Painter.get(), Painter.get(), User);
  EXPECT_EQ(Canvas.Bitmap(), nullptr);
  // An unbuffered pass leaves the canvas dirty, since no image holds what was drawn.
  EXPECT_TRUE(Canvas.Dirty());
  EXPECT_EQ(InkBounds(Result()), QRect(10, 10, 10, 10));
}

TEST_F(BufferTest, EveryPassStartsOpaqueWithAnEmptyGroupStack) {
  Canvas.SetTransparency(40);
  Canvas.BeginBlending(TRectF{}, 50);
  Canvas.BeginGroup(QString(), nullptr, nullptr);
  // InitWindow resets state set before it. Transparency returns to 0, the group stack is emptied,
  // and the blending begun above is dropped, so EndBlending has nothing to end and raises
  // EAssertionFailed.
  Canvas.InitWindow(Painter.get(), nullptr, clWhite, false, TRectF{0, 0, 200, 120});
  EXPECT_EQ(Canvas.Transparency(), 0);
  EXPECT_EQ(Canvas.GroupDepth(), 0);
  EXPECT_THROW(Canvas.EndBlending(nullptr), EAssertionFailed);
  SolidFill(clRed);
  Canvas.Rectangle(0, 0, 10, 10);
  EXPECT_EQ(Pixel(5, 5), QColor(Qt::red));  // opaque
}

}  // namespace
}  // namespace kiv::test
