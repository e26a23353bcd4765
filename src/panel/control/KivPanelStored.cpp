// TCustomPanelNoCaption and TCustomKivPanel: published properties, extra
// stored properties and loading.
#include "kiv/canvas/attributes/KivPen.h"
#include "kiv/canvas/attributes/KivShadow.h"
#include "kiv/canvas/contract/View3DOptions.h"
#include "kiv/component/ClassBuilder.h"
#include "kiv/panel/control/KivPanel.h"
#include "platform/KivLimits.h"

namespace kiv {

// Left and Top are limited to ±MaxControlSide and Width and Height to 0..MaxControlSide. Left and
// Top are applied through SetBounds, which keeps the other three values.
const TClassInfo& TCustomPanelNoCaption::StaticClassInfo() {
  using T = TCustomPanelNoCaption;
  static const TClassInfo Info =
      TClassBuilder<T>("TCustomPanelNoCaption", &TComponent::StaticClassInfo())
          .Float(
              "Left", &T::Left, [](T& P, float V) { P.SetBounds(V, P.Top(), P.Width(), P.Height()); }, {},
              -MaxControlSide, MaxControlSide)
          .Float(
              "Top", &T::Top, [](T& P, float V) { P.SetBounds(P.Left(), V, P.Width(), P.Height()); }, {},
              -MaxControlSide, MaxControlSide)
          .Float("Width", &T::Width, &T::SetWidth, {}, 0, MaxControlSide)
          .Float("Height", &T::Height, &T::SetHeight, {}, 0, MaxControlSide)
          .Build();
  return Info;
}

const TClassInfo& TCustomKivPanel::StaticClassInfo() {
  using T = TCustomKivPanel;
  // Built once, on first call, with TCustomPanelNoCaption's table as parent. Each predicate leaves
  // out its default: BevelInner bvNone, BevelOuter bvRaised, BevelWidth 1, BorderRound and
  // BorderWidth 0, BufferedDisplay off, Color 0xFFF0F0F0, MarginLeft and MarginRight 3, MarginTop
  // and MarginBottom 4, MarginUnits muPercent, Monochrome off, PrintProportional on,
  // PrintResolution 0 in -100..100, View3D on. Border, Emboss, Shadow and View3DOptions are
  // reached through references, so their readers never give null.
  static const TClassInfo Info =
      TClassBuilder<T>("TCustomKivPanel", &TCustomPanelNoCaption::StaticClassInfo())
          .Enum<TPanelBevel>("BevelInner", &T::BevelInner, &T::SetBevelInner,
                             [](const T& P) { return P.BevelInner() != bvNone; })
          .Enum<TPanelBevel>("BevelOuter", &T::BevelOuter, &T::SetBevelOuter,
                             [](const T& P) { return P.BevelOuter() != bvRaised; })
          .Integer(
              "BevelWidth", &T::BevelWidth, &T::SetBevelWidth, [](const T& P) { return P.BevelWidth() != 1; },
              0, MaxBevelWidth)
          .Object(
              "Border", [](const T& P) -> const TPersistent* { return &P.Border(); },
              [](T& P) -> TPersistent& { return P.Border(); })
          .Integer(
              "BorderRound", &T::BorderRound, &T::SetBorderRound,
              [](const T& P) { return P.BorderRound() != 0; }, 0, MaxPartSize)
          .Integer(
              "BorderWidth", &T::BorderWidth, &T::SetBorderWidth,
              [](const T& P) { return P.BorderWidth() != 0; }, 0, MaxBevelWidth)
          .Boolean("BufferedDisplay", &T::BufferedDisplay, &T::SetBufferedDisplay,
                   [](const T& P) { return P.BufferedDisplay(); })
          .Color("Color", &T::Color, &T::SetColor, [](const T& P) { return P.Color() != 0xFFF0F0F0; })
          .Object(
              "Emboss", [](const T& P) -> const TPersistent* { return &P.Emboss(); },
              [](T& P) -> TPersistent& { return P.Emboss(); })
          .Integer(
              "MarginBottom", &T::MarginBottom, &T::SetMarginBottom,
              [](const T& P) { return P.MarginBottom() != 4; }, 0, MaxPartSize)
          .Integer(
              "MarginLeft", &T::MarginLeft, &T::SetMarginLeft, [](const T& P) { return P.MarginLeft() != 3; },
              0, MaxPartSize)
          .Integer(
              "MarginRight", &T::MarginRight, &T::SetMarginRight,
              [](const T& P) { return P.MarginRight() != 3; }, 0, MaxPartSize)
          .Integer(
              "MarginTop", &T::MarginTop, &T::SetMarginTop, [](const T& P) { return P.MarginTop() != 4; }, 0,
              MaxPartSize)
          .Enum<TKivUnits>("MarginUnits", &T::MarginUnits, &T::SetMarginUnits,
                           [](const T& P) { return P.MarginUnits() != muPercent; })
          .Boolean("Monochrome", &T::Monochrome, &T::SetMonochrome, [](const T& P) { return P.Monochrome(); })
          .Boolean("PrintProportional", &T::PrintProportional, &T::SetPrintProportional,
                   [](const T& P) { return !P.PrintProportional(); })
          .Integer(
              "PrintResolution", &T::PrintResolution, &T::SetPrintResolution,
              [](const T& P) { return P.PrintResolution() != 0; }, -100, 100)
          .Object(
              "Shadow", [](const T& P) -> const TPersistent* { return &P.Shadow(); },
              [](T& P) -> TPersistent& { return P.Shadow(); })
          .Boolean("View3D", &T::View3D, &T::SetView3D, [](const T& P) { return !P.View3D(); })
          .Object(
              "View3DOptions", [](const T& P) -> const TPersistent* { return &P.View3DOptions(); },
              [](T& P) -> TPersistent& { return P.View3DOptions(); })
          .Build();
  return Info;
}

// BorderStyle and DefaultCanvas pass {} as their writer, so older forms that contain them still
// load, and they are not written back.
void TCustomKivPanel::DefineProperties(TFiler& Filer) {
  TCustomPanelNoCaption::DefineProperties(Filer);
  Filer.DefineProperty("BorderStyle", [this](const TStoredValue& Value) { ReadBorderStyle(Value); }, {});
  // Forms name the canvas class; every panel draws with its own canvas here.
  Filer.DefineProperty("DefaultCanvas", [](const TStoredValue& Value) { Value.AsString(); }, {});
}

// The identifier must name a TBorderStyle member. A negative index means an unknown name and
// raises an error listing the accepted names; otherwise the index is used directly as the enum
// value.
void TCustomKivPanel::ReadBorderStyle(const TStoredValue& Value) {
  const int Index = EnumIndexOf<TBorderStyle>(Value.AsIdent());
  if (Index < 0) throw EPropertyValueError("one of bsNone bsSingle");
  SetBorderStyle(TBorderStyle(Index));
}

// After a form is read, the cursor is kept for DoMouseLeave to restore. The size is remembered,
// and auto repaint is switched on; until then, RepaintShifted only invalidates.
void TCustomKivPanel::Loaded() {
  TCustomPanelNoCaption::Loaded();
  FOriginalCursor = Cursor();
  FInitialSize = TPointF{Width(), Height()};
  FAutoRepaint = true;
  // Still loading: Invalidate would do nothing.
  InternalCanvas->Invalidate();
  // The qualified call runs TKivControl's Repaint itself, not an override between the two classes.
  TKivControl::Repaint();
}

}  // namespace kiv
