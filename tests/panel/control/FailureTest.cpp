// A drawing pass that throws: the exception reaches the caller of Draw, a
// paint event reports it through the application's handler, and the panel
// keeps working with every switch of the pass restored.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPainter>

#include "PanelFixture.h"
#include "canvas/qt/KivCanvas3D.h"
#include "kiv/platform/KivExceptions.h"

namespace kiv::test {
namespace {

class FailureTest : public PanelFixture {
 protected:
  void SetUp() override {
    PanelFixture::SetUp();
    SetApplicationExceptionHandler([this](const std::exception& E) { Reports.push_back(E.what()); });
    Panel->SetColor(0xFF336699);
    // The content switches what a body typically switches, then fails.
    Panel->OnContent = [this] {
      if (!Fail) return;
      Panel->SetAutoRepaint(false);
      Panel->Canvas().ClipRectangle(TRectF{0, 0, 10, 10});
      Panel->Canvas().SetTransparency(50);
      throw EKivError("content failed");
    };
  }
  void TearDown() override { SetApplicationExceptionHandler({}); }

  bool Fail = true;
  std::vector<std::string> Reports;
};

TEST_F(FailureTest, ReachesTheCallerOfDraw) {
  QImage Image(200, 100, QImage::Format_ARGB32_Premultiplied);
  QPainter Painter(&Image);
  EXPECT_THROW(Panel->Draw(&Painter, TRectF{0, 0, 200, 100}), EKivError);
  // The painter drawn on directly is as it was.
  EXPECT_FALSE(Painter.hasClipping());
  EXPECT_TRUE(Painter.worldTransform().isIdentity());
  EXPECT_TRUE(Panel->AutoRepaint());
  EXPECT_EQ(Panel->Canvas().Transparency(), 0);
  EXPECT_EQ(Panel->Canvas().ReferenceCanvas(), nullptr);
}

TEST_F(FailureTest, BitmapRenderingFailsCleanly) {
  Panel->SetBufferedDisplay(true);
  EXPECT_THROW(Panel->KivCreateBitmap(), EKivError);
  EXPECT_TRUE(Panel->BufferedDisplay());
  EXPECT_TRUE(Panel->AutoRepaint());
  Fail = false;
  const QImage Image = Panel->KivCreateBitmap();
  EXPECT_EQ(Pixel(Image, 100, 50), 0xFF336699u);
  EXPECT_EQ(Pixel(Image, 50, 50), 0xFF336699u);
}

TEST_F(FailureTest, APaintEventReportsAndTheNextPaintDraws) {
  Panel->SetBufferedDisplay(true);
  QWidget* W = Show();
  W->grab();
  QCoreApplication::processEvents();
  ASSERT_FALSE(Reports.empty());
  EXPECT_EQ(Reports.front(), "content failed");
  // The half-drawn buffer is not taken for a finished drawing.
  EXPECT_TRUE(dynamic_cast<TKivCanvas3D&>(Panel->Canvas()).Dirty());
  EXPECT_TRUE(Panel->AutoRepaint());
  EXPECT_EQ(Panel->DeviceCanvas(), nullptr);

  Fail = false;
  const int Draws = Panel->ContentDraws;
  const QImage Image = W->grab().toImage();
  EXPECT_EQ(Panel->ContentDraws, Draws + 1);
  EXPECT_EQ(Pixel(Image, 100, 50), 0xFF336699u);
  EXPECT_EQ(Pixel(Image, 50, 50), 0xFF336699u);
}

}  // namespace
}  // namespace kiv::test
