#pragma once
// TKivShape: the framed shape with its published properties, as chart tools
// and stored forms use it.
#include "kiv/panel/shapes/KivCustomShape.h"

namespace kiv {

/// The framed shape with its published properties.
class TKivShape : public TKivCustomShape {
  KIV_PERSISTENT(TKivShape)

 public:
  using TKivCustomShape::TKivCustomShape;

  // The class reference of TKivShape: a new shape on AOwner.
  static std::unique_ptr<TKivCustomShape> CreateShape(TCustomKivPanel* AOwner);
};

}  // namespace kiv
