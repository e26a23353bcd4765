#pragma once
// Scope guards for canvas state that a drawing step switches on and must
// switch off again, also when the step fails.
#include <memory>

#include "kiv/canvas/contract/KivCanvas.h"

namespace kiv {

/// Removes the canvas clip on leaving the scope; a null canvas does nothing.
class TClipScope {
 public:
  explicit TClipScope(TKivCanvas* ACanvas) : FCanvas(ACanvas) {}
  ~TClipScope() {
    if (FCanvas) FCanvas->UnClipRectangle();
  }
  TClipScope(const TClipScope&) = delete;
  TClipScope& operator=(const TClipScope&) = delete;

 private:
  TKivCanvas* FCanvas;
};

/// Draws at the given transparency until the scope ends.
class TBlendScope {
 public:
  TBlendScope(TKivCanvas& ACanvas, const TRectF& R, TKivTransparency ATransparency)
      : FCanvas(ACanvas), FBlend(ACanvas.BeginBlending(R, ATransparency)) {}
  ~TBlendScope() { FCanvas.EndBlending(std::move(FBlend)); }
  TBlendScope(const TBlendScope&) = delete;
  TBlendScope& operator=(const TBlendScope&) = delete;

 private:
  TKivCanvas& FCanvas;
  std::unique_ptr<TKivBlend> FBlend;
};

}  // namespace kiv
