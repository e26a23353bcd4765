/*
 * Base of the shapes: owns a brush and pen whose change callbacks are wired to the shape, and
 * keeps the parent panel and visibility. Repaint and SetVisible go through the panel when one is
 * set. Without one, Repaint does nothing and SetVisible just stores the value.
 */
#include "kiv/panel/shapes/KivShapeBrushPen.h"

#include "kiv/panel/control/KivPanel.h"

namespace kiv {

const TClassInfo& TKivCustomShapeBrushPen::StaticClassInfo() {
  static const TClassInfo Info{"TKivCustomShapeBrushPen", &TPersistent::StaticClassInfo(), {}, {}};
  return Info;
}

// A passed-in brush is adopted; a null one is replaced by a default brush.
TKivCustomShapeBrushPen::TKivCustomShapeBrushPen(std::unique_ptr<TKivBrush> ABrush)
    : FBrush(ABrush ? std::move(ABrush) : std::make_unique<TKivBrush>()), FPen(std::make_unique<TKivPen>()) {
  FBrush->SetOnChange(ChangedCallback());
  FPen->SetOnChange(ChangedCallback());
}

TKivCustomShapeBrushPen::~TKivCustomShapeBrushPen() = default;

void TKivCustomShapeBrushPen::SetParentChart(TCustomKivPanel* Value) { FParent = Value; }

void TKivCustomShapeBrushPen::Repaint() {
  if (FParent) FParent->Invalidate();
}

void TKivCustomShapeBrushPen::SetVisible(bool Value) {
  if (FParent)
    FParent->UpdateProperty(FVisible, Value);
  else
    FVisible = Value;
}

// Sources that are not shapes fall back to TPersistent::Assign; assigning to itself does nothing.
void TKivCustomShapeBrushPen::Assign(const TPersistent& Source) {
  const auto* Other = dynamic_cast<const TKivCustomShapeBrushPen*>(&Source);
  if (!Other) {
    TPersistent::Assign(Source);
    return;
  }
  if (Other == this) return;
  FBrush->Assign(*Other->FBrush);
  FPen->Assign(*Other->FPen);
  FVisible = Other->FVisible;
}

}  // namespace kiv
