#pragma once
// TConnectionFormat: the framed box drawn behind a connection's text; hidden
// until made visible.
#include "kiv/panel/shapes/KivCustomShape.h"

namespace kiv {

/// The framed box behind a connection's text; hidden until made visible.
class TConnectionFormat : public TKivCustomShape {
  KIV_PERSISTENT(TConnectionFormat)

 public:
  explicit TConnectionFormat(TCustomKivPanel* AOwner = nullptr);
};

}  // namespace kiv
