/*
 * Links a start shape to a target shape. While linked, the connection sits in the start shape's
 * connection list, in the target's parent links and in the host's connection list. Arrows, border
 * and format are created only on demand. When a part is missing, the host's DefaultConnection
 * supplies it as a template. Unlink undoes the registration on destruction, skipping lists a
 * sub-tree removal has already compacted (IDetached). Persistence goes through the class info plus
 * a separate "Points" property.
 */
#include "kiv/tree/connection/TreeConnection.h"

#include "kiv/component/ClassBuilder.h"
#include "kiv/panel/control/KivPanelExtended.h"
#include "kiv/tree/base/TreeHost.h"
#include "kiv/tree/node/TreeLists.h"
#include "kiv/tree/node/TreeNodeShape.h"
#include "kiv/tree/node/TreeSelection.h"

namespace kiv {

// Built once, on first call, as a function-local static. Style is written only when it differs
// from csAuto. Each object property is read through its IfAny getter and written through the
// accessor that creates the part.
const TClassInfo& TTreeConnection::StaticClassInfo() {
  using C = TTreeConnection;
  static const TClassInfo Info =
      TClassBuilder<C>("TTreeConnection", &TCustomTreeElement::StaticClassInfo())
          .Object("ArrowFrom", &C::ArrowFromIfAny, [](C& X) -> TPersistent& { return X.ArrowFrom(); })
          .Object("ArrowTo", &C::ArrowToIfAny, [](C& X) -> TPersistent& { return X.ArrowTo(); })
          .Object("Border", &C::BorderIfAny, [](C& X) -> TPersistent& { return X.Border(); })
          .Object("Format", &C::FormatIfAny, [](C& X) -> TPersistent& { return X.Format(); })
          .Enum<TTreeConnectionStyle>("Style", &C::Style, &C::SetStyle,
                                      [](const C& X) { return X.Style() != csAuto; })
          .Component<TTreeNodeShape>("FromShape", &C::FromShape, &C::SetFromShape)
          .Component<TTreeNodeShape>("ToShape", &C::ToShape, &C::SetToShape)
          .Creatable([](TComponent* Owner) { return new TTreeConnection(Owner); })
          .Build();
  return Info;
}

TTreeConnection::TTreeConnection(TComponent* AOwner)
    : TCustomTreeElement(AOwner), FPoints(std::make_unique<TConnectionPoints>(*this)) {}

TTreeConnection::~TTreeConnection() { Unlink(); }

// Leaves the start node, the target's parent records and the tree's list
// (unless a removal of whole sub-trees took it out of them already). A
// refusal by OnDeleting cannot keep a connection that is going away.
void TTreeConnection::Unlink() {
  // While the host reports Clearing, no list is touched at all.
  if (Host() && Host()->Clearing()) return;
  // The start shape is reported changed before the connection leaves its list. The target loses
  // its parent link to that start shape.
  if (!IDetached && FFromShape) {
    if (Host()) Host()->ShapeChanged(FFromShape);
    FFromShape->Connections().Remove(this);
    if (FToShape) FToShape->RemoveParentLink(FFromShape);
  }
  if (!Host()) return;
  // EffectiveArrowFrom/To lend the template's arrows by setting their owner to this connection.
  // That owner is reset here so it never refers to a destroyed connection.
  TTreeConnection& T = Host()->DefaultConnection();
  if (T.FArrowFrom && T.FArrowFrom->Owner() == this) T.FArrowFrom->SetOwner(nullptr);
  if (T.FArrowTo && T.FArrowTo->Owner() == this) T.FArrowTo->SetOwner(nullptr);
  if (IDetached) return;
  TTreeConnectionList& List = Host()->Connections();
  // When DeleteConnection returns false, the connection is still taken out of the selection and
  // the list by hand.
  if (!List.DeleteConnection(this)) {
    if (List.Selected() == this) List.SetSelected(nullptr);
    List.Remove(this);
  }
}

// Captures this. Border hands it to a pen that this connection owns.
TNotifyEvent TTreeConnection::ChangedCallback() {
  return [this](TPersistent* Sender) { ElementChanged(Sender); };
}

// Any change to a part is first reported as a change of the start shape, which holds the
// connection.
void TTreeConnection::ElementChanged(TPersistent* Sender) {
  if (Host() && FFromShape) Host()->ShapeChanged(FFromShape);
  TCustomTreeElement::ElementChanged(Sender);
}

// Reads without creating anything. It gives the own arrow if present, else the template's, else
// null.
const TConnectionArrow* TTreeConnection::ShownArrowFrom() const {
  if (FArrowFrom) return FArrowFrom.get();
  const TTreeConnection* T = Template();
  return T ? T->FArrowFrom.get() : nullptr;
}

const TConnectionArrow* TTreeConnection::ShownArrowTo() const {
  if (FArrowTo) return FArrowTo.get();
  const TTreeConnection* T = Template();
  return T ? T->FArrowTo.get() : nullptr;
}

const TKivPen* TTreeConnection::ShownBorder() const {
  if (FBorder) return FBorder.get();
  const TTreeConnection* T = Template();
  return T ? T->FBorder.get() : nullptr;
}

// The default connection has no template of its own, so that its lazy accessors never copy from
// themselves.
const TTreeConnection* TTreeConnection::Template() const {
  if (!Host()) return nullptr;
  const TTreeConnection* T = &Host()->DefaultConnection();
  return T == this ? nullptr : T;
}

// Moves the connection from the old start's list to the new one. The target's parent link moves
// with it. Both the old and the new start shape are reported changed.
void TTreeConnection::SetFromShape(TTreeNodeShape* Value) {
  if (FFromShape == Value) return;
  if (FFromShape) {
    FFromShape->Connections().Remove(this);
    if (FToShape) FToShape->RemoveParentLink(FFromShape);
  }
  if (Host() && FFromShape) Host()->ShapeChanged(FFromShape);
  FFromShape = Value;
  if (FFromShape) {
    FFromShape->Connections().Add(this);
    if (FToShape) FToShape->AddParentLink(FFromShape);
  }
  if (Host() && FFromShape) Host()->ShapeChanged(FFromShape);
  Repaint();
}

// A parent link is recorded only when a start shape exists. If the start is set later,
// SetFromShape adds the link then.
void TTreeConnection::SetToShape(TTreeNodeShape* Value) {
  if (FToShape == Value) return;
  if (FFromShape) {
    if (FToShape) FToShape->RemoveParentLink(FFromShape);
    if (Value) Value->AddParentLink(FFromShape);
  }
  FToShape = Value;
  if (Host() && FFromShape) Host()->ShapeChanged(FFromShape);
  Repaint();
}

// False when either end is missing or hidden.
bool TTreeConnection::Visible() const {
  return FFromShape && FToShape && FFromShape->Visible() && FToShape->Visible();
}

void TTreeConnection::SetStyle(TTreeConnectionStyle Value) {
  if (FStyle == Value) return;
  FStyle = Value;
  SetupDefaultPoints();
  ElementChanged(this);
}

// csAuto keeps no points. Other styles get an auto-from and an auto-to end. csCurve puts two
// control points between them, four points in all.
void TTreeConnection::SetupDefaultPoints() {
  FPoints->Clear();
  if (FStyle == csAuto) return;
  FPoints->Add(cpsAutoFrom, 0, cpsAutoFrom, 0);
  if (FStyle == csCurve) {
    FPoints->Add(cpsPrevious, 0, cpsNext, 0);
    FPoints->Add(cpsPrevious, 0, cpsNext, 0);
  }
  FPoints->Add(cpsAutoTo, 0, cpsAutoTo, 0);
}

// On first use, copies the template's arrow. Calling ArrowFrom on the template creates the
// template's arrow there if it is missing.
TConnectionArrowFrom& TTreeConnection::ArrowFrom() {
  if (!FArrowFrom) {
    FArrowFrom = std::make_unique<TConnectionArrowFrom>(this);
    if (const TTreeConnection* T = Template())
      FArrowFrom->Assign(const_cast<TTreeConnection*>(T)->ArrowFrom());
  }
  return *FArrowFrom;
}

TConnectionArrowTo& TTreeConnection::ArrowTo() {
  if (!FArrowTo) {
    FArrowTo = std::make_unique<TConnectionArrowTo>(this);
    if (const TTreeConnection* T = Template()) FArrowTo->Assign(const_cast<TTreeConnection*>(T)->ArrowTo());
  }
  return *FArrowTo;
}

TTreeConnectionPen& TTreeConnection::Border() {
  if (!FBorder) {
    FBorder = std::make_unique<TTreeConnectionPen>(ChangedCallback());
    if (const TTreeConnection* T = Template()) FBorder->Assign(const_cast<TTreeConnection*>(T)->Border());
  }
  return *FBorder;
}

TConnectionFormat& TTreeConnection::Format() {
  // Without a host, the format has no parent chart. SetTree sets it later.
  if (!FFormat) FFormat = std::make_unique<TConnectionFormat>(Host() ? &Host()->Panel() : nullptr);
  return *FFormat;
}

// A null Value drops the own arrow, so the template's arrow shows again.
void TTreeConnection::SetArrowFrom(const TConnectionArrow* Value) {
  if (Value)
    ArrowFrom().Assign(*Value);
  else
    FArrowFrom.reset();
  ElementChanged(this);
}

void TTreeConnection::SetArrowTo(const TConnectionArrow* Value) {
  if (Value)
    ArrowTo().Assign(*Value);
  else
    FArrowTo.reset();
  ElementChanged(this);
}

void TTreeConnection::SetBorder(const TKivPen* Value) {
  if (Value)
    Border().Assign(*Value);
  else
    FBorder.reset();
  ElementChanged(this);
}

void TTreeConnection::SetFormat(const TKivCustomShape* Value) {
  if (Value)
    Format().Assign(*Value);
  else
    FFormat.reset();
  ElementChanged(this);
}

// With a template and no own arrow, the template's arrow is lent out with this connection as its
// owner. Without a template, an own arrow is created.
TConnectionArrow& TTreeConnection::EffectiveArrowFrom() {
  if (FArrowFrom) return *FArrowFrom;
  const TTreeConnection* T = Template();
  if (!T) return ArrowFrom();
  TConnectionArrow& Lent = const_cast<TTreeConnection*>(T)->ArrowFrom();
  Lent.SetOwner(this);
  return Lent;
}

TConnectionArrow& TTreeConnection::EffectiveArrowTo() {
  if (FArrowTo) return *FArrowTo;
  const TTreeConnection* T = Template();
  if (!T) return ArrowTo();
  TConnectionArrow& Lent = const_cast<TTreeConnection*>(T)->ArrowTo();
  Lent.SetOwner(this);
  return Lent;
}

void TTreeConnection::AssignConnectionPen() {
  const TTreeConnection* T = Template();
  // Uses the own border when one exists or when there is no template. Otherwise it uses the
  // template's border, created there if missing.
  TKivPen& Pen = FBorder || !T ? Border() : const_cast<TTreeConnection*>(T)->Border();
  TCanvas3D& Canvas = Host()->Panel().Canvas();
  Canvas.AssignVisiblePenColor(Pen, Pen.Color());
  Canvas.Brush().SetStyle(TBrushKind::None);
}

// Leaves the old host's list, and its selection if this connection was selected, before joining
// the new host's list.
void TTreeConnection::SetTree(ITreeHost* Value) {
  if (Host() == Value) return;
  if (Host()) {
    TTreeConnectionList& Old = Host()->Connections();
    if (Old.Selected() == this) Old.SetSelected(nullptr);
    Old.Remove(this);
  }
  TCustomTreeElement::SetTree(Value);
  if (Host()) Host()->Connections().Add(this);
  if (FFormat) FFormat->SetParentChart(Host() ? &Host()->Panel() : nullptr);
}

// Style is copied into FStyle directly rather than through SetStyle, so the points are not reset.
// Each setter call reports a change.
void TTreeConnection::Assign(const TPersistent& Source) {
  if (const auto* Other = dynamic_cast<const TTreeConnection*>(&Source)) {
    SetArrowFrom(Other->FArrowFrom.get());
    SetArrowTo(Other->FArrowTo.get());
    SetBorder(Other->FBorder.get());
    SetFormat(Other->FFormat.get());
    FStyle = Other->FStyle;
  }
  TCustomTreeElement::Assign(Source);
}

// csLine with exactly auto-from and auto-to ends gives false. A csCurve with four points gives
// true, as does a csLine with three points.
bool TTreeConnection::PointsStored() const {
  const TConnectionPoints& P = *FPoints;
  if (FStyle == csAuto || P.Count() < 2) return false;
  // The default line between two shapes needs nothing stored; a longer route
  // that happens to start the same way does.
  const bool DefaultLine = FStyle == csLine && P.Count() == 2 && P[0].XStyle == cpsAutoFrom &&
                           P[0].YStyle == cpsAutoFrom && P[1].XStyle == cpsAutoTo && P[1].YStyle == cpsAutoTo;
  return !DefaultLine;
}

void TTreeConnection::DefineProperties(TFiler& Filer) {
  TCustomTreeElement::DefineProperties(Filer);
  // "Points" is written only when PointsStored is true. Reading it replaces the points from the
  // stored value.
  Filer.DefineProperty(
      "Points", [this](const TStoredValue& Value) { FPoints->FromStored(Value); },
      [this]() -> std::optional<TStoredValue> {
        if (!PointsStored()) return std::nullopt;
        return FPoints->ToStored();
      });
}

}  // namespace kiv
