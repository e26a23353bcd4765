#pragma once
// Names of enumeration values, in declared order, for streaming enums and sets.
#include <span>
#include <string_view>

namespace kiv {

// Specialised for each streamed enumeration with KIV_ENUM_NAMES.
template <class E>
struct TEnumNames;

// Index of Name among the values of E, or -1.
template <class E>
int EnumIndexOf(std::string_view Name) {
  const auto Names = TEnumNames<E>::Names();
  for (std::size_t I = 0; I < Names.size(); ++I)
    if (Names[I] == Name) return static_cast<int>(I);
  return -1;
}

template <class E>
std::string_view EnumName(E Value) {
  const auto Names = TEnumNames<E>::Names();
  const auto I = static_cast<std::size_t>(Value);
  return I < Names.size() ? Names[I] : std::string_view();
}

}  // namespace kiv

// Declares the value names of enum E (must be used in the global namespace).
#define KIV_ENUM_NAMES(E, ...)                                    \
  template <>                                                     \
  struct kiv::TEnumNames<E> {                                     \
    static std::span<const std::string_view> Names() {            \
      static constexpr std::string_view Values[] = {__VA_ARGS__}; \
      return Values;                                              \
    }                                                             \
  };
