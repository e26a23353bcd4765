#pragma once
// TPicture: a bitmap held as a premultiplied ARGB QImage. TKivPicture adds an
// ordered list of image filters applied when the picture is drawn.
#include <QImage>
#include <memory>
#include <utility>

#include "kiv/canvas/attributes/KivFilters.h"
#include "kiv/canvas/attributes/KivNotify.h"
#include "kiv/component/Persistent.h"

namespace kiv {

/// A bitmap held as a premultiplied ARGB image.
class TPicture : public TPersistent {
  KIV_PERSISTENT(TPicture)

 public:
  explicit TPicture(TNotifyEvent AOnChange = {});

  const QImage& Image() const { return FImage; }
  // Replaces the image (converted to premultiplied ARGB) and notifies.
  void SetImage(const QImage& Value);
  // Moves the image out, leaving the picture empty, silently: a painter on
  // the only copy draws into it without copying it first.
  QImage TakeImage() { return std::exchange(FImage, QImage()); }
  int Width() const { return FImage.width(); }
  int Height() const { return FImage.height(); }
  bool IsEmpty() const { return FImage.width() == 0 || FImage.height() == 0; }

  // Both return the picture itself.
  TPicture& Bitmap() { return *this; }
  TPicture& Graphic() { return *this; }
  // Copies Value's image; none empties the picture to 0 × 0.
  void SetBitmap(const TPicture* Value);
  void SetGraphic(const TPicture* Value) { SetBitmap(Value); }

  const TNotifyEvent& OnChange() const { return FOnChange; }
  void SetOnChange(TNotifyEvent Value) { FOnChange = std::move(Value); }

  // Copies the image of another picture, silently.
  void Assign(const TPersistent& Source) override;
  // The image streams as the extra property "PNG" (base64 of a PNG file).
  void DefineProperties(TFiler& Filer) override;

 protected:
  void DoChanged() { DoNotify(FOnChange, this); }

 private:
  QImage FImage;
  TNotifyEvent FOnChange;
};

/// A picture with an ordered list of image filters applied when it is drawn.
class TKivPicture : public TPicture {
  KIV_PERSISTENT(TKivPicture)

 public:
  using TPicture::TPicture;

  // Created on first read.
  TFilterItems& Filters();
  const TFilterItems* FiltersIfAny() const { return FFilters.get(); }
  // Copies the given filters; none frees the list.
  void SetFilters(const TFilterItems* Value);

  // The image with every filter applied in order; the image itself when
  // there is nothing to filter. Recomputed on each call.
  const QImage& Filtered() const;
  // A picture that is not empty.
  bool Valid() const { return !IsEmpty(); }
  // Tells the owner that the picture changed.
  void Repaint() { DoChanged(); }
  static void AssignGraphic(TPicture& ABitmap, const TPicture& AGraphic) { ABitmap.Assign(AGraphic); }

  // Copies the filter list when Source is a TKivPicture, then the image.
  void Assign(const TPersistent& Source) override;

 private:
  std::unique_ptr<TFilterItems> FFilters;
  mutable QImage FFilteredCache;
};

}  // namespace kiv
