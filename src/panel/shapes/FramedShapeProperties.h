/*
 * PublishFramedShape adds the published properties shared by framed shapes to the class builder of
 * a shape type S and returns the same builder, so more calls can follow before Build. Optional
 * parts such as Corners, Emboss, Picture, Shadow and ShapeCallout are read through IfAny getters
 * and written through getters that return a reference. Stored predicates leave out default values,
 * so forms only list what differs.
 */
#pragma once
// The published properties that every framed shape class shares, added to
// the class builder of any TKivCustomShape descendant.
#include "kiv/canvas/attributes/KivGradient.h"
#include "kiv/component/ClassBuilder.h"
#include "kiv/panel/shapes/KivCustomShape.h"
#include "platform/KivLimits.h"

namespace kiv {

// The builder's type depends on S, so its Enum member template needs the template keyword below.
template <class S>
TClassBuilder<S>& PublishFramedShape(TClassBuilder<S>& Builder) {
  // The defaults left out are Angle 0 (in ±MaxAngle), Bevel bvNone, BevelWidth 2, ChildLayout
  // slTopBottom, Color 0xFFFFFFFF, RoundSize 16, ShapeStyle fosRectangle and Transparency 0 (in
  // 0..100). Transparent and Visible compare with each shape's own defaults, and Children is
  // written only when non-empty. Gradient's predicate always returns false, so it is never written
  // as a separate property.
  return Builder
      .Integer(
          "Angle", &S::Angle, &S::SetAngle, [](const S& X) { return X.Angle() != 0; }, -MaxAngle, MaxAngle)
      .template Enum<TPanelBevel>("Bevel", &S::Bevel, &S::SetBevel,
                                  [](const S& X) { return X.Bevel() != bvNone; })
      .Integer(
          "BevelWidth", &S::BevelWidth, &S::SetBevelWidth, [](const S& X) { return X.BevelWidth() != 2; }, 0,
          MaxBevelWidth)
      .Object(
          "Brush", [](const S& X) -> const TKivBrush* { return &X.Brush(); },
          [](S& X) -> TKivBrush& { return X.Brush(); })
      .Collection(
          "Children", [](const S& X) -> const TKivShapes* { return &X.Children(); },
          [](S& X) -> TKivShapes& { return X.Children(); },
          [](const S& X) { return X.Children().Count() > 0; })
      .template Enum<TKivShapeLayout>("ChildLayout", &S::ChildLayout, &S::SetChildLayout,
                                      [](const S& X) { return X.ChildLayout() != slTopBottom; })
      .Color("Color", &S::Color, &S::SetColor, [](const S& X) { return X.Color() != 0xFFFFFFFF; })
      .Object("Corners", &S::CornersIfAny, [](S& X) -> TKivCorners& { return X.Corners(); })
      .Object("Emboss", &S::EmbossIfAny, [](S& X) -> TKivEmboss& { return X.Emboss(); })
      .Object(
          "Font", [](const S& X) -> const TKivFont* { return &X.Font(); },
          [](S& X) -> TKivFont& { return X.Font(); })
      .Object(
          "Frame", [](const S& X) -> const TKivPen* { return &X.Frame(); },
          [](S& X) -> TKivPen& { return X.Frame(); })
      // The brush's gradient, stored with the brush.
      .Object(
          "Gradient", [](const S& X) { return X.Brush().GradientIfAny(); },
          [](S& X) -> TKivGradient& { return X.Gradient(); }, [](const S&) { return false; })
      .Object("Picture", &S::PictureIfAny, [](S& X) -> TBackImage& { return X.Picture(); })
      .Integer(
          "RoundSize", &S::RoundSize, &S::SetRoundSize, [](const S& X) { return X.RoundSize() != 16; }, 0,
          MaxPartSize)
      .Object("Shadow", &S::ShadowIfAny, [](S& X) -> TKivShadow& { return X.Shadow(); })
      .Object("ShapeCallout", &S::ShapeCalloutIfAny, [](S& X) -> TShapeCallout& { return X.ShapeCallout(); })
      .template Enum<TChartObjectShapeStyle>("ShapeStyle", &S::ShapeStyle, &S::SetShapeStyle,
                                             [](const S& X) { return X.ShapeStyle() != fosRectangle; })
      .Integer(
          "Transparency", &S::Transparency, &S::SetTransparency,
          [](const S& X) { return X.Transparency() != 0; }, 0, 100)
      .Boolean("Transparent", &S::Transparent, &S::SetTransparent,
               [](const S& X) { return X.Transparent() != X.DefaultTransparent(); })
      .Boolean("Visible", &S::Visible, &S::SetVisible,
               [](const S& X) { return X.Visible() != X.DefaultVisible(); });
}

}  // namespace kiv
