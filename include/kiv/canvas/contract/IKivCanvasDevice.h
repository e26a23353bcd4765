#pragma once
// IKivCanvasDevice: what a canvas tells about the surface it draws on — its
// back colour and mode, what it supports, monochrome output — and that
// surface's pixels and buffer.
#include <cstdint>

#include "kiv/platform/KivTypes.h"

namespace kiv {

enum TCanvasBackMode : std::uint8_t { cbmNone, cbmTransparent, cbmOpaque };

class IKivCanvasDevice {
 public:
  virtual ~IKivCanvasDevice() = default;

  virtual TAlphaColor BackColor() const = 0;
  virtual void SetBackColor(TAlphaColor Value) = 0;
  virtual TCanvasBackMode BackMode() const = 0;
  virtual void SetBackMode(TCanvasBackMode Value) = 0;
  virtual bool IsNoBMPGrid() const = 0;
  virtual bool Monochrome() const = 0;
  virtual void SetMonochrome(bool Value) = 0;
  virtual bool SupportsFullRotation() const = 0;
  virtual bool SupportsXORMode() const = 0;
  // Whether drawing goes to an off-screen buffer first.
  virtual bool UseBuffer() const = 0;
  virtual void SetUseBuffer(bool Value) = 0;
  // The buffer no longer shows the drawing: the next pass draws everything.
  virtual void Invalidate() = 0;
  virtual TAlphaColor GetPixel(int X, int Y) = 0;
  virtual void SetPixel(int X, int Y, TAlphaColor Value) = 0;
  virtual void ResetFastLine() = 0;
};

}  // namespace kiv
