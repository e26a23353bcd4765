#pragma once
// The event a tree broadcasts to its listeners at the end of every paint.
#include "kiv/panel/control/KivPanelEvents.h"

namespace kiv {

class TTreeAfterDrawEvent : public TKivEvent {};

}  // namespace kiv
