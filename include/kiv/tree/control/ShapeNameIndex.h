#pragma once
// TShapeNameIndex: finds the first free component name Base1, Base2, ... of
// an owner without probing every taken number again on each call. It keeps,
// per base, the number where the last search ended; the owner's name
// generation tells whether a name has been released since, in which case the
// search starts again at 1. The names found are exactly those of a plain
// search from 1.
#include <QString>
#include <cstdint>
#include <string>
#include <unordered_map>

namespace kiv {

class TComponent;

/// Finds the first free component name Base1, Base2, ... of an owner quickly.
class TShapeNameIndex {
 public:
  QString FreeName(const TComponent& Owner, const QString& Base);

 private:
  struct THint {
    const TComponent* Owner = nullptr;
    std::uint64_t Generation = 0;
    int Next = 1;
  };
  std::unordered_map<std::string, THint> IHints;
};

}  // namespace kiv
