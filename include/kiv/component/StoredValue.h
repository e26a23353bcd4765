#pragma once
// A property value as it appears in a stored form.
#include <cstdint>
#include <string>
#include <vector>

namespace kiv {

struct TStoredProperty;

struct TStoredValue {
  enum class TKind { Integer, Float, String, Ident, Set, List, Collection };

  TKind Kind = TKind::Integer;
  std::int64_t Integer = 0;
  double Float = 0;
  std::string Text;                                 // String (unescaped) or Ident
  std::vector<std::string> Set;                     // [a, b]
  std::vector<TStoredValue> List;                   // ( ... )
  std::vector<std::vector<TStoredProperty>> Items;  // < item ... end >

  static TStoredValue FromInteger(std::int64_t V);
  static TStoredValue FromFloat(double V);
  static TStoredValue FromString(std::string V);
  static TStoredValue FromIdent(std::string V);
  static TStoredValue FromBoolean(bool V);
  static TStoredValue FromSet(std::vector<std::string> V);
  static TStoredValue FromList(std::vector<TStoredValue> V);

  // Readers for property setters; each raises EPropertyValueError naming what
  // was expected when the value has another kind.
  std::int64_t AsInteger() const;
  double AsFloat() const;  // accepts integers too
  // The same, refusing a value outside Min..Max (and a number that is not
  // finite), naming the range.
  std::int64_t AsIntegerIn(std::int64_t Min, std::int64_t Max) const;
  double AsFloatIn(double Min, double Max) const;
  bool AsBoolean() const;
  const std::string& AsString() const;
  const std::string& AsIdent() const;
};

// One "Name = value" line of a stored form (also the properties of a collection item).
struct TStoredProperty {
  std::string Name;
  TStoredValue Value;
  int Line = 0;
};

}  // namespace kiv
