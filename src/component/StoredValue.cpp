// Values as the stored-form reader hands them to properties.
#include "kiv/component/StoredValue.h"

#include <QString>
#include <cmath>
#include <string>

#include "kiv/component/PropertyErrors.h"
#include "kiv/component/StoredText.h"

namespace kiv {

// Each factory sets Kind and only the member that matches it; every other member keeps its
// default.
TStoredValue TStoredValue::FromInteger(std::int64_t V) {
  TStoredValue R;
  R.Kind = TKind::Integer;
  R.Integer = V;
  return R;
}

TStoredValue TStoredValue::FromFloat(double V) {
  TStoredValue R;
  R.Kind = TKind::Float;
  R.Float = V;
  return R;
}

TStoredValue TStoredValue::FromString(std::string V) {
  TStoredValue R;
  R.Kind = TKind::String;
  R.Text = std::move(V);
  return R;
}

TStoredValue TStoredValue::FromIdent(std::string V) {
  TStoredValue R;
  R.Kind = TKind::Ident;
  R.Text = std::move(V);
  return R;
}

// Booleans are stored as the identifiers True and False, which is why AsBoolean reads them back
// from an Ident.
TStoredValue TStoredValue::FromBoolean(bool V) { return FromIdent(std::string(BooleanName(V))); }

TStoredValue TStoredValue::FromSet(std::vector<std::string> V) {
  TStoredValue R;
  R.Kind = TKind::Set;
  R.Set = std::move(V);
  return R;
}

TStoredValue TStoredValue::FromList(std::vector<TStoredValue> V) {
  TStoredValue R;
  R.Kind = TKind::List;
  R.List = std::move(V);
  return R;
}

// There is no conversion here: a float such as 3.0 is refused with the "an integer" message.
std::int64_t TStoredValue::AsInteger() const {
  if (Kind != TKind::Integer) throw EPropertyValueError("an integer");
  return Integer;
}

double TStoredValue::AsFloat() const {
  if (Kind == TKind::Float) return Float;
  // An integer is widened so integer text also fills float properties; values above 2^53 may lose
  // precision.
  if (Kind == TKind::Integer) return static_cast<double>(Integer);
  throw EPropertyValueError("a number");
}

// Both bounds are inclusive. With 0..255, 255 passes and 256 throws "a value in 0..255".
std::int64_t TStoredValue::AsIntegerIn(std::int64_t Min, std::int64_t Max) const {
  const std::int64_t Value = AsInteger();
  if (Value < Min || Value > Max)
    throw EPropertyValueError("a value in " + std::to_string(Min) + ".." + std::to_string(Max));
  return Value;
}

double TStoredValue::AsFloatIn(double Min, double Max) const {
  const double Value = AsFloat();
  // NaN fails every comparison, so finiteness is tested first; infinities are refused even when a
  // bound is infinite.
  if (!std::isfinite(Value) || Value < Min || Value > Max) {
    // Bounds are shown with up to ten significant digits, so 0.5 and 100 give "a number in
    // 0.5..100".
    const auto Text = [](double Bound) { return QString::number(Bound, 'g', 10).toStdString(); };
    throw EPropertyValueError("a number in " + Text(Min) + ".." + Text(Max));
  }
  return Value;
}

bool TStoredValue::AsBoolean() const {
  // The match is case-sensitive, so "true" is refused.
  if (Kind == TKind::Ident) {
    if (Text == BooleanName(true)) return true;
    if (Text == BooleanName(false)) return false;
  }
  throw EPropertyValueError("True or False");
}

// Strings and identifiers share the Text member but are not interchangeable, because each accessor
// checks the kind.
const std::string& TStoredValue::AsString() const {
  if (Kind != TKind::String) throw EPropertyValueError("a quoted string");
  return Text;
}

const std::string& TStoredValue::AsIdent() const {
  if (Kind != TKind::Ident) throw EPropertyValueError("an identifier");
  return Text;
}

}  // namespace kiv
