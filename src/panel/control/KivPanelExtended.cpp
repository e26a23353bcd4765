// TCustomKivPanelExtended: construction, zoom, panning and background
// properties, copying and stored forms.
#include "kiv/panel/control/KivPanelExtended.h"

#include "kiv/canvas/attributes/KivGradient.h"
#include "kiv/component/ClassBuilder.h"
#include "kiv/panel/control/KivPanelSignals.h"
#include "kiv/panel/zoom/KivZoom.h"
#include "panel/base/StreamedEnumNames.h"
#include "platform/KivLimits.h"

namespace kiv {

// Builds the published-property table once, on first call, with TCustomKivPanel's table as parent.
// Each stored predicate writes a value only when it differs from its default: AllowPanning pmBoth,
// ScrollMouseButton mbRight, ZoomWheel pmwNone. BackImage and Gradient are read through the IfAny
// getters and written through BackImage() and Gradient(), which create the object when it is
// missing. Zoom exists for the panel's whole life, so its reader just returns its address.
const TClassInfo& TCustomKivPanelExtended::StaticClassInfo() {
  using T = TCustomKivPanelExtended;
  static const TClassInfo Info =
      TClassBuilder<T>("TCustomKivPanelExtended", &TCustomKivPanel::StaticClassInfo())
          .Enum<TPanningMode>("AllowPanning", &T::AllowPanning, &T::SetAllowPanning,
                              [](const T& P) { return P.AllowPanning() != pmBoth; })
          .Object("BackImage", &T::BackImageIfAny, [](T& P) -> TPersistent& { return P.BackImage(); })
          .Object("Gradient", &T::GradientIfAny, [](T& P) -> TPersistent& { return P.Gradient(); })
          .Enum<TMouseButton>("ScrollMouseButton", &T::ScrollMouseButton, &T::SetScrollMouseButton,
                              [](const T& P) { return P.ScrollMouseButton() != mbRight; })
          .Object(
              "Zoom", [](const T& P) -> const TPersistent* { return &P.Zoom(); },
              [](T& P) -> TPersistent& { return P.Zoom(); })
          .Enum<TMouseWheelStyle>("ZoomWheel", &T::ZoomWheel, &T::SetZoomWheel,
                                  [](const T& P) { return P.ZoomWheel() != pmwNone; })
          .Build();
  return Info;
}

// Only the zoom settings are made with the panel, so FZoom is used without null checks throughout;
// signals, back image and gradient are made on first use.
TCustomKivPanelExtended::TCustomKivPanelExtended(TComponent* AOwner)
    : TCustomKivPanel(AOwner), FZoom(std::make_unique<TKivZoom>()) {}

TCustomKivPanelExtended::~TCustomKivPanelExtended() = default;

// The signal object is made through CreateSignals on the first call only. Code that merely emits,
// such as UndoZoom and NotifyZoom, checks FSignals first, so no signal object exists until
// something asks for it.
TKivPanelSignals& TCustomKivPanelExtended::Signals() {
  if (!FSignals) FSignals = CreateSignals();
  return *FSignals;
}

std::unique_ptr<TKivPanelSignals> TCustomKivPanelExtended::CreateSignals() const {
  return std::make_unique<TKivPanelSignals>();
}

// ---- zoom ----

void TCustomKivPanelExtended::SetZoom(const TKivZoom& Value) { FZoom->Assign(Value); }
// These forward to the zoom object; DefineProperties uses the setters to apply AllowZoom,
// AnimatedZoom and AnimatedZoomSteps from older forms.
bool TCustomKivPanelExtended::AllowZoom() const { return FZoom->Allow(); }
void TCustomKivPanelExtended::SetAllowZoom(bool Value) { FZoom->SetAllow(Value); }
bool TCustomKivPanelExtended::AnimatedZoom() const { return FZoom->Animated(); }
void TCustomKivPanelExtended::SetAnimatedZoom(bool Value) { FZoom->SetAnimated(Value); }
int TCustomKivPanelExtended::AnimatedZoomSteps() const { return FZoom->AnimatedSteps(); }
void TCustomKivPanelExtended::SetAnimatedZoomSteps(int Value) { FZoom->SetAnimatedSteps(Value); }

// ---- background ----

TBackImage& TCustomKivPanelExtended::BackImage() {
  // Made on first access, with a change callback that calls CanvasChanged, so each later edit of
  // the image reaches the panel.
  if (!FBackImage)
    FBackImage = std::make_unique<TBackImage>([this](TPersistent* Sender) { CanvasChanged(Sender); });
  return *FBackImage;
}

// A non-null Value is copied into the image, which is made first if needed. Null drops the image
// and repaints, because the background changes.
void TCustomKivPanelExtended::SetBackImage(const TBackImage* Value) {
  if (Value) return BackImage().Assign(*Value);
  FBackImage.reset();
  Invalidate();
}

// False both when no image object exists and when one exists but is not Valid, so the lazy getter
// can make an empty image without changing this answer.
bool TCustomKivPanelExtended::HasBackImage() const { return FBackImage && FBackImage->Valid(); }

bool TCustomKivPanelExtended::BackImageInside() const { return HasBackImage() && FBackImage->Inside(); }
void TCustomKivPanelExtended::SetBackImageInside(bool Value) { BackImage().SetInside(Value); }
// Unlike BackImageInside, the mode getter and the setters go through BackImage(), so they create
// the image object when none exists.
TKivBackImageMode TCustomKivPanelExtended::BackImageMode() { return BackImage().Mode(); }
void TCustomKivPanelExtended::SetBackImageMode(TKivBackImageMode Value) { BackImage().SetMode(Value); }

TKivGradient& TCustomKivPanelExtended::Gradient() {
  if (!FGradient)
    FGradient = std::make_unique<TKivGradient>([this](TPersistent* Sender) { CanvasChanged(Sender); });
  return *FGradient;
}

// Null drops the gradient, after which GetBackColor falls back to Color().
void TCustomKivPanelExtended::SetGradient(const TKivGradient* Value) {
  if (Value) return Gradient().Assign(*Value);
  FGradient.reset();
}

// The gradient's start colour counts as the background only when a gradient exists and is visible.
// DrawZoomRectangle uses this colour to work out its XOR colours.
TAlphaColor TCustomKivPanelExtended::GetBackColor() const {
  return FGradient && FGradient->Visible() ? FGradient->StartColor() : Color();
}

// ---- copying and stored forms ----

void TCustomKivPanelExtended::Assign(const TPersistent& Source) {
  // These members are copied only from another extended panel; the inherited Assign below runs for
  // every source. A source without a back image or gradient clears this panel's, because the null
  // pointers reach SetBackImage and SetGradient.
  if (const auto* Panel = dynamic_cast<const TCustomKivPanelExtended*>(&Source)) {
    SetBackImage(Panel->FBackImage.get());
    SetGradient(Panel->FGradient.get());
    // Panning mode and scroll button go straight into the fields, without their setters.
    FAllowPanning = Panel->FAllowPanning;
    FScrollMouseButton = Panel->FScrollMouseButton;
    SetZoom(*Panel->FZoom);
  }
  TCustomKivPanel::Assign(Source);
}

// Adds properties that older forms contain but that are not published. Every entry except
// PrintMargins passes {} as its writer and is only read.
void TCustomKivPanelExtended::DefineProperties(TFiler& Filer) {
  TCustomKivPanel::DefineProperties(Filer);
  Filer.DefineProperty("AllowZoom", [this](const TStoredValue& V) { SetAllowZoom(V.AsBoolean()); }, {});
  Filer.DefineProperty("AnimatedZoom", [this](const TStoredValue& V) { SetAnimatedZoom(V.AsBoolean()); }, {});
  // The value is range-checked by AsIntegerIn with 0..MaxAnimatedSteps before the int cast.
  Filer.DefineProperty(
      "AnimatedZoomSteps",
      [this](const TStoredValue& V) { SetAnimatedZoomSteps(int(V.AsIntegerIn(0, MaxAnimatedSteps))); }, {});
  Filer.DefineProperty(
      "PrintMargins",
      [this](const TStoredValue& V) {
        // Any kind other than a list, or a list of a length other than four, raises
        // EPropertyValueError naming the expected form.
        if (V.Kind != TStoredValue::TKind::List || V.List.size() != 4)
          throw EPropertyValueError("a list of four integers");
        // Percentages of the page.
        const auto Margin = [&V](int Index) { return int(V.List[std::size_t(Index)].AsIntegerIn(0, 100)); };
        // The order Left, Top, Right, Bottom is the same order the writer below uses.
        SetPrintMargins(TRect{Margin(0), Margin(1), Margin(2), Margin(3)});
      },
      [this]() -> std::optional<TStoredValue> {
        const TRect& Margins = PrintMargins();
        // The default of 15 on every side is not written. For example, {10, 15, 15, 15} is written
        // as a list of four integers.
        if (Margins == TRect{15, 15, 15, 15}) return std::nullopt;
        return TStoredValue::FromList(
            {TStoredValue::FromInteger(Margins.Left), TStoredValue::FromInteger(Margins.Top),
             TStoredValue::FromInteger(Margins.Right), TStoredValue::FromInteger(Margins.Bottom)});
      });
}

}  // namespace kiv
