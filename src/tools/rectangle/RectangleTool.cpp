// TRectangleTool: construction, copying, stored form and the picture under
// the box.
#include "kiv/tools/rectangle/RectangleTool.h"

#include "kiv/chart/host/CustomAxisPanel.h"
#include "kiv/component/ClassBuilder.h"
#include "kiv/component/ClassRegistry.h"
#include "kiv/platform/KivMath.h"
#include "panel/control/PanelScope.h"
#include "platform/KivLimits.h"

namespace kiv {

// Registers the annotation and rectangle tool classes. The function-local static runs the
// registration only once. The namespace-scope flag below calls this function, and so does every
// constructor, so registration does not depend on the order in which namespace-scope initializers
// run.
void RegisterToolClasses() {
  static const bool Registered = [] {
    RegisterClass(TAnnotationTool::StaticClassInfo());
    RegisterClass(TRectangleTool::StaticClassInfo());
    return true;
  }();
  (void)Registered;
}

namespace {

// A form can name the tool classes before any tool exists.
const bool ToolClassesRegistered = (RegisterToolClasses(), true);

}  // namespace

const TClassInfo& TRectangleTool::StaticClassInfo() {
  using T = TRectangleTool;
  // Each lambda decides whether a property is stored. A value is stored only when it differs from
  // the constructor's default: AllowDrag and AllowResize when false, AutoSize and
  // GrabEdgesFromOutside when true, and Cursor when it is not crHandPoint. Cursor values are kept
  // within MinCursorId to MaxCursorId.
  static const TClassInfo Info =
      TClassBuilder<T>("TRectangleTool", &TAnnotationTool::StaticClassInfo())
          .Boolean("AllowDrag", &T::AllowDrag, &T::SetAllowDrag, [](const T& R) { return !R.AllowDrag(); })
          .Boolean("AllowResize", &T::AllowResize, &T::SetAllowResize,
                   [](const T& R) { return !R.AllowResize(); })
          .Boolean("AutoSize", &T::AutoSize, &T::SetAutoSize, [](const T& R) { return R.AutoSize(); })
          .Boolean("GrabEdgesFromOutside", &T::GrabEdgesFromOutside, &T::SetGrabEdgesFromOutside,
                   [](const T& R) { return R.GrabEdgesFromOutside(); })
          .Integer(
              "Cursor", &T::Cursor, &T::SetCursor, [](const T& R) { return R.Cursor() != crHandPoint; },
              MinCursorId, MaxCursorId)
          .Creatable([](TComponent* Owner) -> TComponent* { return new TRectangleTool(Owner); })
          .Build();
  return Info;
}

// The box starts fixed-size and custom-positioned at (10, 10)-(60, 60), which is 50 by 50 units.
// It has no emboss or shadow and a transparency of 75. It takes the hand cursor, which matches the
// default that StaticClassInfo leaves unstored.
TRectangleTool::TRectangleTool(TComponent* AOwner) : TAnnotationTool(AOwner) {
  RegisterToolClasses();
  SetKeepCursor(true);
  TTextShape& Box = Shape();
  Box.SetAutoSize(false);
  Box.SetCustomPosition(true);
  Box.SetDefaultCustomPosition(true);
  Box.Emboss().SetSize(0);
  Box.Shadow().SetSize(0);
  Box.SetTransparency(75);
  Box.SetShapeBounds(TRectF{10, 10, 60, 60});
  SetCursor(crHandPoint);
}

// The three rectangle flags are copied only when Source is itself a rectangle tool. The base
// Assign then runs for any source.
void TRectangleTool::Assign(const TPersistent& Source) {
  if (const auto* Other = dynamic_cast<const TRectangleTool*>(&Source)) {
    FAllowDrag = Other->FAllowDrag;
    FAllowResize = Other->FAllowResize;
    FGrabEdgesFromOutside = Other->FGrabEdgesFromOutside;
  }
  TAnnotationTool::Assign(Source);
}

// Renders the whole chart rectangle and crops it to the tool's rounded bounds. For example, Bounds
// (10.4, 20.6)-(60.4, 70.6) gives a box at (10, 21) of 50 by 50 pixels. With ChartOnly the tool is
// inactive while the chart renders. The scope guard restores the earlier state even if rendering
// throws.
QImage TRectangleTool::Bitmap(bool ChartOnly) {
  const TRectF R = Bounds();
  const QRect Box(Round(R.Left), Round(R.Top), Round(R.Width()), Round(R.Height()));
  TCustomAxisPanel* Chart = ParentChart();
  // Without a parent chart, the result is a fully transparent image of the box's size.
  if (!Chart) {
    QImage Empty(Box.size(), QImage::Format_ARGB32_Premultiplied);
    Empty.fill(Qt::transparent);
    return Empty;
  }
  QImage Picture;
  {
    const bool WasActive = Active();
    if (ChartOnly) SetActive(false);
    const TScopeExit Restore([&] {
      if (ChartOnly) SetActive(WasActive);
    });
    Picture = Chart->KivCreateBitmap(0, Chart->GetRectangle());
  }
  // Pixels of the box outside the chart come out transparent.
  return Picture.copy(Box);
}

}  // namespace kiv
