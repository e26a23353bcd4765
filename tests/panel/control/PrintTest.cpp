// Printing through QPrinter to a PDF file; page layout of the panel.
#include <gtest/gtest.h>

#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>

#include "PanelFixture.h"

namespace kiv::test {
namespace {

// Every test sends the printer's output to a PDF file inside a temporary directory, which is
// removed when the fixture ends.
class PrintTest : public PanelFixture {
 protected:
  void SetUp() override {
    PanelFixture::SetUp();
    // If the temporary directory cannot be created, the test stops here.
    ASSERT_TRUE(Dir.isValid());
    KivPrinter().setOutputFormat(QPrinter::PdfFormat);
    KivPrinter().setOutputFileName(Dir.filePath("panel.pdf"));
  }

  QTemporaryDir Dir;
};

// Print writes a file that starts with "%PDF". Printing() is true during the content pass and
// false afterwards. OnBeforePrint receives ChartPrintRect converted to floats.
TEST_F(PrintTest, PrintWritesAPdf) {
  TRectF Before;
  Panel->OnBeforePrint = [&](TCustomKivPanel*, QPainter&, TRectF& R) { Before = R; };
  bool PrintingInPass = false;
  Panel->OnContent = [&] { PrintingInPass = Panel->Printing(); };
  Panel->Print();
  QFile File(Dir.filePath("panel.pdf"));
  ASSERT_TRUE(File.open(QIODevice::ReadOnly));
  EXPECT_TRUE(File.readAll().startsWith("%PDF"));
  EXPECT_TRUE(PrintingInPass);
  EXPECT_FALSE(Panel->Printing());
  const TRect Expected = Panel->ChartPrintRect();
  EXPECT_EQ(Before, (TRectF{float(Expected.Left), float(Expected.Top), float(Expected.Right),
                            float(Expected.Bottom)}));
}

// With proportional printing on (the default), the print rectangle keeps a width-to-height ratio
// of about 2. It is centred: the left gap equals the right gap, and the top gap equals the bottom
// gap, each within 1 pixel.
TEST_F(PrintTest, ProportionalRectangleKeepsTheAspectCentred) {
  const TRect R = Panel->ChartPrintRect();
  EXPECT_NEAR(double(R.Width()) / R.Height(), 2.0, 0.02);
  const QRect Page = KivPrinter().pageRect(QPrinter::DevicePixel).toRect();
  EXPECT_NEAR(R.Left, Page.width() - R.Right, 1);
  EXPECT_NEAR(R.Top, Page.height() - R.Bottom, 1);
  const TRect Margins = Panel->CalcProportionalMargins();
  EXPECT_EQ(Margins.Left, Margins.Right);
  // Keeping the ratio on a page pushes the top margin above the 15 set by default.
  EXPECT_GT(Margins.Top, 15);
}

// Margins are percentages of the page: a left margin of 10 puts the left edge at 10 % of the page
// width, and a bottom margin of 20 puts the bottom at 80 % of the page height.
TEST_F(PrintTest, MarginsInPercentWithoutProportion) {
  Panel->SetPrintProportional(false);
  Panel->SetPrintMargins(TRect{10, 20, 10, 20});
  const TRect R = Panel->ChartPrintRect();
  const QRect Page = KivPrinter().pageRect(QPrinter::DevicePixel).toRect();
  EXPECT_NEAR(R.Left, Page.width() * 0.1, 1);
  EXPECT_NEAR(R.Bottom, Page.height() * 0.8, 1);
}

// PrintLandscape prints and then leaves the printer in the orientation it had before.
TEST_F(PrintTest, LandscapeRestoresTheOrientation) {
  const auto Before = KivPrinter().pageLayout().orientation();
  Panel->PrintLandscape();
  EXPECT_EQ(KivPrinter().pageLayout().orientation(), Before);
  EXPECT_GT(QFile(Dir.filePath("panel.pdf")).size(), 0);
}

// While printing, CanClip follows ClipWhenPrinting.
TEST_F(PrintTest, ClippingAndBackgroundSwitchesWhilePrinting) {
  EXPECT_TRUE(Panel->PrintOptions().PrintBackground());
  EXPECT_TRUE(Panel->PrintOptions().ClipWhenPrinting());
  EXPECT_TRUE(Panel->PrintOptions().ClipWhenMetafiling());
  Panel->SetPrinting(true);
  EXPECT_TRUE(Panel->CanClip());
  Panel->PrintOptions().SetClipWhenPrinting(false);
  EXPECT_FALSE(Panel->CanClip());
  // The switches are the panel's own.
  TTestPanel Other;
  Other.SetPrinting(true);
  EXPECT_TRUE(Other.CanClip());
}

// With PrintBackground off, the centre pixel stays 0 instead of taking the panel colour.
TEST_F(PrintTest, APrintedPanelWithoutBackgroundLeavesItsColourOut) {
  Panel->SetColor(0xFF3366CC);
  Panel->SetPrinting(true);
  for (const bool Background : {true, false}) {
    Panel->PrintOptions().SetPrintBackground(Background);
    const QImage Printed = Panel->KivCreateBitmap(0xFFFFFFFF, TRectF{0, 0, 200, 100});
    EXPECT_EQ(Printed.pixel(100, 50), Background ? 0xFF3366CCu : 0u) << Background;
  }
}

}  // namespace
}  // namespace kiv::test
