/*
 * Gives the blend object empty defaults: construction, SetRectangle and DoBlend do nothing.
 */
#include "kiv/canvas/contract/KivBlend.h"

namespace kiv {

TKivBlend::TKivBlend(TKivCanvas&, const TRectF&) {}

TKivBlend::~TKivBlend() = default;

void TKivBlend::SetRectangle(const TRectF&) {}

void TKivBlend::DoBlend(TKivTransparency) {}

}  // namespace kiv
