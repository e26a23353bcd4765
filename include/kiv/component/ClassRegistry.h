#pragma once
// Classes that stored forms can name: registered once at start-up, found by
// their exact class name.
#include <string_view>
#include <vector>

#include "kiv/component/Persistent.h"

namespace kiv {

// Registering the same class again does nothing; another class under a name
// already taken raises EComponentError.
void RegisterClass(const TClassInfo& Info);
// Null when no class of that name is registered.
const TClassInfo* FindClass(std::string_view Name);
// Raises EComponentError when no class of that name is registered.
const TClassInfo& GetClass(std::string_view Name);
// Every registered class, in the order of their names.
std::vector<const TClassInfo*> RegisteredClasses();

}  // namespace kiv
