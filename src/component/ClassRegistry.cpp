// The registry of the classes that stored forms can name.
#include "kiv/component/ClassRegistry.h"

#include <map>
#include <string>

#include "kiv/platform/KivExceptions.h"

namespace kiv {

namespace {

// The map is a function-local static built on first use. std::less<> lets a string_view be looked
// up without making a string.
std::map<std::string, const TClassInfo*, std::less<>>& Registry() {
  static std::map<std::string, const TClassInfo*, std::less<>> Classes;
  return Classes;
}

}  // namespace

// Registering the same info again does nothing, while a different info under a name already taken
// throws. Names are compared case-sensitively.
void RegisterClass(const TClassInfo& Info) {
  const auto [It, Added] = Registry().emplace(Info.Name, &Info);
  if (!Added && It->second != &Info)
    throw EComponentError("Another class named " + Info.Name + " is already registered");
}

// Returns null for an unknown name; GetClass throws instead.
const TClassInfo* FindClass(std::string_view Name) {
  const auto It = Registry().find(Name);
  return It == Registry().end() ? nullptr : It->second;
}

const TClassInfo& GetClass(std::string_view Name) {
  if (const TClassInfo* Info = FindClass(Name)) return *Info;
  throw EComponentError("Class " + std::string(Name) + " is not registered");
}

// Classes come out in the map's name order.
std::vector<const TClassInfo*> RegisteredClasses() {
  std::vector<const TClassInfo*> Classes;
  Classes.reserve(Registry().size());
  for (const auto& Entry : Registry()) Classes.push_back(Entry.second);
  return Classes;
}

}  // namespace kiv
