#include "kiv/canvas/attributes/KivFont.h"

#include <cmath>

#include "kiv/component/ClassBuilder.h"
#include "kiv/platform/KivLimits.h"
#include "kiv/platform/SystemFont.h"

namespace kiv {
namespace {

// Copies Source into the lazily created Target, or frees Target when Source has none.
template <class TTarget, class TSource>
void CopyOrFree(std::unique_ptr<TTarget>& Target, const TSource* Source, const TNotifyEvent& Changed) {
  if (!Source) {
    Target.reset();
    return;
  }
  if (!Target) Target = std::make_unique<TTarget>(Changed);
  Target->Assign(*Source);
}

template <class T>
T& Lazy(std::unique_ptr<T>& Field, const TNotifyEvent& Changed) {
  if (!Field) Field = std::make_unique<T>(Changed);
  return *Field;
}

}  // namespace

const TClassInfo& TKivFont::StaticClassInfo() {
  using F = TKivFont;
  const auto Never = [](const F&) { return false; };
  static const TClassInfo Info =
      TClassBuilder<F>("TKivFont", &TFont::StaticClassInfo())
          .Color("Color", &F::Color, &F::SetColor, [](const F& X) { return X.Color() != X.IDefColor; })
          .String("Name", &F::Name, &F::SetName, Never)
          .String("Family", &F::Family, &F::SetFamily,
                  [](const F& X) { return X.Family() != DefaultFontFamily(); })
          .Float(
              "Size", &F::Size, &F::SetSize,
              [](const F& X) { return X.Size() != static_cast<float>(DefaultFontSize()); }, -MaxFontSize,
              MaxFontSize)
          .Float("SizeFloat", &F::SizeFloat, &F::SetSizeFloat, Never, -MaxFontSize, MaxFontSize)
          .Object(
              "Brush", [](const F& X) -> const TKivBrush* { return &X.Brush(); },
              [](F& X) -> TKivBrush& { return X.Brush(); })
          .Float("Depth", &F::Depth, &F::SetDepth, [](const F& X) { return X.Depth() != 0; })
          .Object("Emboss", &F::EmbossIfAny, [](F& X) -> TKivEmboss& { return X.Emboss(); })
          .Object(
              "Gradient", [](const F& X) { return X.Brush().GradientIfAny(); },
              [](F& X) -> TKivGradient& { return X.Gradient(); }, Never)
          .Integer("InterCharSize", &F::InterCharSize, &F::SetInterCharSize,
                   [](const F& X) { return X.InterCharSize() != 0; })
          .Object("OutLine", &F::OutLineIfAny, [](F& X) -> TKivHiddenPen& { return X.OutLine(); })
          .Object(
              "Picture", [](const F& X) { return X.Brush().ImageIfAny(); },
              [](F& X) -> TKivPicture& { return X.Picture(); }, Never)
          .Enum<TFontQuality>("Quality", &F::Quality, &F::SetQuality,
                              [](const F& X) { return X.Quality() != fqDefault; })
          .Object("Shadow", &F::ShadowIfAny, [](F& X) -> TKivShadow& { return X.Shadow(); })
          .Set<TFontStyle>("Style", &F::Style, &F::SetStyle,
                           [](const F& X) { return X.Style() != X.IDefStyle; })
          .Build();
  return Info;
}

TKivFont::TKivFont(TNotifyEvent ChangedEvent) : FBrush(std::make_unique<TKivBrush>(ChangedEvent)) {
  FBrush->SetDefaultColor(IDefColor);
  TFont::SetOnChange(std::move(ChangedEvent));
}

TKivFont::~TKivFont() = default;

template <class TValue>
void TKivFont::Change(TValue& Field, TValue Value) {
  if (Field == Value) return;
  Field = Value;
  DoChanged();
}

void TKivFont::SetBrush(const TKivBrush& Value) {
  FBrush->Assign(Value);
  DoChanged();
}

void TKivFont::SetDepth(double Value) { Change(FDepth, Value); }
void TKivFont::SetInterCharSize(int Value) { Change(FInterCharSize, Value); }
void TKivFont::SetQuality(TFontQuality Value) { Change(FQuality, Value); }

TKivHiddenPen& TKivFont::OutLine() { return Lazy(FOutLine, OnChange()); }
TKivEmboss& TKivFont::Emboss() { return Lazy(FEmboss, OnChange()); }
TKivShadow& TKivFont::Shadow() { return Lazy(FShadow, OnChange()); }

void TKivFont::SetOutLine(const TKivPen* Value) {
  CopyOrFree(FOutLine, Value, OnChange());
  DoChanged();
}

void TKivFont::SetEmboss(const TKivShadow* Value) {
  CopyOrFree(FEmboss, Value, OnChange());
  DoChanged();
}

void TKivFont::SetShadow(const TKivShadow* Value) {
  CopyOrFree(FShadow, Value, OnChange());
  DoChanged();
}

void TKivFont::SetDefaultColor(TAlphaColor AColor) {
  FBrush->SetDefaultColor(AColor);
  IDefColor = AColor;
}

void TKivFont::SetDefaultStyle(TFontStyles AStyle) {
  StoreStyle(AStyle);
  IDefStyle = AStyle;
}

void TKivFont::SetOnChange(TNotifyEvent Value) {
  TFont::SetOnChange(std::move(Value));
  FBrush->SetOnChange(OnChange());
  if (FOutLine) FOutLine->SetOnChange(OnChange());
  if (FEmboss) FEmboss->SetOnChange(OnChange());
  if (FShadow) FShadow->SetOnChange(OnChange());
}

void TKivFont::Assign(const TPersistent& Source) {
  if (const auto* Other = dynamic_cast<const TKivFont*>(&Source)) {
    if (Other == this) return;
    FBrush->Assign(*Other->FBrush);
    FDepth = Other->FDepth;
    CopyOrFree(FEmboss, Other->FEmboss.get(), OnChange());
    FInterCharSize = Other->FInterCharSize;
    CopyOrFree(FOutLine, Other->FOutLine.get(), OnChange());
    FQuality = Other->FQuality;
    CopyOrFree(FShadow, Other->FShadow.get(), OnChange());
  }
  TFont::Assign(Source);
}

void TKivFont::DefineProperties(TFiler& Filer) {
  TFont::DefineProperties(Filer);
  Filer.DefineProperty("Height",
                       [this](const TStoredValue& Value) {
                         const double Points = static_cast<double>(Value.AsInteger()) * -72.0 / 96.0;
                         if (std::abs(Points) > MaxFontSize)
                           throw EPropertyValueError("a font height within the font size limit");
                         SetSize(static_cast<float>(Points));
                       },
                       {});
}

}  // namespace kiv
