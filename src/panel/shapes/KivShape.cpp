/*
 * Registers TKivShape once with the published framed-shape properties, and supplies CreateShape,
 * the factory custom shapes give for their children.
 */
#include "kiv/panel/shapes/KivShape.h"

#include "panel/shapes/FramedShapeProperties.h"

namespace kiv {

const TClassInfo& TKivShape::StaticClassInfo() {
  static const TClassInfo Info = [] {
    TClassBuilder<TKivShape> Builder("TKivShape", &TKivCustomShape::StaticClassInfo());
    return PublishFramedShape(Builder).Build();
  }();
  return Info;
}

std::unique_ptr<TKivCustomShape> TKivShape::CreateShape(TCustomKivPanel* AOwner) {
  return std::make_unique<TKivShape>(AOwner);
}

}  // namespace kiv
