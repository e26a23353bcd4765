// TCustomPanelNoCaption and TCustomKivPanel: construction, properties,
// listeners, canvas replacement and copying.
#include "kiv/panel/control/KivPanel.h"

#include <QWidget>

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <typeinfo>

#include "canvas/qt/KivCanvas3D.h"
#include "kiv/canvas/attributes/KivPen.h"
#include "kiv/canvas/attributes/KivPicture.h"
#include "kiv/canvas/attributes/KivShadow.h"
#include "kiv/canvas/contract/View3DOptions.h"
#include "kiv/panel/control/KivForm.h"
#include "kiv/platform/KivMath.h"
#include "panel/control/PanelScope.h"
#include "panel/zoom/KivPanning.h"

namespace kiv {

namespace {

// The class name of a canvas without namespace, as stored forms name it.
QString CanvasClassName(const TCanvas3D& ACanvas) {
  // typeid gives the compiler's mangled name. If demangling fails, Status is nonzero and the
  // mangled name is used; std::free accepts the null result in that case.
  const char* Mangled = typeid(ACanvas).name();
  int Status = 0;
  char* Demangled = abi::__cxa_demangle(Mangled, nullptr, nullptr, &Status);
  QString Name = QString::fromLatin1(Status == 0 ? Demangled : Mangled);
  std::free(Demangled);
  // Everything up to the last colon is dropped, so "kiv::TKivCanvas3D" becomes "TKivCanvas3D"; a
  // name with no colon stays whole.
  return Name.mid(Name.lastIndexOf(QLatin1Char(':')) + 1);
}

}  // namespace

// ---- TCustomPanelNoCaption ----

TCustomPanelNoCaption::TCustomPanelNoCaption(TComponent* AOwner) : TComponent(AOwner) {}

void TCustomPanelNoCaption::SetColor(TAlphaColor Value) {
  // Only a real change repaints.
  if (FColor == Value) return;
  FColor = Value;
  Repaint();
}

// ---- TCustomKivPanel: lifecycle ----

TCustomKivPanel::TCustomKivPanel(TComponent* AOwner) : TCustomPanelNoCaption(AOwner) {
  SetCanFocus(true);
  // A panel owned by a form starts at most 400×250, and no larger than the form: a form of 300×600
  // gives 300×250.
  if (const auto* Form = dynamic_cast<const TKivForm*>(AOwner))
    SetBounds(Left(), Top(), float(std::min(Form->Width(), 400)), float(std::min(Form->Height(), 250)));
  InternalCanvas = std::make_unique<TKivCanvas3D>();
  // The name is taken from the canvas just made, and SetInternalCanvas refreshes it whenever the
  // canvas is replaced.
  IDefaultCanvas = CanvasClassName(*InternalCanvas);
  FView3DOptions = std::make_unique<TView3DOptions>(this);
  InternalCanvas->SetView3DOptions(FView3DOptions.get());
  FOriginalCursor = Cursor();
  FPanning = std::make_unique<TKivPanning>();
  // Shadow, emboss and border all report changes through CanvasChanged, which by default
  // invalidates the panel.
  const auto Changed = [this](TPersistent* Sender) { CanvasChanged(Sender); };
  FShadow = std::make_unique<TKivShadow>(Changed);
  FEmboss = std::make_unique<TKivEmboss>(Changed);
  FBorder = std::make_unique<TKivHiddenPen>(Changed);
}

TCustomKivPanel::~TCustomKivPanel() { BeginDestruction(); }

// Subclass destructors call this before their own members go, and the base destructor calls it
// again. The flag makes the second call do nothing. Once it is set, BroadcastEvent sends no
// events.
void TCustomKivPanel::BeginDestruction() {
  if (FDestroying) return;
  FDestroying = true;
  NotifyFreeing();
  ReleaseWidget();
}

// ---- virtual operations ----

TAlphaColor TCustomKivPanel::GetBackColor() const { return Color(); }
void TCustomKivPanel::DrawContent(const TRectF&) {}
void TCustomKivPanel::CanvasChanged(TPersistent*) { Invalidate(); }
TRectF TCustomKivPanel::GetRectangle() const { return TRectF{0, 0, Width(), Height()}; }

// IContentChanged is set, and the opaque attribute dropped, even when auto-repaint is off or a
// form is loading; only the repaint itself is skipped.
void TCustomKivPanel::Invalidate() {
  // Also without a repaint now: the pixels on screen no longer show the
  // panel, so a later scroll must not move them.
  IContentChanged = true;
  // A scroll let the widget skip what lies under it; a change may make the
  // panel see-through again.
  if (QWidget* Surface = Widget(); Surface && Surface->testAttribute(Qt::WA_OpaquePaintEvent))
    Surface->setAttribute(Qt::WA_OpaquePaintEvent, false);
  // While a stored form is read nothing repaints; Loaded repaints once.
  if (!FAutoRepaint || IsLoading()) return;
  // The canvas is invalidated before the control repaints, so the paint does not reuse stale
  // canvas content.
  InternalCanvas->Invalidate();
  TKivControl::Repaint();
}

// Repaint shares every rule of Invalidate, including no repaint while loading.
void TCustomKivPanel::Repaint() { Invalidate(); }

// ---- setters ----

void TCustomKivPanel::UpdateProperty(QString& Field, const QString& Value) {
  // Each UpdateProperty overload stores the value and invalidates only when it differs.
  if (Field == Value) return;
  Field = Value;
  Invalidate();
}

void TCustomKivPanel::UpdateProperty(double& Field, double Value) {
  if (Field == Value) return;
  Field = Value;
  Invalidate();
}

void TCustomKivPanel::UpdateProperty(float& Field, float Value) {
  if (Field == Value) return;
  Field = Value;
  Invalidate();
}

void TCustomKivPanel::UpdateProperty(TAlphaColor& Field, TAlphaColor Value) {
  if (Field == Value) return;
  Field = Value;
  Invalidate();
}

void TCustomKivPanel::UpdateProperty(bool& Field, bool Value) {
  if (Field == Value) return;
  Field = Value;
  Invalidate();
}

void TCustomKivPanel::UpdateProperty(int& Field, int Value) {
  if (Field == Value) return;
  Field = Value;
  Invalidate();
}

void TCustomKivPanel::SetBorder(const TKivHiddenPen& Value) { FBorder->Assign(Value); }

void TCustomKivPanel::SetBorderRound(int Value) {
  if (FBorderRound == Value) return;
  FBorderRound = Value;
  // While loading, this skips the Invalidate call entirely, including the content flag Invalidate
  // would still have set.
  if (!IsLoading()) Invalidate();
}

// The style is not stored; it mirrors the border pen's visibility, in both directions.
TBorderStyle TCustomKivPanel::BorderStyle() const { return FBorder->Visible() ? bsSingle : bsNone; }
void TCustomKivPanel::SetBorderStyle(TBorderStyle Value) { FBorder->SetVisible(Value == bsSingle); }

bool TCustomKivPanel::BufferedDisplay() const { return InternalCanvas->UseBuffer(); }
void TCustomKivPanel::SetBufferedDisplay(bool Value) { InternalCanvas->SetUseBuffer(Value); }

void TCustomKivPanel::SetCustomChartRect(bool Value) {
  // The cached rectangle is cleared without a repaint.
  FCustomChartRect = Value;
  ICachedChartRect = TRectF{};
}

void TCustomKivPanel::SetEmboss(const TKivEmboss& Value) { FEmboss->Assign(Value); }
void TCustomKivPanel::SetShadow(const TKivShadow& Value) { FShadow->Assign(Value); }

TKivPicture& TCustomKivPanel::GlobalPicture() {
  // The picture is made on first access and then reports changes like the other canvas attributes.
  if (!FGlobalPicture)
    FGlobalPicture = std::make_unique<TKivPicture>([this](TPersistent* Sender) { CanvasChanged(Sender); });
  return *FGlobalPicture;
}

// Margins are kept as floats and read back rounded.
int TCustomKivPanel::MarginLeft() const { return Round(FMargins.Left); }
int TCustomKivPanel::MarginTop() const { return Round(FMargins.Top); }
int TCustomKivPanel::MarginRight() const { return Round(FMargins.Right); }
int TCustomKivPanel::MarginBottom() const { return Round(FMargins.Bottom); }
void TCustomKivPanel::SetMarginLeft(int Value) { SetMargin(FMargins.Left, Value); }
void TCustomKivPanel::SetMarginTop(int Value) { SetMargin(FMargins.Top, Value); }
void TCustomKivPanel::SetMarginRight(int Value) { SetMargin(FMargins.Right, Value); }
void TCustomKivPanel::SetMarginBottom(int Value) { SetMargin(FMargins.Bottom, Value); }
void TCustomKivPanel::SetMargin(float& Field, int Value) { UpdateProperty(Field, float(Value)); }

void TCustomKivPanel::SetMarginUnits(TKivUnits Value) {
  if (FMarginUnits == Value) return;
  FMarginUnits = Value;
  Invalidate();
}

bool TCustomKivPanel::Monochrome() const { return InternalCanvas->Monochrome(); }
void TCustomKivPanel::SetMonochrome(bool Value) { InternalCanvas->SetMonochrome(Value); }

void TCustomKivPanel::SetPanning(const TKivPanning& Value) { FPanning->Assign(Value); }

void TCustomKivPanel::SetView3D(bool Value) {
  if (FView3D == Value) return;
  FView3D = Value;
  Invalidate();
  // The event is built and sent only when listeners exist, after the panel has been invalidated.
  if (IEventListeners.empty()) return;
  TKivView3DEvent Event;
  BroadcastEvent(Event);
}

void TCustomKivPanel::SetView3DOptions(const TView3DOptions& Value) { FView3DOptions->Assign(Value); }

void TCustomKivPanel::SetBevelInner(TPanelBevel Value) {
  if (FBevelInner == Value) return;
  FBevelInner = Value;
  Invalidate();
}

void TCustomKivPanel::SetBevelOuter(TPanelBevel Value) {
  if (FBevelOuter == Value) return;
  FBevelOuter = Value;
  Invalidate();
}

void TCustomKivPanel::SetBevelWidth(TBevelWidth Value) {
  if (FBevelWidth == Value) return;
  FBevelWidth = Value;
  Invalidate();
}

void TCustomKivPanel::SetBorderWidth(int Value) { UpdateProperty(FBorderWidth, Value); }

// ---- canvas ----

void TCustomKivPanel::SetInternalCanvas(std::unique_ptr<TCanvas3D> NewCanvas) {
  // A null canvas is ignored, and the current canvas stays.
  if (!NewCanvas) return;
  NewCanvas->SetReferenceCanvas(FDeviceCanvas);
  if (InternalCanvas) {
    // The new canvas takes over the old one's settings with auto-repaint off, so copying them
    // causes no repaint. The old canvas is freed by the move below, and one Invalidate follows.
    TTemporaryValue<bool> NoRepaint(FAutoRepaint, false);
    NewCanvas->Assign(*InternalCanvas);
  }
  InternalCanvas = std::move(NewCanvas);
  IDefaultCanvas = CanvasClassName(*InternalCanvas);
  Invalidate();
}

void TCustomKivPanel::SetChartRect(const TRectF& ARect) {
  // Setting a rectangle also switches the custom chart rectangle on.
  FCustomChartRect = true;
  FChartRect = ARect;
  Invalidate();
}

void TCustomKivPanel::PrepareFont3D(const TKivFont& AFont) {
  if (FView3D)
    InternalCanvas->AssignFont3D(AFont);
  else
    InternalCanvas->AssignFont(AFont);
}

void TCustomKivPanel::SetBrushCanvas(TAlphaColor AColor, const TKivBrush& ABrush, TAlphaColor ABackColor) {
  // A hatch in the back colour would not show.
  if (ABrush.Style() != TBrushKind::Solid && AColor == ABackColor)
    AColor = ABackColor == 0xFF000000 ? 0xFFFFFFFF : 0xFF000000;
  InternalCanvas->AssignBrush(ABrush, AColor, ABackColor);
}

bool TCustomKivPanel::CanClip() const {
  // A canvas that rotates fully in a 3D view never clips, even when printing. Printing, then
  // metafiling, defer to the print options.
  if (InternalCanvas->SupportsFullRotation() && FView3D) return false;
  if (FPrinting) return FPrintOptions.ClipWhenPrinting();
  if (InternalCanvas->Metafiling()) return FPrintOptions.ClipWhenMetafiling();
  return true;
}

TPointF TCustomKivPanel::GetCursorPos() const { return ScreenToLocal(MousePosition()); }

// ---- listeners ----

void TCustomKivPanel::AddListener(IKivEventListener* Listener) {
  // Null and already-registered listeners are ignored, so each listener gets an event at most
  // once.
  if (Listener &&
      std::find(IEventListeners.begin(), IEventListeners.end(), Listener) == IEventListeners.end())
    IEventListeners.push_back(Listener);
}

// std::erase removes every occurrence; a listener not in the list is a no-op.
void TCustomKivPanel::RemoveListener(IKivEventListener* Listener) { std::erase(IEventListeners, Listener); }

void TCustomKivPanel::BroadcastEvent(TKivEvent& Event) {
  if (FDestroying) return;
  Event.Sender = this;
  const bool IsMouse = dynamic_cast<const TKivMouseEvent*>(&Event) != nullptr;
  // A listener may remove itself (or others) while it handles the event.
  const std::vector<IKivEventListener*> Listeners = IEventListeners;
  // The loop runs over a copy. A listener removed during the broadcast is skipped; one added
  // during it gets this event only on the next broadcast.
  for (IKivEventListener* Listener : Listeners) {
    if (std::find(IEventListeners.begin(), IEventListeners.end(), Listener) == IEventListeners.end())
      continue;
    Listener->ReceiveEvent(Event);
    // A mouse event stops at the listener that set FCancelMouse; other events reach every
    // listener.
    if (IsMouse && FCancelMouse) break;
  }
}

// ---- copying ----

void TCustomKivPanel::Assign(const TPersistent& Source) {
  const auto* Panel = dynamic_cast<const TCustomKivPanel*>(&Source);
  // A source that is not a panel goes to TPersistent::Assign.
  if (!Panel) return TPersistent::Assign(Source);
  SetBevelInner(Panel->FBevelInner);
  SetBevelOuter(Panel->FBevelOuter);
  SetBevelWidth(Panel->FBevelWidth);
  SetBorder(*Panel->FBorder);
  SetBorderRound(Panel->FBorderRound);
  SetBufferedDisplay(Panel->BufferedDisplay());
  SetColor(Panel->Color());
  SetEmboss(*Panel->FEmboss);
  UpdateProperty(FMargins.Left, Panel->FMargins.Left);
  UpdateProperty(FMargins.Top, Panel->FMargins.Top);
  UpdateProperty(FMargins.Right, Panel->FMargins.Right);
  UpdateProperty(FMargins.Bottom, Panel->FMargins.Bottom);
  SetMarginUnits(Panel->FMarginUnits);
  SetMonochrome(Panel->Monochrome());
  SetPanning(*Panel->FPanning);
  // The print settings are copied as raw fields, and trigger no invalidation.
  FPrintMargins = Panel->FPrintMargins;
  FPrintProportional = Panel->FPrintProportional;
  FPrintResolution = Panel->FPrintResolution;
  SetShadow(*Panel->FShadow);
  // FView3D is set directly rather than through SetView3D, so this field neither invalidates nor
  // sends the view event.
  FView3D = Panel->FView3D;
  SetView3DOptions(*Panel->FView3DOptions);
}

}  // namespace kiv
