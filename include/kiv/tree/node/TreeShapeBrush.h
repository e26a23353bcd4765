#pragma once
// TTreeShapeBrush: the fill of a node, white unless changed.
#include "kiv/canvas/attributes/KivBrush.h"

namespace kiv {

/// The fill of a node, white unless changed.
class TTreeShapeBrush : public TKivBrush {
  KIV_PERSISTENT(TTreeShapeBrush)

 public:
  explicit TTreeShapeBrush(TNotifyEvent OnChangeEvent = {});

  // A brush as made, white: a node whose fill is a plain colour draws with
  // it and its own colour.
  static const TTreeShapeBrush& Plain();
};

}  // namespace kiv
