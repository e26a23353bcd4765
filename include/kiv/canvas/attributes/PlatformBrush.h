#pragma once
// TBrush: the platform's fill description (kind and colour) that the drawing
// attributes build on. The Qt canvas turns it into a QBrush.
#include <cstdint>

#include "kiv/canvas/attributes/KivNotify.h"
#include "kiv/component/EnumNames.h"
#include "kiv/component/Persistent.h"
#include "kiv/platform/KivColor.h"
#include "kiv/platform/KivTypes.h"

namespace kiv {

enum class TBrushKind : std::uint8_t { None, Solid, Gradient, Bitmap, Resource };

/// The platform's fill: a kind and a colour.
class TBrush : public TPersistent {
  KIV_PERSISTENT(TBrush)

 public:
  TBrush(TBrushKind ADefaultKind, TAlphaColor ADefaultColor);

  TBrushKind Kind() const { return FKind; }
  void SetKind(TBrushKind Value);
  // Stores the kind without notifying: a gradient switching its brush between
  // gradient and solid reports the change itself, once.
  void AssignKind(TBrushKind Value) { FKind = Value; }

  TAlphaColor Color() const { return FColor; }
  void SetColor(TAlphaColor Value);
  // The same from a QColor or a named Qt colour (Qt::yellow).
  void SetColor(QtColorValue auto Value) { SetColor(FromQColor(Value)); }

  const TNotifyEvent& OnChange() const { return FOnChange; }
  virtual void SetOnChange(TNotifyEvent Value) { FOnChange = std::move(Value); }

  // Copies kind and colour from another brush, silently.
  void Assign(const TPersistent& Source) override;

  // Kind that a stored form leaves out.
  TBrushKind DefaultKind() const { return FDefaultKind; }

 protected:
  void DoChanged() { DoNotify(FOnChange, this); }
  // Colour stored without notification, for SetDefault… operations.
  void StoreColor(TAlphaColor Value) { FColor = Value; }
  // Kind and its stored default together, silently.
  void SetDefaultKind(TBrushKind Value) { FKind = FDefaultKind = Value; }

 private:
  TBrushKind FDefaultKind;
  TBrushKind FKind;
  TAlphaColor FColor;
  TNotifyEvent FOnChange;
};

}  // namespace kiv

KIV_ENUM_NAMES(kiv::TBrushKind, "None", "Solid", "Gradient", "Bitmap", "Resource")
