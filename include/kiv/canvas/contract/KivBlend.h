#pragma once
// TKivBlend: the handle a canvas that blends through a bitmap returns from
// BeginBlending. Canvases with alpha support apply transparency as opacity
// and never create one, so the base handle blends nothing.
#include <QImage>
#include <memory>

#include "kiv/platform/KivTypes.h"

namespace kiv {

class TKivCanvas;

class TKivBlend {
 public:
  TKivBlend(TKivCanvas& ACanvas, const TRectF& R);
  virtual ~TKivBlend();
  TKivBlend(const TKivBlend&) = delete;
  TKivBlend& operator=(const TKivBlend&) = delete;

  virtual void SetRectangle(const TRectF& R);
  virtual void DoBlend(TKivTransparency Transparency);

  const QImage* Bitmap() const { return FBitmap.get(); }

 private:
  std::unique_ptr<QImage> FBitmap;
};

}  // namespace kiv
