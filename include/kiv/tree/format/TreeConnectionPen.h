#pragma once
// TTreeConnectionPen: the dotted grey pen of connections and control vectors.
#include "kiv/canvas/attributes/KivPen.h"

namespace kiv {

/// The dotted grey pen of connections.
class TTreeConnectionPen : public TKivPen {
  KIV_PERSISTENT(TTreeConnectionPen)

 public:
  explicit TTreeConnectionPen(TNotifyEvent OnChangeEvent = {});
};

}  // namespace kiv
