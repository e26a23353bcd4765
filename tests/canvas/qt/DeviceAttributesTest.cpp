// The canvas pen on the device stroke, and the canvas's fixed answers.
#include "QtCanvasFixture.h"
#include "canvas/qt/QtPen.h"
#include "kiv/canvas/contract/View3DOptions.h"
#include "kiv/platform/KivControl.h"

namespace kiv::test {
namespace {

// ApplyPenTo copies a TKivPen into the Qt pen and visibility of a TDeviceStroke.
TEST(DeviceStrokeTest, WidthJoinAndCapFollowThePen) {
  TKivPen Pen;
  TDeviceStroke Stroke;
  Pen.SetWidth(0);
  Pen.SetJoinStyle(jsBevel);
  Pen.SetEndStyle(esFlat);
  ApplyPenTo(Pen, Stroke);
  // A width of 0 becomes 0.1 rather than Qt's cosmetic zero width, so the line still draws, but
  // faintly.
  EXPECT_DOUBLE_EQ(Stroke.Pen.widthF(), 0.1);
  EXPECT_EQ(Stroke.Pen.joinStyle(), Qt::BevelJoin);
  EXPECT_EQ(Stroke.Pen.capStyle(), Qt::FlatCap);
  Pen.SetJoinStyle(jsMitter);
  Pen.SetEndStyle(esSquare);  // only flat ends are flat
  ApplyPenTo(Pen, Stroke);
  // jsMitter maps to Qt::MiterJoin. An esSquare end falls to the round cap.
  EXPECT_EQ(Stroke.Pen.joinStyle(), Qt::MiterJoin);
  EXPECT_EQ(Stroke.Pen.capStyle(), Qt::RoundCap);
}

TEST(DeviceStrokeTest, SmallDotsOverrideTheStyle) {
  TKivPen Pen;
  TDeviceStroke Stroke;
  Pen.SetStyle(psDash);
  Pen.SetSmallDots(true);
  Pen.SetSmallSpace(2);
  ApplyPenTo(Pen, Stroke);
  // Small dots replace the psDash pattern. With SmallSpace 2, Qt gets 1 unit on and 3 off,
  // measured in pen widths.
  EXPECT_EQ(Stroke.Pen.dashPattern(), (QList<qreal>{1, 3}));
}

TEST(DeviceStrokeTest, StylesWithoutADeviceDashKeepThePreviousOne) {
  TKivPen Pen;
  TDeviceStroke Stroke;
  Pen.SetStyle(psDashDot);
  ApplyPenTo(Pen, Stroke);
  EXPECT_EQ(Stroke.Pen.style(), Qt::DashDotLine);
  // psInsideFrame has no Qt dash, so the style left by the previous pen stays in the reused
  // stroke.
  Pen.SetStyle(psInsideFrame);
  ApplyPenTo(Pen, Stroke);
  EXPECT_EQ(Stroke.Pen.style(), Qt::DashDotLine);
  EXPECT_TRUE(Stroke.Visible);
  // Hiding the stroke, by psClear or an invisible pen, clears Visible rather than changing the Qt
  // style.
  Pen.SetStyle(psClear);
  ApplyPenTo(Pen, Stroke);
  EXPECT_FALSE(Stroke.Visible);
  Pen.SetStyle(psSolid);
  Pen.SetVisible(false);
  ApplyPenTo(Pen, Stroke);
  EXPECT_FALSE(Stroke.Visible);
}

using DeviceCanvasTest = QtCanvasTest;

TEST_F(DeviceCanvasTest, PenWidthZeroStillDrawsAFaintLine) {
  Canvas.Pen().SetWidth(0);
  // A y of 20.5 centres the line on pixel row 20, which is the row read below.
  Canvas.Line(10, 20.5f, 100, 20.5f);
  const QColor C = Pixel(50, 20);
  EXPECT_NE(C, QColor(Qt::white));
  EXPECT_GT(C.red(), 200);  // a tenth of a pixel: faint, not black
}

TEST_F(DeviceCanvasTest, FixedAnswers) {
  // Neither setter has an effect: the back colour stays opaque white and the mode stays cbmNone.
  Canvas.SetBackColor(clRed);
  Canvas.SetBackMode(cbmOpaque);
  EXPECT_EQ(Canvas.BackColor(), 0xFFFFFFFFu);
  EXPECT_EQ(Canvas.BackMode(), cbmNone);
  EXPECT_EQ(Canvas.Description(), QStringLiteral("GDI"));
  EXPECT_FALSE(Canvas.Supports3DText());
  EXPECT_FALSE(Canvas.SupportsFullRotation());
  EXPECT_FALSE(Canvas.SupportsXORMode());
  EXPECT_FALSE(Canvas.IsNoBMPGrid());
  EXPECT_TRUE(Canvas.SupportsAlpha());
  EXPECT_EQ(Canvas.TextAlign(), TA_LEFT);
  EXPECT_FALSE(Canvas.UseBuffer());
  EXPECT_TRUE(Canvas.Dirty());
}

TEST_F(DeviceCanvasTest, MonochromeChangeDirtiesTheBufferAndRepaintsTheView) {
  // Counts repaints of the control that parents the view options.
  struct TCountingControl : TKivControl {
    void Repaint() override { ++Repaints; }
    int Repaints = 0;
  } Parent;
  TView3DOptions Options(&Parent);
  Canvas.SetUseBuffer(true);
  const TRectF User{0, 0, 20, 20};
  Canvas.InitWindow(Painter.get(), &Options, clWhite, false, User);
  // A buffered pass that is shown leaves the canvas clean, which is the precondition for seeing
  // SetMonochrome dirty it.
  Canvas.ShowImage(Painter.get(), Painter.get(), User);
  ASSERT_FALSE(Canvas.Dirty());
  Canvas.SetMonochrome(true);
  // Setting the same value again repaints nothing more, so the count stays at 1.
  Canvas.SetMonochrome(true);
  EXPECT_TRUE(Canvas.Dirty());
  EXPECT_EQ(Parent.Repaints, 1);
}

}  // namespace
}  // namespace kiv::test
