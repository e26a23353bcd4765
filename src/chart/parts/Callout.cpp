// TCallout: its settings, stored form and drawing.
#include "kiv/chart/parts/Callout.h"

#include <algorithm>
#include <cmath>

#include "kiv/canvas/contract/Canvas3D.h"
#include "kiv/component/ClassBuilder.h"
#include "platform/KivLimits.h"

namespace kiv {

// Distance is stored only when it is not 0, and Size only when it is not 3. Both are limited to
// 0..MaxPartSize, and Visible is stored only when false.
const TClassInfo& TCallout::StaticClassInfo() {
  using T = TCallout;
  static const TClassInfo Info =
      TClassBuilder<T>("TCallout", &TPersistent::StaticClassInfo())
          .Object(
              "Arrow", [](const T& C) -> const TPersistent* { return &C.Arrow(); },
              [](T& C) -> TPersistent& { return C.Arrow(); })
          .Object(
              "Brush", [](const T& C) -> const TPersistent* { return &C.Brush(); },
              [](T& C) -> TPersistent& { return C.Brush(); })
          .Integer(
              "Distance", &T::Distance, &T::SetDistance, [](const T& C) { return C.Distance() != 0; }, 0,
              MaxPartSize)
          .Integer(
              "Size", &T::Size, &T::SetSize, [](const T& C) { return C.Size() != 3; }, 0, MaxPartSize)
          .Boolean("Visible", &T::Visible, &T::SetVisible, [](const T& C) { return !C.Visible(); })
          .Build();
  return Info;
}

// The arrow pen and the brush share the callout's change callback, so editing either one reports a
// change just as the callout's own setters do.
TCallout::TCallout(TNotifyEvent OnChange)
    : FOnChange(std::move(OnChange)),
      FArrow(std::make_unique<TKivPen>(FOnChange)),
      FBrush(std::make_unique<TKivBrush>(FOnChange)) {
  FBrush->SetDefaultColor(0xFF000000);
}

TCallout::~TCallout() = default;

// Draw pulls the box back from To toward From by Distance pixels. With From (0,0), To (30,40),
// Length 50 and Distance 10, Part is 0.2 and Point is (24,32). A Distance beyond Length clamps
// Part to 1, which puts Point on From, and a zero-length line keeps Point at To.
void TCallout::Draw(TCanvas3D& Canvas, const TPointF& From, const TPointF& To, int Z) const {
  TPointF Point = To;
  const float DX = From.X - To.X, DY = From.Y - To.Y;
  const float Length = std::hypot(DX, DY);
  if (FDistance != 0 && Length > 0) {
    const float Part = std::min(float(FDistance) / Length, 1.0f);
    Point = {To.X + DX * Part, To.Y + DY * Part};
  }
  Canvas.AssignVisiblePen(*FArrow);
  if (FArrow->Visible()) Canvas.LineWithZ(From, Point, Z);
  if (!FVisible) return;
  Canvas.AssignBrush(*FBrush);
  // The box is a square of side 2*Size centred on Point; with Size 3 it spans 6 by 6.
  const float Half = float(FSize);
  Canvas.RectangleWithZ(TRectF{Point.X - Half, Point.Y - Half, Point.X + Half, Point.Y + Half}, Z);
}

// A TCallout source copies both pens, the sizes and visibility; any other source is handed to
// TPersistent::Assign.
void TCallout::Assign(const TPersistent& Source) {
  const auto* Other = dynamic_cast<const TCallout*>(&Source);
  if (!Other) return TPersistent::Assign(Source);
  FArrow->Assign(*Other->FArrow);
  FBrush->Assign(*Other->FBrush);
  FDistance = Other->FDistance;
  FSize = Other->FSize;
  FVisible = Other->FVisible;
}

}  // namespace kiv
