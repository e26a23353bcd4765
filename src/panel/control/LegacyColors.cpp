/*
 * Turns a colour stored by older forms into a TAlphaColor. An integer in 0..0xFFFFFFFF is taken as
 * it is; an identifier is looked up in a table of sixteen classic names, each fully opaque. Any
 * other kind, an unknown name or an integer out of range raises EPropertyValueError.
 */
#include "panel/control/LegacyColors.h"

#include <string_view>

#include "kiv/component/PropertyErrors.h"

namespace kiv {

namespace {

struct TColorName {
  std::string_view Name;
  TAlphaColor Color;
};

// ARGB values with alpha FF; LegacyColor searches the table in order and returns the first
// matching name.
constexpr TColorName ColorNames[] = {
    {"clBlack", 0xFF000000},  {"clMaroon", 0xFF800000},  {"clGreen", 0xFF008000}, {"clOlive", 0xFF808000},
    {"clNavy", 0xFF000080},   {"clPurple", 0xFF800080},  {"clTeal", 0xFF008080},  {"clGray", 0xFF808080},
    {"clSilver", 0xFFC0C0C0}, {"clRed", 0xFFFF0000},     {"clLime", 0xFF00FF00},  {"clYellow", 0xFFFFFF00},
    {"clBlue", 0xFF0000FF},   {"clFuchsia", 0xFFFF00FF}, {"clAqua", 0xFF00FFFF},  {"clWhite", 0xFFFFFFFF},
};

}  // namespace

TAlphaColor LegacyColor(const TStoredValue& Value) {
  if (Value.Kind == TStoredValue::TKind::Integer) {
    // The range is checked before the cast, so a negative number or one wider than 32 bits raises
    // an error instead of wrapping.
    if (Value.Integer < 0 || Value.Integer > 0xFFFFFFFFll)
      throw EPropertyValueError("a colour identifier or an integer in 0..4294967295");
    return TAlphaColor(Value.Integer);
  }
  if (Value.Kind == TStoredValue::TKind::Ident)
    for (const TColorName& Entry : ColorNames)
      if (Entry.Name == Value.Text) return Entry.Color;
  throw EPropertyValueError("a colour identifier or an integer");
}

}  // namespace kiv
