#pragma once
// TBackImage: a picture with a placement mode (stretched, tiled, centred or
// placed) that a panel or a shape draws into a rectangle.
#include <cstdint>

#include "kiv/canvas/attributes/KivPicture.h"
#include "kiv/canvas/contract/KivCanvas.h"
#include "kiv/component/EnumNames.h"
#include "kiv/platform/KivTypes.h"

namespace kiv {

class TCustomKivPanel;

enum TKivBackImageMode : std::uint8_t { pbmStretch, pbmTile, pbmCenter, pbmCustom };

/// A picture that a panel or shape draws into a rectangle: stretched, tiled, centred or placed.
class TBackImage : public TKivPicture {
  KIV_PERSISTENT(TBackImage)

 public:
  using TKivPicture::TKivPicture;

  int Bottom() const { return FBottom; }
  void SetBottom(int Value);
  TCanvasStretchQuality DrawQuality() const { return FDrawQuality; }
  void SetDrawQuality(TCanvasStretchQuality Value);
  // The panel draws the image inside its content area instead of behind everything.
  bool Inside() const { return FInside; }
  void SetInside(bool Value);
  int Left() const { return FLeft; }
  void SetLeft(int Value);
  TKivBackImageMode Mode() const { return FMode; }
  void SetMode(TKivBackImageMode Value);
  int Right() const { return FRight; }
  void SetRight(int Value);
  int Top() const { return FTop; }
  void SetTop(int Value);

  // (Left, Top, Right, Bottom), where a Right or Bottom of 0 stands for the
  // bitmap's own width or height. Writing rounds the four values.
  TRectF Bounds() const;
  void SetBounds(const TRectF& Value);

  // Draws the filtered bitmap into Rect by Mode, at depth Z, on the panel's
  // canvas. The centred and placed modes paint the frame of an extended
  // panel behind the bitmap first.
  void Draw(TCustomKivPanel& Panel, const TRectF& Rect, int Z = 0);

  // The seven placement values, then filters and bitmap, silently.
  void Assign(const TPersistent& Source) override;

 private:
  template <class TValue>
  void Change(TValue& Field, TValue Value);

  int FBottom = 0;
  TCanvasStretchQuality FDrawQuality = sqHigh;
  bool FInside = false;
  int FLeft = 0;
  TKivBackImageMode FMode = pbmStretch;
  int FRight = 0;
  int FTop = 0;
};

}  // namespace kiv

KIV_ENUM_NAMES(kiv::TKivBackImageMode, "pbmStretch", "pbmTile", "pbmCenter", "pbmCustom")
