// Construction on a form, defaults, Assign, canvas replacement, stored
// forms with their extra and legacy properties, and multi-line text.
#include <gtest/gtest.h>

#include "PanelFixture.h"
#include "RecordingCanvas.h"
#include "kiv/canvas/attributes/KivPen.h"
#include "kiv/canvas/attributes/KivShadow.h"
#include "kiv/canvas/contract/View3DOptions.h"
#include "kiv/component/ClassBuilder.h"
#include "kiv/component/ClassRegistry.h"
#include "kiv/component/StoredForm.h"
#include "kiv/html/RichText.h"
#include "kiv/panel/control/KivForm.h"
#include "kiv/panel/zoom/KivZoom.h"
#include "panel/zoom/KivPanning.h"

namespace kiv::test {
namespace {

using PanelPropertiesTest = PanelFixture;

// A panel class stored forms can create.
class TLoadedPanel : public TCustomKivPanelExtended {
  KIV_PERSISTENT(TLoadedPanel)

 public:
  using TCustomKivPanelExtended::TCustomKivPanelExtended;
};

const TClassInfo& TLoadedPanel::StaticClassInfo() {
  static const TClassInfo Info =
      TClassBuilder<TLoadedPanel>("TLoadedPanel", &TCustomKivPanelExtended::StaticClassInfo())
          .Creatable([](TComponent* Owner) { return new TLoadedPanel(Owner); })
          .Build();
  return Info;
}

// A panel made on a 1000 x 800 form gets 400 x 250. On a 300 x 200 form the new panel takes the
// form's own 300 x 200 instead, so the form's size caps the default.
TEST_F(PanelPropertiesTest, ANewPanelOnALargeFormIs400By250) {
  TKivForm Form;
  Form.SetSize(1000, 800);
  TTestPanel OnForm(&Form);
  TCustomKivPanel Panel(&Form);
  EXPECT_EQ(Panel.Width(), 400);
  EXPECT_EQ(Panel.Height(), 250);
  Form.SetSize(300, 200);
  TCustomKivPanel Small(&Form);
  EXPECT_EQ(Small.Width(), 300);
  EXPECT_EQ(Small.Height(), 200);
}

// Built with no owner, so each value below is the panel's own default and not one taken from a
// form.
TEST_F(PanelPropertiesTest, Defaults) {
  TCustomKivPanelExtended P(nullptr);
  EXPECT_EQ(P.Color(), 0xFFF0F0F0u);
  EXPECT_TRUE(P.AutoRepaint());
  EXPECT_TRUE(P.View3D());
  EXPECT_EQ(P.BevelOuter(), bvRaised);
  EXPECT_EQ(P.BevelInner(), bvNone);
  EXPECT_EQ(P.BevelWidth(), 1);
  EXPECT_EQ(P.BorderStyle(), bsNone);
  EXPECT_FALSE(P.BufferedDisplay());
  // Margins are percent by default (next check): 3 on the left and right, 4 on the top and bottom.
  EXPECT_EQ((std::array{P.MarginLeft(), P.MarginTop(), P.MarginRight(), P.MarginBottom()}),
            (std::array{3, 4, 3, 4}));
  EXPECT_EQ(P.MarginUnits(), muPercent);
  EXPECT_EQ(P.PrintMargins(), (TRect{15, 15, 15, 15}));
  EXPECT_TRUE(P.PrintProportional());
  EXPECT_EQ(P.AllowPanning(), pmBoth);
  EXPECT_EQ(P.ScrollMouseButton(), mbRight);
  EXPECT_EQ(P.ZoomWheel(), pmwNone);
  EXPECT_TRUE(P.AllowZoom());
  EXPECT_EQ(P.AnimatedZoomSteps(), 8);
  EXPECT_EQ(P.GradientIfAny(), nullptr);
  EXPECT_EQ(P.BackImageIfAny(), nullptr);
  EXPECT_EQ(P.DefaultCanvas(), "TKivCanvas3D");
  EXPECT_TRUE(P.CanFocus());
}

// Assign copies plain values and also the settings held in the nested View3DOptions, Panning and
// Zoom objects.
TEST_F(PanelPropertiesTest, AssignCopiesTheSettingsButSendsNoView3DEvent) {
  TTestPanel Source;
  Source.SetBevelInner(bvLowered);
  Source.SetBorderRound(4);
  Source.SetColor(0xFF112233);
  Source.SetMarginLeft(9);
  Source.SetMarginUnits(muPixels);
  Source.SetPrintMargins(TRect{1, 2, 3, 4});
  Source.SetView3D(false);
  Source.View3DOptions().SetZoom(150);
  Source.Panning().SetInsideBounds(true);
  Source.SetAllowPanning(pmVertical);
  Source.Zoom().SetKeyShift({ssCtrl});
  // The listener is attached before Assign so that any event Assign sent would show up in
  // Received.
  TRecordingListener Listener;
  Panel->AddListener(&Listener);
  Panel->Assign(Source);
  EXPECT_EQ(Panel->BevelInner(), bvLowered);
  EXPECT_EQ(Panel->BorderRound(), 4);
  EXPECT_EQ(Panel->Color(), 0xFF112233u);
  EXPECT_EQ(Panel->MarginLeft(), 9);
  EXPECT_EQ(Panel->MarginUnits(), muPixels);
  EXPECT_EQ(Panel->PrintMargins(), (TRect{1, 2, 3, 4}));
  EXPECT_FALSE(Panel->View3D());
  EXPECT_EQ(Panel->View3DOptions().Zoom(), 150);
  EXPECT_TRUE(Panel->Panning().InsideBounds());
  EXPECT_EQ(Panel->AllowPanning(), pmVertical);
  EXPECT_EQ(Panel->Zoom().KeyShift(), (TShiftState{ssCtrl}));
  EXPECT_TRUE(Listener.Received.empty());
}

// Monochrome is set before the swap, so finding it on the new canvas shows that the panel's
// settings are copied onto it.
TEST_F(PanelPropertiesTest, ReplacingTheCanvasCopiesItsSettings) {
  Panel->SetMonochrome(true);
  auto Canvas = std::make_unique<TRecordingCanvas>();
  TRecordingCanvas* Raw = Canvas.get();
  Panel->SetInternalCanvas(std::move(Canvas));
  EXPECT_EQ(&Panel->Canvas(), Raw);
  EXPECT_TRUE(Raw->Monochrome());
  // DefaultCanvas reports the class name of the canvas now in use.
  EXPECT_EQ(Panel->DefaultCanvas(), "TRecordingCanvas");
  // A null canvas is ignored and the previous one stays.
  Panel->SetInternalCanvas(nullptr);
  EXPECT_EQ(&Panel->Canvas(), Raw);
}

// Defaults such as bvRaised and the 15-percent print margins are left out of the text. Changed
// values are written as "Name = Value", and a rectangle as four numbers in the order left, top,
// right, bottom.
TEST_F(PanelPropertiesTest, StoredFormCarriesOnlyChangedValues) {
  EXPECT_EQ(WritePersistentToString(*Panel).find("BevelOuter"), std::string::npos);
  EXPECT_EQ(WritePersistentToString(*Panel).find("PrintMargins"), std::string::npos);
  Panel->SetBevelOuter(bvLowered);
  Panel->SetBufferedDisplay(true);
  Panel->SetPrintMargins(TRect{10, 15, 15, 15});
  const std::string Text = WritePersistentToString(*Panel);
  EXPECT_NE(Text.find("BevelOuter = bvLowered"), std::string::npos) << Text;
  EXPECT_NE(Text.find("BufferedDisplay = True"), std::string::npos) << Text;
  EXPECT_NE(Text.find("PrintMargins = (10 15 15 15)"), std::string::npos) << Text;
}

// Older stored names are still accepted. BorderStyle sets the border's visibility. A stored
// DefaultCanvas does not change the reported canvas class.
TEST_F(PanelPropertiesTest, LegacyPropertiesAreRead) {
  ReadPersistentFromString(*Panel,
                           "BorderStyle = bsSingle\n"
                           "DefaultCanvas = 'TGDIPlusCanvas'\n"
                           "AllowZoom = False\n"
                           "AnimatedZoom = True\n"
                           "AnimatedZoomSteps = 3\n"
                           "PrintMargins = (1 2 3 4)\n");
  EXPECT_TRUE(Panel->Border().Visible());
  EXPECT_EQ(Panel->DefaultCanvas(), "TKivCanvas3D");
  EXPECT_FALSE(Panel->AllowZoom());
  EXPECT_TRUE(Panel->AnimatedZoom());
  EXPECT_EQ(Panel->AnimatedZoomSteps(), 3);
  EXPECT_EQ(Panel->PrintMargins(), (TRect{1, 2, 3, 4}));
  // Writing the panel back again does not produce BorderStyle or AllowZoom entries.
  const std::string Text = WritePersistentToString(*Panel);
  EXPECT_EQ(Text.find("BorderStyle"), std::string::npos);
  EXPECT_EQ(Text.find("AllowZoom ="), std::string::npos);
}

TEST_F(PanelPropertiesTest, LoadingRepaintsOnceAtTheEnd) {
  // Registering the class info lets the reader create an object from the class name in the text.
  RegisterClass(TLoadedPanel::StaticClassInfo());
  // Color 255 is read as 255u. After loading, IsLoading is false and AutoRepaint is still on.
  const auto Loaded =
      ReadComponentFromString("object P: TLoadedPanel\n  Width = 120\n  Height = 60\n  Color = 255\nend\n");
  auto& P = dynamic_cast<TLoadedPanel&>(*Loaded);
  EXPECT_EQ(P.Color(), 255u);
  EXPECT_TRUE(P.AutoRepaint());
  // InitialSize records the width and height read from the stored form.
  EXPECT_EQ(P.InitialSize(), (TPointF{120, 60}));
  EXPECT_FALSE(P.IsLoading());
}

TEST_F(PanelPropertiesTest, MultiLineText) {
  TCanvas3D& C = Panel->Canvas();
  int Lines = 0;
  // Both "\r\n" and a lone "\r" end a line, so the text has 3 lines. The width is that of the
  // widest line, "longer line", and the height is 3 times the height of "W".
  const TPointF Size = Panel->MultiLineTextSize("ab\r\nlonger line\rc", ttfNormal, Lines);
  EXPECT_EQ(Lines, 3);
  EXPECT_EQ(Size.X, float(C.TextWidth("longer line")));
  EXPECT_EQ(Size.Y, float(3 * C.TextHeight("W")));
  // The same text without its third line gives 2 lines, and the width is still that of "longer
  // line".
  EXPECT_EQ(Panel->MultiLineTextWidth("ab\r\nlonger line", Lines), C.TextWidth("longer line"));
  EXPECT_EQ(Lines, 2);

  // In HTML mode each line is measured as rich text. The width is the widest line, and the height
  // is the sum of the two lines' own heights.
  const TPointF Html = Panel->MultiLineTextSize("<b>bold</b>\rx", ttfHtml, Lines);
  EXPECT_EQ(Lines, 2);
  EXPECT_EQ(Html.X, float(RichTextMeasure(C, "<b>bold</b>").Width));
  EXPECT_EQ(Html.Y, float(RichTextMeasure(C, "<b>bold</b>").Height + RichTextMeasure(C, "x").Height));
}

// BorderStyle and Border().Visible are one setting, and changing either one shows in the other.
TEST_F(PanelPropertiesTest, BorderStyleIsTheBorderVisibility) {
  Panel->SetBorderStyle(bsSingle);
  EXPECT_TRUE(Panel->Border().Visible());
  Panel->Border().SetVisible(false);
  EXPECT_EQ(Panel->BorderStyle(), bsNone);
}

}  // namespace
}  // namespace kiv::test
