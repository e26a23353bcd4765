/*
 * Checks that changes to a canvas's pen, brush and font reach the device through ApplyPen,
 * ApplyBrush and ApplyFont, and that the Assign… helpers copy an attribute onto the canvas with
 * override colours, monochrome and zoom applied. Each helper, however many values it changes, must
 * cause exactly one Apply call, counted through the names TRecordingCanvas records. InitWindow
 * supplies the view options whose zoom and font zoom scale font sizes. ResetState must bring every
 * drawing attribute back to its default.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "RecordingCanvas.h"
#include "kiv/canvas/attributes/KivBrush.h"
#include "kiv/canvas/attributes/KivFont.h"
#include "kiv/canvas/contract/View3DOptions.h"
#include "platform/SystemFont.h"

namespace kiv {
namespace {

// Counts recorded calls with exactly this name, whatever their arguments.
int CountOf(const test::TRecordingCanvas& C, const std::string& Name) {
  return int(
      std::count_if(C.Calls.begin(), C.Calls.end(), [&](const auto& Call) { return Call.Name == Name; }));
}

TEST(CanvasAttributes, ChangesAreAppliedToTheDevice) {
  test::TRecordingCanvas C;
  C.Pen().SetWidth(3);
  C.Brush().SetColor(0xFF00FF00);
  C.Font().SetSize(20);
  // Log with a list of names returns only those calls, formatted as "Name(args)"; each setter on
  // the canvas's own attribute yields one apply.
  EXPECT_EQ(C.Log({"ApplyPen", "ApplyBrush", "ApplyFont"}),
            (std::vector<std::string>{"ApplyPen()", "ApplyBrush()", "ApplyFont()"}));
}

TEST(CanvasAttributes, ApplyFontPassesTheLetterSpacing) {
  test::TRecordingCanvas C;
  C.Font().SetInterCharSize(3);
  // A letter spacing of 3 must reach the device as SetCharacterExtra(3).
  EXPECT_EQ(C.Log({"SetCharacterExtra"}), (std::vector<std::string>{"SetCharacterExtra(3)"}));
}

// Kind is the style given to the source brush; Expected is the canvas brush colour after
// AssignBrush.
struct BrushCase {
  const char* Name;
  TBrushKind Kind;
  bool Monochrome;
  TAlphaColor Expected;
};

class AssignBrush : public ::testing::TestWithParam<BrushCase> {};

TEST_P(AssignBrush, CopiesWithTheGivenColourAppliedOnce) {
  test::TRecordingCanvas C;
  C.SetMonochrome(GetParam().Monochrome);
  TKivBrush B;
  B.SetColor(0xFF0000FF);
  B.SetStyle(GetParam().Kind);
  // The source brush is blue, the given colour red: per the table a solid brush takes red, a None
  // brush keeps its own blue, and in monochrome the colour is white.
  C.AssignBrush(B, 0xFFFF0000, 0xFF123456);
  EXPECT_EQ(C.Brush().Style(), GetParam().Kind);
  EXPECT_EQ(C.Brush().Color(), GetParam().Expected);
  EXPECT_EQ(C.BackColor(), 0xFF123456u);
  // Style, colour and back colour all change, yet only one ApplyBrush may be recorded.
  EXPECT_EQ(CountOf(C, "ApplyBrush"), 1);
}

INSTANTIATE_TEST_SUITE_P(Table, AssignBrush,
                         ::testing::Values(BrushCase{"Solid", TBrushKind::Solid, false, 0xFFFF0000},
                                           BrushCase{"None", TBrushKind::None, false, 0xFF0000FF},
                                           BrushCase{"Monochrome", TBrushKind::Solid, true, 0xFFFFFFFF}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST(AssignBrush, ShortFormsUseTheBrushColours) {
  test::TRecordingCanvas C;
  TKivBrush B;
  B.SetColor(0xFF0000FF);
  B.SetBackColor(0xFF00FF00);
  // With no colours given, both come from the brush itself: blue fore and green back.
  C.AssignBrush(B);
  EXPECT_EQ(C.Brush().Color(), 0xFF0000FFu);
  EXPECT_EQ(C.BackColor(), 0xFF00FF00u);
  // The two-argument form overrides only the back colour.
  C.AssignBrush(B, 0xFF111111);
  EXPECT_EQ(C.BackColor(), 0xFF111111u);
  // AssignBrushColor takes both the fore and back colour from its arguments.
  C.AssignBrushColor(B, 0xFF222222, 0xFF333333);
  EXPECT_EQ(C.Brush().Color(), 0xFF222222u);
  EXPECT_EQ(C.BackColor(), 0xFF333333u);
}

TEST(AssignPen, VisiblePenIsCopiedWithTheColour) {
  test::TRecordingCanvas C;
  TKivPen P;
  P.SetWidth(3);
  P.SetStyle(psDash);
  // Width and style come from the pen; the colour comes from the argument, with one ApplyPen.
  C.AssignVisiblePenColor(P, 0xFFFF0000);
  EXPECT_EQ(C.Pen().Width(), 3);
  EXPECT_EQ(C.Pen().Style(), psDash);
  EXPECT_EQ(C.Pen().Color(), 0xFFFF0000u);
  EXPECT_EQ(CountOf(C, "ApplyPen"), 1);
  C.SetMonochrome(true);
  C.AssignVisiblePen(P);
  // In monochrome the pen is drawn black.
  EXPECT_EQ(C.Pen().Color(), 0xFF000000u);
}

TEST(AssignPen, InvisiblePenClearsTheStrokeOnly) {
  test::TRecordingCanvas C;
  C.Pen().SetWidth(2);
  // Clearing the log here means the one ApplyPen counted below is the assignment's own.
  C.Calls.clear();
  TKivPen P;
  P.SetWidth(5);
  P.Hide();
  C.AssignVisiblePenColor(P, 0xFFFF0000);
  // A hidden pen only clears the stroke: the canvas keeps its width of 2 and its black colour
  // rather than taking 5 and red from P.
  EXPECT_EQ(C.Pen().Style(), psClear);
  EXPECT_EQ(C.Pen().Width(), 2);
  EXPECT_EQ(C.Pen().Color(), 0xFF000000u);
  EXPECT_EQ(CountOf(C, "ApplyPen"), 1);
}

// FontZoom is the view option as a percentage, Size the source font's size, Expected the canvas
// font's size after assignment.
struct FontCase {
  double FontZoom;
  bool Is3DZoom;  // through AssignFont3D with view zoom 200
  float Size;
  float Expected;
};

class AssignFont : public ::testing::TestWithParam<FontCase> {};

TEST_P(AssignFont, ScalesTheSize) {
  test::TRecordingCanvas C;
  TView3DOptions O;
  O.SetZoom(200);
  O.SetFontZoom(int(GetParam().FontZoom));
  C.InitWindow(nullptr, &O, 0, true, RectF(0, 0, 100, 100));
  TKivFont F;
  F.SetSize(GetParam().Size);
  F.SetColor(0xFF0000FF);
  // InitWindow may already apply the font, so the log is cleared to count only the assignment's
  // call.
  C.Calls.clear();
  if (GetParam().Is3DZoom)
    C.AssignFont3D(F);
  else
    C.AssignFont(F);
  EXPECT_FLOAT_EQ(C.Font().Size(), GetParam().Expected);
  EXPECT_EQ(C.Font().Color(), 0xFF0000FFu);
  EXPECT_EQ(CountOf(C, "ApplyFont"), 1);
}

// Size 10 at font zoom 150 gives 15; at font zoom 5 it would be 0.5 and is raised to 1; through
// AssignFont3D view zoom 200 doubles it again, so 100 gives 20 and 150 gives 30.
INSTANTIATE_TEST_SUITE_P(Table, AssignFont,
                         ::testing::Values(FontCase{100, false, 10, 10}, FontCase{150, false, 10, 15},
                                           FontCase{5, false, 10, 1},  // at least 1
                                           FontCase{100, true, 10, 20}, FontCase{150, true, 10, 30}));

TEST(AssignFont, MonochromeTextIsBlack) {
  test::TRecordingCanvas C;
  C.SetMonochrome(true);
  TKivFont F;
  F.SetColor(0xFFFF0000);
  C.AssignFont(F);
  // In monochrome the red text is assigned black.
  EXPECT_EQ(C.Font().Color(), 0xFF000000u);
}

TEST(AssignFont3D, WithoutZoomTextFollowsOnlyFontZoom) {
  test::TRecordingCanvas C;
  TView3DOptions O;
  O.SetZoom(200);
  O.SetZoomText(ztNo);
  C.InitWindow(nullptr, &O, 0, true, RectF(0, 0, 100, 100));
  TKivFont F;
  F.SetSize(10);
  C.AssignFont3D(F);
  // ZoomText ztNo stops view zoom 200 from scaling; with font zoom left alone the size stays 10.
  EXPECT_EQ(C.Font().Size(), 10);
}

TEST(ResetState, RestoresTheDefaultDrawingState) {
  test::TRecordingCanvas C;
  C.Pen().SetColor(0xFFFF0000);
  C.Pen().SetWidth(4);
  C.Pen().SetStyle(psDot);
  C.Brush().SetStyle(TBrushKind::None);
  C.Brush().SetColor(0xFF00FF00);
  C.Brush().Gradient().SetVisible(true);
  C.Brush().Image().SetImage(QImage(2, 2, QImage::Format_ARGB32));
  C.Font().SetColor(0xFF0000FF);
  C.Font().SetStyle(TFontStyles{fsBold});
  C.Font().SetSize(30);
  C.SetBackColor(0xFF000000);
  C.SetBackMode(cbmOpaque);
  C.SetTextAlign(TA_CENTER);

  // Every value set above differs from the default it is checked against below.
  C.ResetState();

  EXPECT_EQ(C.Pen().Color(), 0xFF000000u);
  EXPECT_EQ(C.Pen().Width(), 1);
  EXPECT_EQ(C.Pen().Style(), psSolid);
  EXPECT_EQ(C.Brush().Style(), TBrushKind::Solid);
  EXPECT_EQ(C.Brush().Color(), 0xFFFFFFFFu);
  EXPECT_FALSE(C.Brush().Gradient().Visible());
  EXPECT_TRUE(C.Brush().Image().IsEmpty());
  EXPECT_EQ(C.Font().Color(), 0xFF000000u);
  EXPECT_TRUE(C.Font().Style() == TFontStyles{});
  // Family and size are compared with the platform's defaults, not with fixed values.
  EXPECT_EQ(C.Font().Family(), DefaultFontFamily());
  EXPECT_EQ(C.Font().Size(), DefaultFontSize());
  EXPECT_EQ(C.BackColor(), 0xFFFFFFFFu);
  EXPECT_EQ(C.BackMode(), cbmTransparent);
  EXPECT_EQ(C.TextAlign(), TA_LEFT);
}

}  // namespace
}  // namespace kiv
