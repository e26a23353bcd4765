/*
 * Converts a canvas brush into a TDeviceFill, then that fill into a QBrush. CopyBrush takes the
 * style, the colour and any valid picture; ToQBrush chooses the Qt brush by the fill's kind.
 */
#include "canvas/qt/QtBrush.h"

#include "kiv/canvas/attributes/KivBrush.h"
#include "kiv/platform/KivColor.h"

namespace kiv {

void CopyBrush(const TKivBrush& ABrush, TDeviceFill& Fill) {
  Fill.Kind = ABrush.Style();
  Fill.Color = ABrush.Color();
  const TKivPicture* Image = ABrush.ImageIfAny();
  // A missing or invalid picture leaves a null image.
  Fill.Bitmap = Image && Image->Valid() ? Image->Filtered() : QImage();
}

QBrush ToQBrush(const TDeviceFill& Fill) {
  switch (Fill.Kind) {
    case TBrushKind::Solid:
      return QBrush(ToQColor(Fill.Color));
    case TBrushKind::Gradient:
      return QBrush(ToQGradient(Fill.Gradient));
    case TBrushKind::Bitmap:
    case TBrushKind::Resource:
      // A null image gives an empty brush, so nothing is filled.
      return Fill.Bitmap.isNull() ? QBrush() : QBrush(Fill.Bitmap);
    case TBrushKind::None:
      break;
  }
  return QBrush();
}

}  // namespace kiv
