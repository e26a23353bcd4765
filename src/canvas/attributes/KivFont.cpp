/*
 * Implements TKivFont, which extends the base font with an optional brush, outline, emboss and
 * shadow. These are held together in a TParts block that is allocated only on first need. Until a
 * brush exists, the colour lives in the font face; once Brush() creates one, colour reads and
 * writes go to the brush. Every part is given the font's change handler, and SetOnChange passes a
 * new handler on to the parts made so far. Assign and the copy constructor keep this font's own
 * default colour and style, against which Color and Style decide whether they are stored.
 */
#include "kiv/canvas/attributes/KivFont.h"

#include <cmath>

#include "kiv/component/ClassBuilder.h"
#include "platform/KivLimits.h"
#include "platform/SystemFont.h"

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

// Creates the part with Changed on the first call. Later calls return the existing part and leave
// its handler alone.
template <class T>
T& Lazy(std::unique_ptr<T>& Field, const TNotifyEvent& Changed) {
  if (!Field) Field = std::make_unique<T>(Changed);
  return *Field;
}

}  // namespace

const TClassInfo& TKivFont::StaticClassInfo() {
  using F = TKivFont;
  // Properties using Never are read when present but never written. Gradient and Picture live in
  // the brush, which is written as Brush.
  const auto Never = [](const F&) { return false; };
  static const TClassInfo Info =
      TClassBuilder<F>("TKivFont", &TFont::StaticClassInfo())
          .Color("Color", &F::Color, &F::SetColor,
                 [](const F& X) { return X.Color() != X.Face().DefaultColor; })
          .String("Name", &F::Name, &F::SetName, Never)
          .String("Family", &F::Family, &F::SetFamily,
                  [](const F& X) { return X.Family() != DefaultFontFamily(); })
          .Float(
              "Size", &F::Size, &F::SetSize,
              [](const F& X) { return X.Size() != static_cast<float>(DefaultFontSize()); }, -MaxFontSize,
              MaxFontSize)
          .Float("SizeFloat", &F::SizeFloat, &F::SetSizeFloat, Never, -MaxFontSize, MaxFontSize)
          .Object(
              "Brush", [](const F& X) -> const TKivBrush* { return &X.StoredBrush(); },
              [](F& X) -> TKivBrush& { return X.Brush(); })
          .Float(
              "Depth", &F::Depth, &F::SetDepth, [](const F& X) { return X.Depth() != 0; }, -MaxPartSize,
              MaxPartSize)
          .Object("Emboss", &F::EmbossIfAny, [](F& X) -> TKivEmboss& { return X.Emboss(); })
          .Object(
              "Gradient",
              [](const F& X) { return X.BrushIfAny() ? X.BrushIfAny()->GradientIfAny() : nullptr; },
              [](F& X) -> TKivGradient& { return X.Gradient(); }, Never)
          .Integer(
              "InterCharSize", &F::InterCharSize, &F::SetInterCharSize,
              [](const F& X) { return X.InterCharSize() != 0; }, -MaxPartSize, MaxPartSize)
          .Object("OutLine", &F::OutLineIfAny, [](F& X) -> TKivHiddenPen& { return X.OutLine(); })
          .Object(
              "Picture", [](const F& X) { return X.BrushIfAny() ? X.BrushIfAny()->ImageIfAny() : nullptr; },
              [](F& X) -> TKivPicture& { return X.Picture(); }, Never)
          .Enum<TFontQuality>("Quality", &F::Quality, &F::SetQuality,
                              [](const F& X) { return X.Quality() != fqDefault; })
          .Object("Shadow", &F::ShadowIfAny, [](F& X) -> TKivShadow& { return X.Shadow(); })
          .Set<TFontStyle>("Style", &F::Style, &F::SetStyle,
                           [](const F& X) { return X.Style() != X.Face().DefaultStyle; })
          .Build();
  return Info;
}

struct TKivFont::TParts {
  std::unique_ptr<TKivBrush> Brush;
  std::unique_ptr<TKivHiddenPen> OutLine;
  std::unique_ptr<TKivEmboss> Emboss;
  std::unique_ptr<TKivShadow> Shadow;
};

TKivFont::TKivFont(TNotifyEvent ChangedEvent) { TFont::SetOnChange(std::move(ChangedEvent)); }

TKivFont::TKivFont(const TKivFont& Source, TNotifyEvent ChangedEvent) : TFont(Source) {
  // The stored defaults of a new font, which Assign keeps.
  const TFontFace New;
  // Rewrites the face only when the copy brought defaults that differ from a new font's. The parts
  // are then copied only if Source has any, so a plain font allocates no TParts.
  if (Face().DefaultColor != New.DefaultColor || Face().DefaultStyle != New.DefaultStyle)
    StoreFace([&New](TFontFace& Face) {
      Face.DefaultColor = New.DefaultColor;
      Face.DefaultStyle = New.DefaultStyle;
    });
  // The brush and the other parts.
  if (Source.FParts) Assign(Source);
  // Told of changes from here on only, as a font given its owner's handler
  // after the copy.
  SetOnChange(std::move(ChangedEvent));
}

TKivFont::~TKivFont() = default;

// Allocates even from const members. BrushIfAny and the other IfAny readers test for a part
// without creating the block.
TKivFont::TParts& TKivFont::Parts() const {
  if (!FParts) FParts = std::make_unique<TParts>();
  return *FParts;
}

// Example: before any brush exists, SetColor changes Face().Color. Once Brush() has been called,
// SetColor changes the brush's colour and Face().Color keeps its old value.
TAlphaColor TKivFont::Color() const { return BrushIfAny() ? FParts->Brush->Color() : Face().Color; }

void TKivFont::SetColor(TAlphaColor Value) {
  if (BrushIfAny())
    FParts->Brush->SetColor(Value);
  else
    ChangeFace([Value](TFontFace& Face) { Face.Color = Value; });
}

// The new brush takes the face's default and current colour before it receives the handler. Those
// first settings therefore reach no listener of the font.
TKivBrush& TKivFont::Brush() const {
  std::unique_ptr<TKivBrush>& Own = Parts().Brush;
  if (!Own) {
    Own = std::make_unique<TKivBrush>();
    Own->SetDefaultColor(Face().DefaultColor);
    Own->SetColor(Face().Color);
    Own->SetOnChange(OnChange());
  }
  return *Own;
}

const TKivBrush* TKivFont::BrushIfAny() const { return FParts ? FParts->Brush.get() : nullptr; }

const TKivBrush& TKivFont::StoredBrush() const {
  if (const TKivBrush* Own = BrushIfAny()) return *Own;
  // Only ever read, and filled again before each use.
  thread_local TKivBrush StandIn;
  StandIn.SetDefaultColor(Face().DefaultColor);
  StandIn.SetColor(Face().Color);
  return StandIn;
}

// Copies into the brush, creating it if needed, then notifies once more through DoChanged.
void TKivFont::SetBrush(const TKivBrush& Value) {
  Brush().Assign(Value);
  DoChanged();
}

void TKivFont::SetDepth(double Value) {
  ChangeFace([Value](TFontFace& Face) { Face.Depth = Value; });
}

void TKivFont::SetInterCharSize(int Value) {
  ChangeFace([Value](TFontFace& Face) { Face.InterCharSize = Value; });
}

void TKivFont::SetQuality(TFontQuality Value) {
  ChangeFace([Value](TFontFace& Face) { Face.Quality = Value; });
}

TKivHiddenPen& TKivFont::OutLine() { return Lazy(Parts().OutLine, OnChange()); }
TKivEmboss& TKivFont::Emboss() { return Lazy(Parts().Emboss, OnChange()); }
TKivShadow& TKivFont::Shadow() { return Lazy(Parts().Shadow, OnChange()); }

const TKivHiddenPen* TKivFont::OutLineIfAny() const { return FParts ? FParts->OutLine.get() : nullptr; }
const TKivEmboss* TKivFont::EmbossIfAny() const { return FParts ? FParts->Emboss.get() : nullptr; }
const TKivShadow* TKivFont::ShadowIfAny() const { return FParts ? FParts->Shadow.get() : nullptr; }

// A null Value frees the part; otherwise it is created with the font's handler and copies Value.
// DoChanged fires in both cases.
void TKivFont::SetOutLine(const TKivPen* Value) {
  CopyOrFree(Parts().OutLine, Value, OnChange());
  DoChanged();
}

void TKivFont::SetEmboss(const TKivShadow* Value) {
  CopyOrFree(Parts().Emboss, Value, OnChange());
  DoChanged();
}

void TKivFont::SetShadow(const TKivShadow* Value) {
  CopyOrFree(Parts().Shadow, Value, OnChange());
  DoChanged();
}

// Sets both the current and the default colour in the face, and passes the default on to a brush
// that already exists.
void TKivFont::SetDefaultColor(TAlphaColor AColor) {
  StoreFace([AColor](TFontFace& Face) { Face.Color = Face.DefaultColor = AColor; });
  if (BrushIfAny()) FParts->Brush->SetDefaultColor(AColor);
}

void TKivFont::SetDefaultStyle(TFontStyles AStyle) {
  StoreFace([AStyle](TFontFace& Face) { Face.Style = Face.DefaultStyle = AStyle; });
}

// The parts are created with OnChange() and must be updated here, or they would keep calling the
// old handler.
void TKivFont::SetOnChange(TNotifyEvent Value) {
  TFont::SetOnChange(std::move(Value));
  if (!FParts) return;
  if (FParts->Brush) FParts->Brush->SetOnChange(OnChange());
  if (FParts->OutLine) FParts->OutLine->SetOnChange(OnChange());
  if (FParts->Emboss) FParts->Emboss->SetOnChange(OnChange());
  if (FParts->Shadow) FParts->Shadow->SetOnChange(OnChange());
}

// A source that is not a TKivFont goes to TFont::Assign; copying itself does nothing.
void TKivFont::Assign(const TPersistent& Source) {
  const auto* Other = dynamic_cast<const TKivFont*>(&Source);
  if (!Other) {
    TFont::Assign(Source);
    return;
  }
  if (Other == this) return;
  // Every value but this font's own stored defaults.
  const TAlphaColor DefaultColor = Face().DefaultColor;
  const TFontStyles DefaultStyle = Face().DefaultStyle;
  AssignFace(*Other);
  StoreFace([DefaultColor, DefaultStyle](TFontFace& Face) {
    Face.DefaultColor = DefaultColor;
    Face.DefaultStyle = DefaultStyle;
  });
  if (Other->BrushIfAny() || BrushIfAny()) Brush().Assign(Other->StoredBrush());
  // Returns before Parts() when neither font has a TParts block, so no empty block is allocated.
  if (!FParts && !Other->FParts) return;
  // Any part Other lacks is freed here, and a part Other has is copied.
  CopyOrFree(Parts().Emboss, Other->EmbossIfAny(), OnChange());
  CopyOrFree(Parts().OutLine, Other->OutLineIfAny(), OnChange());
  CopyOrFree(Parts().Shadow, Other->ShadowIfAny(), OnChange());
}

void TKivFont::DefineProperties(TFiler& Filer) {
  TFont::DefineProperties(Filer);
  Filer.DefineProperty("Height",
                       [this](const TStoredValue& Value) {
                         // Height is a stored pixel height at 96 per inch, converted to points
                         // with the sign flipped. Example: Height -16 gives -16 * -72 / 96 = 12
                         // points. Height is only read, never written.
                         const double Points = static_cast<double>(Value.AsInteger()) * -72.0 / 96.0;
                         if (std::abs(Points) > MaxFontSize)
                           throw EPropertyValueError("a font height within the font size limit");
                         SetSize(static_cast<float>(Points));
                       },
                       {});
}

}  // namespace kiv
