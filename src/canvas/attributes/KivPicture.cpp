/*
 * TPicture holds one image, always converted to premultiplied ARGB32 unless null. The image is
 * stored as base64 PNG text under the "PNG" property. TKivPicture adds an optional filter list,
 * created on first use. Filtered applies that list to a copy of the image each time it is called.
 */
#include "kiv/canvas/attributes/KivPicture.h"

#include <QBuffer>
#include <QByteArray>

#include "kiv/component/ClassBuilder.h"

namespace kiv {

const TClassInfo& TPicture::StaticClassInfo() {
  static const TClassInfo Info{"TPicture", &TPersistent::StaticClassInfo(), {}, {}};
  return Info;
}

TPicture::TPicture(TNotifyEvent AOnChange) : FOnChange(std::move(AOnChange)) {}

// Notifies even when the image is unchanged; a null image is kept as null rather than converted.
void TPicture::SetImage(const QImage& Value) {
  FImage = Value.isNull() ? QImage() : Value.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  DoChanged();
}

// A null source clears the image.
void TPicture::SetBitmap(const TPicture* Value) { SetImage(Value ? Value->FImage : QImage()); }

// Copies the image without notifying.
void TPicture::Assign(const TPersistent& Source) {
  if (const auto* Picture = dynamic_cast<const TPicture*>(&Source)) {
    FImage = Picture->FImage;
    return;
  }
  TPersistent::Assign(Source);
}

void TPicture::DefineProperties(TFiler& Filer) {
  Filer.DefineProperty(
      "PNG",
      [this](const TStoredValue& Value) {
        // Empty decoded data leaves an empty image. Non-empty data that does not load as PNG
        // throws EPropertyValueError.
        QImage Read;
        const QByteArray Data = QByteArray::fromBase64(QByteArray::fromStdString(Value.AsString()));
        if (!Data.isEmpty() && !Read.loadFromData(Data, "PNG")) throw EPropertyValueError("base64 PNG data");
        FImage = Read.isNull() ? QImage() : Read.convertToFormat(QImage::Format_ARGB32_Premultiplied);
      },
      [this]() -> std::optional<TStoredValue> {
        // An empty picture writes nothing.
        if (IsEmpty()) return std::nullopt;
        QByteArray Data;
        QBuffer Buffer(&Data);
        Buffer.open(QIODevice::WriteOnly);
        FImage.save(&Buffer, "PNG");
        return TStoredValue::FromString(Data.toBase64().toStdString());
      });
}

const TClassInfo& TKivPicture::StaticClassInfo() {
  static const TClassInfo Info = TClassBuilder<TKivPicture>("TKivPicture", &TPicture::StaticClassInfo())
                                     .Object("Filters", &TKivPicture::FiltersIfAny,
                                             [](TKivPicture& P) -> TFilterItems& { return P.Filters(); })
                                     .Build();
  return Info;
}

TFilterItems& TKivPicture::Filters() {
  if (!FFilters) FFilters = std::make_unique<TFilterItems>();
  return *FFilters;
}

void TKivPicture::SetFilters(const TFilterItems* Value) {
  if (Value)
    Filters().Assign(*Value);
  else
    FFilters.reset();
  DoChanged();
}

// With no filters or no image, the plain image is returned. Otherwise the filters are applied
// again on every call into FFilteredCache, so the returned reference holds only until the next
// call.
const QImage& TKivPicture::Filtered() const {
  if (!FFilters || FFilters->Count() == 0 || IsEmpty()) return Image();
  FFilteredCache = Image();
  FFilters->ApplyTo(FFilteredCache);
  return FFilteredCache;
}

// Filters are copied only from another TKivPicture, and the base class then copies the image. The
// self check keeps the filter list from being reset while it is being copied.
void TKivPicture::Assign(const TPersistent& Source) {
  if (const auto* Picture = dynamic_cast<const TKivPicture*>(&Source)) {
    if (Picture == this) return;
    if (Picture->FFilters)
      Filters().Assign(*Picture->FFilters);
    else
      FFilters.reset();
  }
  TPicture::Assign(Source);
}

}  // namespace kiv
