/*
 * Holds the state of a framed shape drawn on a panel: bounds, style, colours, font, and a
 * collection of child shapes. Optional parts are created on first access through their getters:
 * corners, emboss, picture and callout. The shadow is created in the constructor, can be freed by
 * SetShadow(nullptr), and is recreated with defaults on demand. Each part is built with the
 * shape's ChangedCallback(). SetParentChart pushes the owner's panel down the child tree, and
 * CalcChildrenSize grows an auto-sized shape around its visible children.
 */
#include "kiv/panel/shapes/KivCustomShape.h"

#include <algorithm>

#include "kiv/canvas/attributes/KivTransparency.h"
#include "kiv/panel/shapes/KivShape.h"
#include "kiv/platform/KivMath.h"
#include "panel/control/LegacyColors.h"
#include "platform/KivLimits.h"

namespace kiv {

const TClassInfo& TKivCustomShape::StaticClassInfo() {
  // Registered with no published properties of its own; its base class info is that of
  // TKivCustomShapeBrushPen.
  static const TClassInfo Info{"TKivCustomShape", &TKivCustomShapeBrushPen::StaticClassInfo(), {}, {}};
  return Info;
}

// Calls the base SetParentChart directly, so only this shape's panel is set, which is enough
// because the child collection is still empty here. The shadow is made eagerly and gets the same
// defaults as one made later by Shadow().
TKivCustomShape::TKivCustomShape(TCustomKivPanel* AOwner)
    : FChildren(std::make_unique<TKivShapes>(*this)),
      FFont(std::make_unique<TKivFont>(ChangedCallback())),
      FShadow(std::make_unique<TKivShadow>(ChangedCallback())) {
  TKivCustomShapeBrushPen::SetParentChart(AOwner);
  InitShadowDefaults(*FShadow);
}

TKivCustomShape::~TKivCustomShape() = default;

// Each child runs SetParentChart in turn, so a new panel reaches every level of nested children.
void TKivCustomShape::SetParentChart(TCustomKivPanel* Value) {
  TKivCustomShapeBrushPen::SetParentChart(Value);
  for (int I = 0; I < FChildren->Count(); ++I) FChildren->Get(I).Shape().SetParentChart(Value);
}

// Keeps the effect's current visibility and applies the fixed colour and size; emboss and shadow
// receive identical defaults.
void TKivCustomShape::InitEmbossDefaults(TKivEmboss& AEmboss) {
  AEmboss.SetShadowDefaults(AEmboss.Visible(), 0xFF000000, 3);
}

void TKivCustomShape::InitShadowDefaults(TKivShadow& AShadow) {
  AShadow.SetShadowDefaults(AShadow.Visible(), 0xFF000000, 3);
}

TKivShapeClass TKivCustomShape::ChildShapeClass() const { return &TKivShape::CreateShape; }

// The first child goes at the left edge for slLeftRight and at the top edge for any other layout,
// rounded to whole pixels.
int TKivCustomShape::ChildrenStart() {
  return Round(FChildLayout == slLeftRight ? FShapeBounds.Left : FShapeBounds.Top);
}

// A shape whose corners were never requested keeps FCorners null, which DrawShape and Assign treat
// as "no per-corner settings".
TKivCorners& TKivCustomShape::Corners() {
  if (!FCorners) FCorners = std::make_unique<TKivCorners>(ChangedCallback());
  return *FCorners;
}

// Defaults are applied only when the emboss is first made, so later calls never overwrite settings
// the caller changed.
TKivEmboss& TKivCustomShape::Emboss() {
  if (!FEmboss) {
    FEmboss = std::make_unique<TKivEmboss>(ChangedCallback());
    InitEmbossDefaults(*FEmboss);
  }
  return *FEmboss;
}

TBackImage& TKivCustomShape::Picture() {
  if (!FPicture) FPicture = std::make_unique<TBackImage>(ChangedCallback());
  return *FPicture;
}

TKivShadow& TKivCustomShape::Shadow() {
  if (!FShadow) {
    FShadow = std::make_unique<TKivShadow>(ChangedCallback());
    InitShadowDefaults(*FShadow);
  }
  return *FShadow;
}

// A null value frees the shadow, so drawing skips it until Shadow() recreates it with defaults.
// Otherwise the values are copied into the existing shadow or into a freshly made one.
void TKivCustomShape::SetShadow(const TKivShadow* Value) {
  if (Value)
    Shadow().Assign(*Value);
  else
    FShadow.reset();
}

// The callout is given this shape as owner so its setters can repaint it.
TShapeCallout& TKivCustomShape::ShapeCallout() {
  if (!FCallout) FCallout = std::make_unique<TShapeCallout>(this);
  return *FCallout;
}

// Any positive size switches the style to a rounded rectangle before the size is stored; zero or a
// negative size leaves the style unchanged.
void TKivCustomShape::SetRoundSize(int Value) {
  if (Value > 0) SetShapeStyle(fosRoundRectangle);
  Change(FRoundSize, Value);
}

void TKivCustomShape::SetTransparency(TKivTransparency Value) {
  Change(FTransparency, CheckedTransparency(Value));
}

// Height and width move only the bottom or right edge, keeping the top-left corner: with Top 10,
// SetHeight(30) sets Bottom to 40.
void TKivCustomShape::SetHeight(float Value) { Change(FShapeBounds.Bottom, FShapeBounds.Top + Value); }
void TKivCustomShape::SetWidth(float Value) { Change(FShapeBounds.Right, FShapeBounds.Left + Value); }

// Keeps width and height while moving the top-left corner, so bounds (0,0,50,20) placed at (10,5)
// become (10,5,60,25). Nothing is repainted; MoveTo adds that.
void TKivCustomShape::Place(float X, float Y) {
  FShapeBounds = RectF(X, Y, X + FShapeBounds.Width(), Y + FShapeBounds.Height());
}

void TKivCustomShape::MoveTo(float X, float Y) {
  Place(X, Y);
  Repaint();
}

// Collapses the bounds to zero size at the current top-left, then grows them around each visible
// child, sizing each child first with its own recursive call. In slLeftRight, widths add up and
// the tallest child sets the height; otherwise heights add up and the widest child sets the width.
// For example, children of 40x10 and 30x20 laid left to right give 70x20. A shape that is not
// auto-sized keeps its bounds and leaves its children unsized. With no visible children, the
// bounds end at zero size.
void TKivCustomShape::CalcChildrenSize(TCustomKivPanel& Panel) {
  if (!FAutoSize) return;
  FShapeBounds.Right = FShapeBounds.Left;
  FShapeBounds.Bottom = FShapeBounds.Top;
  for (int I = 0; I < FChildren->Count(); ++I) {
    TKivCustomShape& Child = FChildren->Get(I).Shape();
    if (!Child.Visible()) continue;
    Child.CalcChildrenSize(Panel);
    if (FChildLayout == slLeftRight) {
      FShapeBounds.Right += Child.Width();
      FShapeBounds.Bottom = std::max(FShapeBounds.Bottom, FShapeBounds.Top + Child.Height());
    } else {
      FShapeBounds.Bottom += Child.Height();
      FShapeBounds.Right = std::max(FShapeBounds.Right, FShapeBounds.Left + Child.Width());
    }
  }
}

namespace {

// Copies an optional part: created and copied when the source has it,
// freed when it has not.
template <class TPart, class TMake>
void CopyPart(std::unique_ptr<TPart>& Target, const TPart* Source, TMake Make) {
  if (!Source) {
    Target.reset();
    return;
  }
  // An existing target is reused; Make runs only when the target is null.
  if (!Target) Target = Make();
  Target->Assign(*Source);
}

}  // namespace

// Brush, pen and visibility are copied first by the base; a source that is not a custom shape
// contributes nothing more. Optional parts follow the source: present parts are copied into
// existing or new targets, and absent ones are freed. Fields are written directly rather than
// through setters.
void TKivCustomShape::Assign(const TPersistent& Source) {
  TKivCustomShapeBrushPen::Assign(Source);
  const auto* Other = dynamic_cast<const TKivCustomShape*>(&Source);
  if (!Other || Other == this) return;
  FAngle = Other->FAngle;
  FAutoSize = Other->FAutoSize;
  FBevel = Other->FBevel;
  FBevelWidth = Other->FBevelWidth;
  CopyPart(FCallout, Other->FCallout.get(), [this] { return std::make_unique<TShapeCallout>(this); });
  // Replaces the children: the collection clears and adds one new item per source child.
  FChildren->Assign(*Other->FChildren);
  FChildLayout = Other->FChildLayout;
  FColor = Other->FColor;
  CopyPart(FCorners, Other->FCorners.get(),
           [this] { return std::make_unique<TKivCorners>(ChangedCallback()); });
  FFont->Assign(*Other->FFont);
  FRoundSize = Other->FRoundSize;
  FShapeStyle = Other->FShapeStyle;
  FTransparent = Other->FTransparent;
  FAlignment = Other->FAlignment;
  CopyPart(FEmboss, Other->FEmboss.get(), [this] {
    auto Made = std::make_unique<TKivEmboss>(ChangedCallback());
    InitEmbossDefaults(*Made);
    return Made;
  });
  CopyPart(FPicture, Other->FPicture.get(),
           [this] { return std::make_unique<TBackImage>(ChangedCallback()); });
  CopyPart(FShadow, Other->FShadow.get(), [this] {
    auto Made = std::make_unique<TKivShadow>(ChangedCallback());
    InitShadowDefaults(*Made);
    return Made;
  });
  FTransparency = Other->FTransparency;
  FDraw3D = Other->FDraw3D;
  FShapeBounds = Other->FShapeBounds;
}

// Maps two old stored names onto the shadow, with an empty third argument to each. Going through
// Shadow() recreates a shadow that was freed, and ShadowSize is limited to
// -MaxPartSize..MaxPartSize.
void TKivCustomShape::DefineProperties(TFiler& Filer) {
  TKivCustomShapeBrushPen::DefineProperties(Filer);
  Filer.DefineProperty("ShadowColor",
                       [this](const TStoredValue& Value) { Shadow().SetColor(LegacyColor(Value)); }, {});
  Filer.DefineProperty("ShadowSize",
                       [this](const TStoredValue& Value) {
                         Shadow().SetSize(int(Value.AsIntegerIn(-MaxPartSize, MaxPartSize)));
                       },
                       {});
}

}  // namespace kiv
