/*
 * Reads a COLOR value, first as a base-10 integer cast to TAlphaColor and otherwise as a colour
 * QColor can parse, with the alpha QColor gives it; anything else yields no value.
 */
#include "html/RichTextColor.h"

#include <QColor>

namespace kiv {

std::optional<TAlphaColor> ParseRichTextColor(QStringView Value) {
  bool IsNumber = false;
  const int Number = Value.toInt(&IsNumber, 10);
  if (IsNumber) return static_cast<TAlphaColor>(Number);
  const QColor Named = QColor::fromString(Value);
  if (Named.isValid()) return Named.rgba();
  return std::nullopt;
}

}  // namespace kiv
