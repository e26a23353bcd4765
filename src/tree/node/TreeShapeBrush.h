#pragma once
// TTreeShapeBrush: the fill of a node, white unless changed.
#include "kiv/canvas/attributes/KivBrush.h"

namespace kiv {

/// The fill of a node, white unless changed.
class TTreeShapeBrush : public TKivBrush {
  KIV_PERSISTENT(TTreeShapeBrush)

 public:
  explicit TTreeShapeBrush(TNotifyEvent OnChangeEvent = {});
};

}  // namespace kiv
