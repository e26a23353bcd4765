// The drawing pass: the order of background, frame, bevels and content, what
// each step draws in pixels, and the platform paint that runs it.
#include <gtest/gtest.h>

#include <QPainter>

#include "PanelFixture.h"
#include "RecordingCanvas.h"
#include "canvas/qt/KivCanvas3D.h"
#include "kiv/canvas/attributes/KivGradient.h"
#include "kiv/canvas/attributes/KivPen.h"
#include "kiv/canvas/attributes/KivShadow.h"

namespace kiv::test {
namespace {

class DrawingCycleTest : public PanelFixture {
 protected:
  // Installs a recording canvas and runs one pass onto an image.
  TRecordingCanvas& Record() {
    auto Canvas = std::make_unique<TRecordingCanvas>();
    TRecordingCanvas& Result = *Canvas;
    Panel->SetInternalCanvas(std::move(Canvas));
    Panel->OnContent = [&Result] { Result.Calls.push_back(TRecordedCall{"Content", {}, {}, {}, 0, 0}); };
    QImage Image(200, 100, QImage::Format_ARGB32_Premultiplied);
    QPainter Painter(&Image);
    Panel->Draw(&Painter, TRectF{0, 0, 200, 100});
    return Result;
  }
};

TEST_F(DrawingCycleTest, BackgroundFrameBevelsThenContent) {
  TRecordingCanvas& C = Record();
  EXPECT_EQ(
      C.Log({"EraseBackground", "Rectangle", "Content"}),
      (std::vector<std::string>{"EraseBackground(0,0,200,100)", "Rectangle(0,0,200,100)", "Content()"}));
  // The raised bevel: light top and left, then dark bottom and right, before the content.
  std::vector<TAlphaColor> LineColors;
  for (const TRecordedCall& Call : C.Calls) {
    if (Call.Name == "Content") break;
    if (Call.Name == "LineTo") LineColors.push_back(Call.PenColor);
  }
  EXPECT_EQ(LineColors, (std::vector<TAlphaColor>{0xFFFFFFFF, 0xFFFFFFFF, 0xFFA0A0A0, 0xFFA0A0A0}));
}

TEST_F(DrawingCycleTest, NoColourAndNoBorderDrawsNoBackground) {
  Panel->SetColor(0);
  Panel->SetBevelOuter(bvNone);
  TRecordingCanvas& C = Record();
  EXPECT_EQ(C.Log({"EraseBackground", "Rectangle", "LineTo", "Content"}),
            (std::vector<std::string>{"Content()"}));
}

TEST_F(DrawingCycleTest, ShadowEndsInsideThePanel) {
  Panel->Shadow().SetSize(5);
  Panel->Shadow().SetTransparency(0);
  Panel->Shadow().SetColor(0xFF000000);
  TRecordingCanvas& C = Record();
  // Drawn at (0, 0, 194, 94) moved by 5: it ends one pixel inside.
  const auto Log = C.Log({"FillRect", "Rectangle", "RoundRect", "Polygon", "EraseBackground"});
  ASSERT_GE(Log.size(), 2u);
  EXPECT_EQ(Log[0], "EraseBackground(0,0,200,100)");
  EXPECT_NE(std::find_if(Log.begin(), Log.end(),
                         [](const std::string& S) { return S.find("5,5,199,99") != std::string::npos; }),
            Log.end());
}

TEST_F(DrawingCycleTest, BevelFramesFromTheOutsideIn) {
  Panel->SetBevelOuter(bvRaised);
  Panel->SetBevelInner(bvLowered);
  Panel->SetBevelWidth(2);
  TRecordingCanvas& C = Record();
  // One frame per pixel of width, each starting at its bottom-left corner,
  // with the colour of its top and left sides.
  std::vector<std::string> Starts;
  std::vector<TAlphaColor> TopLeftColors;
  for (std::size_t I = 0; I + 1 < C.Calls.size(); ++I)
    if (C.Calls[I].Name == "MoveTo" && C.Calls[I + 1].Name == "LineTo") {
      Starts.push_back(C.Calls[I].ToString());
      TopLeftColors.push_back(C.Calls[I + 1].PenColor);
    }
  EXPECT_EQ(Starts,
            (std::vector<std::string>{"MoveTo(0,99)", "MoveTo(1,98)", "MoveTo(2,97)", "MoveTo(3,96)"}));
  EXPECT_EQ(TopLeftColors, (std::vector<TAlphaColor>{0xFFFFFFFF, 0xFFFFFFFF, 0xFFA0A0A0, 0xFFA0A0A0}));
}

TEST_F(DrawingCycleTest, BorderPenMovesTheBevelsInside) {
  Panel->Border().SetVisible(true);
  Panel->Border().SetWidth(3);
  TRecordingCanvas& C = Record();
  const auto Moves = C.Log({"MoveTo"});
  ASSERT_FALSE(Moves.empty());
  EXPECT_EQ(Moves.front(), "MoveTo(3,96)");
}

TEST_F(DrawingCycleTest, PixelsOfColourAndBevel) {
  Panel->SetColor(0xFF204060);
  const QImage Image = Panel->KivCreateBitmap();
  EXPECT_EQ(Pixel(Image, 100, 50), 0xFF204060u);
  // Light at the top edge, dark at the bottom edge.
  EXPECT_GT(Image.pixelColor(100, 0).lightness(), Image.pixelColor(100, 50).lightness());
  EXPECT_GT(Image.pixelColor(100, 99).lightness(), Image.pixelColor(100, 50).lightness());
  EXPECT_LT(Image.pixelColor(100, 99).lightness(), Image.pixelColor(100, 0).lightness());
}

// Each ring of a bevel covers exactly one row or column of pixels in its
// colour: light on the top and left, dark on the bottom and right, the
// background untouched just inside.
TEST_F(DrawingCycleTest, BevelRingsAreWholePixelsOfTheirColour) {
  Panel->SetColor(0xFF204060);
  Panel->SetBevelOuter(bvRaised);
  Panel->SetBevelWidth(2);
  const QImage Image = Panel->KivCreateBitmap();
  struct TProbe {
    int X, Y;
    TAlphaColor Expected;
  };
  const TAlphaColor Light = 0xFFFFFFFF, Dark = 0xFFA0A0A0, Back = 0xFF204060;
  const TProbe Probes[] = {{100, 0, Light}, {100, 1, Light}, {100, 2, Back},  {0, 50, Light},
                           {1, 50, Light},  {2, 50, Back},   {100, 99, Dark}, {100, 98, Dark},
                           {100, 97, Back}, {199, 50, Dark}, {198, 50, Dark}, {197, 50, Back},
                           {0, 0, Light},   {199, 0, Dark},  {0, 99, Dark}};
  for (const TProbe& P : Probes) EXPECT_EQ(Pixel(Image, P.X, P.Y), P.Expected) << P.X << "," << P.Y;
}

TEST_F(DrawingCycleTest, GradientBackgroundAndBackColor) {
  Panel->SetBevelOuter(bvNone);
  TKivGradient& G = Panel->Gradient();
  G.SetStartColor(0xFFFF0000);
  G.SetEndColor(0xFF0000FF);
  G.SetVisible(true);
  EXPECT_EQ(Panel->GetBackColor(), G.StartColor());
  const QImage Image = Panel->KivCreateBitmap();
  const QColor Top = Image.pixelColor(100, 2), Bottom = Image.pixelColor(100, 97);
  EXPECT_GT(Top.red() + Bottom.blue(), Top.blue() + Bottom.red());
  Panel->SetGradient(nullptr);
  EXPECT_EQ(Panel->GetBackColor(), Panel->Color());
}

TEST_F(DrawingCycleTest, APaintEventRunsThePassOnTheWidget) {
  Panel->SetColor(0xFF336699);
  QWidget* W = Show();
  const int Before = Panel->ContentDraws;
  const QImage Image = W->grab().toImage();
  EXPECT_GT(Panel->ContentDraws, Before);
  EXPECT_EQ(Pixel(Image, 100, 50), 0xFF336699u);
  EXPECT_EQ(Panel->DeviceCanvas(), nullptr);
}

TEST_F(DrawingCycleTest, ADrawOutsideAPaintDoesNothing) {
  Panel->Draw();
  EXPECT_EQ(Panel->ContentDraws, 0);
}

TEST_F(DrawingCycleTest, PanelInsideAnotherPanelPaints) {
  TTestPanel Child;
  Child.SetParentControl(Panel.get());
  Child.SetBounds(10, 10, 50, 40);
  Child.SetColor(0xFF00FF00);
  QWidget* W = Show();
  const QImage Image = W->grab().toImage();
  EXPECT_GT(Child.ContentDraws, 0);
  EXPECT_EQ(Pixel(Image, 30, 30), 0xFF00FF00u);
}

TEST_F(DrawingCycleTest, ResizeWithAutomaticTextZoomScalesFonts) {
  Panel->View3DOptions().SetZoomText(ztAuto);
  Show();
  Panel->KivCreateBitmap();
  Panel->SetBounds(0, 0, 300, 100);
  EXPECT_EQ(Panel->View3DOptions().FontZoom(), 150);
}

}  // namespace
}  // namespace kiv::test
