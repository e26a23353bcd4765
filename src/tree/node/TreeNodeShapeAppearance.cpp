// How a node looks: its style, fill (a plain colour or a brush), border,
// gradient, shadow, transparency and corner size, each made on first use,
// and the tree's defaults it falls back on.
#include "kiv/canvas/attributes/KivGradient.h"
#include "kiv/canvas/attributes/KivPen.h"
#include "kiv/canvas/attributes/KivShadow.h"
#include "kiv/tree/base/TreeHost.h"
#include "kiv/tree/node/TreeNodeShape.h"
#include "kiv/tree/node/TreeShapeBrush.h"
#include "tree/node/NodeShapeExtras.h"

namespace kiv {

namespace {

// Whether a brush made as a copy of Source holds nothing but a colour.
bool IsPlainBrush(const TKivBrush& Source) {
  const TTreeShapeBrush& Plain = TTreeShapeBrush::Plain();
  // A brush counts as plain when its kind and back colour match the plain one and it has no
  // gradient or image.
  return Source.Kind() == Plain.Kind() && Source.BackColor() == Plain.BackColor() &&
         !Source.GradientIfAny() && !Source.ImageIfAny();
}

}  // namespace

void TTreeNodeShape::SetStyle(TTreeShapeStyle Value) {
  if (Value == FStyle) return;
  FStyle = Value;
  ElementChanged(this);
}

const TTreeShapeBrush* TTreeNodeShape::BrushIfAny() const { return FExtras ? FExtras->Brush.get() : nullptr; }

const TTreeShapeBrush* TTreeNodeShape::StoredBrush() const {
  if (const TTreeShapeBrush* Own = BrushIfAny()) return Own;
  if (!IPlainFill) return nullptr;
  // Only ever read, and filled again before each use.
  thread_local TTreeShapeBrush StandIn;
  StandIn.SetColor(FColor);
  return &StandIn;
}

TAlphaColor TTreeNodeShape::Color() const {
  if (const TTreeShapeBrush* Own = BrushIfAny()) return Own->Color();
  // With neither an own brush nor a plain fill, the result is 0xFFFFFFFF, which the Color property
  // does not count as set.
  return IPlainFill ? FColor : 0xFFFFFFFF;
}

void TTreeNodeShape::SetColor(TAlphaColor Value) {
  // The first colour set on a node decides whether a bare colour is enough or a full brush copied
  // from the host's default is needed.
  if (!IPlainFill && !BrushIfAny()) {
    // The brush Brush would make, a copy of the global one, is kept as its
    // colour alone when that is all it holds.
    const TKivBrush* Global = Host() ? &Host()->DefaultBrush() : nullptr;
    IPlainFill = !Global || IsPlainBrush(*Global);
    FColor = Global ? Global->Color() : TTreeShapeBrush::Plain().Color();
  }
  if (!IPlainFill) {
    // The brush's change handler then notifies on its own.
    Brush().SetColor(Value);
  } else if (Value != FColor) {
    FColor = Value;
    ElementChanged(this);
  }
}

// Even reading this creates the brush.
TAlphaColor TTreeNodeShape::BackColor() { return Brush().BackColor(); }

void TTreeNodeShape::SetBackColor(TAlphaColor Value) { Brush().SetBackColor(Value); }

TTreeShapeBrush& TTreeNodeShape::Brush() {
  std::unique_ptr<TTreeShapeBrush>& Own = Extras().Brush;
  if (!Own) {
    Own = std::make_unique<TTreeShapeBrush>();
    // A new brush starts from the plain colour, or else from the host's default. From then on the
    // brush alone holds the fill.
    if (IPlainFill)
      Own->SetColor(FColor);
    else if (Host())
      Own->Assign(Host()->DefaultBrush());
    IPlainFill = false;
    // Any later brush edit reaches ElementChanged through this handler.
    Own->SetOnChange([this](TPersistent* S) { ElementChanged(S); });
  }
  return *Own;
}

void TTreeNodeShape::SetBrush(const TKivBrush* Value) {
  if (Value) {
    Brush().Assign(*Value);
  } else {
    // A null value drops both the plain colour and the brush, so the fill falls back to the tree's
    // default.
    IPlainFill = false;
    if (FExtras) FExtras->Brush.reset();
  }
  ElementChanged(FExtras ? FExtras->Brush.get() : nullptr);
}

const TKivPen* TTreeNodeShape::BorderIfAny() const { return FExtras ? FExtras->Border.get() : nullptr; }

TKivPen& TTreeNodeShape::Border() {
  std::unique_ptr<TKivPen>& Own = Extras().Border;
  if (!Own) {
    Own = std::make_unique<TKivPen>();
    // A new border starts as a copy of the host's default, or at its own defaults without a host.
    if (Host()) Own->Assign(Host()->DefaultBorder());
    Own->SetOnChange([this](TPersistent* S) { ElementChanged(S); });
  }
  return *Own;
}

void TTreeNodeShape::SetBorder(const TKivPen* Value) {
  if (Value)
    Border().Assign(*Value);
  else if (FExtras)
    FExtras->Border.reset();
  ElementChanged(FExtras ? FExtras->Border.get() : nullptr);
}

const TKivGradient* TTreeNodeShape::GradientIfAny() const {
  return FExtras ? FExtras->Gradient.get() : nullptr;
}

TKivGradient& TTreeNodeShape::Gradient() {
  std::unique_ptr<TKivGradient>& Own = Extras().Gradient;
  if (!Own) Own = std::make_unique<TKivGradient>([this](TPersistent* S) { ElementChanged(S); });
  return *Own;
}

void TTreeNodeShape::SetGradient(const TKivGradient* Value) {
  if (Value)
    Gradient().Assign(*Value);
  else if (FExtras)
    FExtras->Gradient.reset();
  ElementChanged(FExtras ? FExtras->Gradient.get() : nullptr);
}

const TKivShadow* TTreeNodeShape::ShadowIfAny() const { return FExtras ? FExtras->Shadow.get() : nullptr; }

TKivShadow& TTreeNodeShape::Shadow() {
  std::unique_ptr<TKivShadow>& Own = Extras().Shadow;
  if (!Own) Own = std::make_unique<TKivShadow>([this](TPersistent* S) { ElementChanged(S); });
  return *Own;
}

void TTreeNodeShape::SetShadow(const TKivShadow* Value) {
  if (Value)
    Shadow().Assign(*Value);
  else if (FExtras)
    FExtras->Shadow.reset();
  ElementChanged(FExtras ? FExtras->Shadow.get() : nullptr);
}

void TTreeNodeShape::SetGradientClip(bool Value) {
  if (Value == FGradientClip) return;
  FGradientClip = Value;
  ElementChanged(this);
}

void TTreeNodeShape::SetTransparent(bool Value) {
  if (Value == FTransparent) return;
  FTransparent = Value;
  ElementChanged(this);
}

void TTreeNodeShape::SetTransparency(TKivTransparency Value) {
  if (Value == FTransparency) return;
  FTransparency = Value;
  ElementChanged(this);
}

// Nodes with no extras report the default of 3.
int TTreeNodeShape::RoundSize() const { return FExtras ? FExtras->RoundSize : 3; }

void TTreeNodeShape::SetRoundSize(int Value) {
  if (Value == RoundSize()) return;
  // Setting any value makes the extras block.
  Extras().RoundSize = Value;
  ElementChanged(this);
}

const TKivPen& TTreeNodeShape::EffectiveBorder() {
  if (const TKivPen* Own = BorderIfAny()) return *Own;
  if (Host()) return Host()->DefaultBorder();
  // With neither an own border nor a host, one is created on the node.
  return Border();
}

const TKivBrush& TTreeNodeShape::EffectiveBrush() {
  if (const TTreeShapeBrush* Own = BrushIfAny()) return *Own;
  // A plain fill is turned into a real brush so that a brush reference can be returned.
  if (IPlainFill) return Brush();
  if (Host()) return Host()->DefaultBrush();
  return Brush();
}

void TTreeNodeShape::TakeNewShapeFormat(bool ATransparent, TTreeNodeImageIndex AImageIndex,
                                        TTreeNodeShapeShowCross AShowCross) {
  // This can turn transparency on but never off.
  FTransparent = FTransparent || ATransparent;
  if (AImageIndex != FImageIndex) {
    FImageIndex = AImageIndex;
    // A new image index also refreshes the image size.
    UpdateImageSize();
  }
  FShowCross = AShowCross;
}

}  // namespace kiv
