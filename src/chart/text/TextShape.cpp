// TKivCustomShapePosition: the place set by hand; TTextShape: the published
// properties of a text shape.
#include "kiv/chart/text/TextShape.h"

#include "kiv/panel/control/KivPanel.h"
#include "kiv/platform/KivMath.h"
#include "panel/shapes/FramedShapeProperties.h"
#include "platform/KivLimits.h"

namespace kiv {

// The class info adds no stored properties of its own.
const TClassInfo& TKivCustomShapePosition::StaticClassInfo() {
  static const TClassInfo Info{"TKivCustomShapePosition", &TCustomTextShape::StaticClassInfo(), {}, {}};
  return Info;
}

// With a parent chart the change goes through the panel's UpdateProperty; without one the field is
// set directly.
void TKivCustomShapePosition::SetCustomPosition(bool Value) {
  if (TCustomKivPanel* Panel = ParentChart())
    Panel->UpdateProperty(FCustomPosition, Value);
  else
    FCustomPosition = Value;
}

// Left and Top read the rounded edges of ShapeBounds.
int TKivCustomShapePosition::Left() const { return Round(ShapeBounds().Left); }
int TKivCustomShapePosition::Top() const { return Round(ShapeBounds().Top); }
void TKivCustomShapePosition::SetLeft(int Value) { SetEdge(&TRectF::Left, Value); }
void TKivCustomShapePosition::SetTop(int Value) { SetEdge(&TRectF::Top, Value); }

// Any write marks the position as custom, even an unchanged one. Only the chosen edge moves:
// setting Left to 50 on bounds 10..110 gives 50..110, so the far edge stays put. The chart is
// invalidated only when the edge changed.
void TKivCustomShapePosition::SetEdge(float TRectF::*Edge, int Value) {
  FCustomPosition = true;
  TRectF Bounds = ShapeBounds();
  if (Bounds.*Edge == float(Value)) return;
  Bounds.*Edge = float(Value);
  SetShapeBounds(Bounds);
  if (TCustomKivPanel* Panel = ParentChart()) Panel->Invalidate();
}

// CustomPosition is copied before the base Assign.
void TKivCustomShapePosition::Assign(const TPersistent& Source) {
  if (const auto* Other = dynamic_cast<const TKivCustomShapePosition*>(&Source))
    FCustomPosition = Other->FCustomPosition;
  // The framed shape's settings bring the place (ShapeBounds) along.
  TCustomTextShape::Assign(Source);
}

// PublishFramedShape adds the framed-shape properties before the text ones. Left and Top are
// stored only while CustomPosition is set and range over ±MaxControlSide. CustomPosition and
// TextAlignment are stored only when they differ from their defaults.
const TClassInfo& TTextShape::StaticClassInfo() {
  using S = TTextShape;
  static const TClassInfo Info = [] {
    TClassBuilder<S> Builder("TTextShape", &TKivCustomShapePosition::StaticClassInfo());
    return PublishFramedShape(Builder)
        .Enum<TAlignment>("Alignment", &S::Alignment, &S::SetAlignment,
                          [](const S& X) { return X.Alignment() != taLeftJustify; })
        .Boolean("AutoSize", &S::AutoSize, &S::SetAutoSize, [](const S& X) { return !X.AutoSize(); })
        .Boolean("ClipText", &S::ClipText, &S::SetClipText, [](const S& X) { return !X.ClipText(); })
        .Integer(
            "Cursor", &S::Cursor, &S::SetCursor, [](const S& X) { return X.Cursor() != crDefault; },
            MinCursorId, MaxCursorId)
        .Boolean("CustomPosition", &S::CustomPosition, &S::SetCustomPosition,
                 [](const S& X) { return X.CustomPosition() != X.DefaultCustomPosition(); })
        .Integer(
            "Left", &S::Left, &S::SetLeft, [](const S& X) { return X.CustomPosition(); }, -MaxControlSide,
            MaxControlSide)
        .Integer(
            "Top", &S::Top, &S::SetTop, [](const S& X) { return X.CustomPosition(); }, -MaxControlSide,
            MaxControlSide)
        .Object(
            "Margins", [](const S& X) -> const TPersistent* { return &X.Margins(); },
            [](S& X) -> TPersistent& { return X.Margins(); })
        .String("Text", &S::Text, &S::SetText, [](const S& X) { return !X.Text().isEmpty(); })
        .Enum<TAlignment>("TextAlignment", &S::TextAlignment, &S::SetTextAlignment,
                          [](const S& X) { return X.TextAlignment() != X.DefaultTextAlignment(); })
        .Enum<TTextFormat>("TextFormat", &S::TextFormat, &S::SetTextFormat,
                           [](const S& X) { return X.TextFormat() != ttfNormal; })
        .Enum<TVertTextAlign>("VertTextAlign", &S::VertTextAlign, &S::SetVertTextAlign,
                              [](const S& X) { return X.VertTextAlign() != vtaCenter; })
        .Build();
  }();
  return Info;
}

}  // namespace kiv
