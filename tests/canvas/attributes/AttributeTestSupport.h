#pragma once
// Shared helpers of the attribute tests: a change-callback counter and the
// list of property names a stored form would carry.
#include <string>
#include <vector>

#include "kiv/canvas/attributes/KivNotify.h"
#include "kiv/component/Persistent.h"

namespace kiv::test {

struct TNotifyCounter {
  int Count = 0;
  TPersistent* LastSender = nullptr;

  TNotifyEvent Event() {
    return [this](TPersistent* Sender) {
      ++Count;
      LastSender = Sender;
    };
  }
};

// Dotted names of the published properties a stored form writes for Object,
// following the stored rules and existing sub-objects only.
inline std::vector<std::string> StoredNames(const TPersistent& Object, const std::string& Prefix = {}) {
  std::vector<std::string> Names;
  for (const TPropInfo* Prop : Object.ClassInfo().AllProperties()) {
    if (Prop->Stored && !Prop->Stored(Object)) continue;
    if (Prop->Kind == TPropKind::Object) {
      if (const TPersistent* Sub = Prop->Peek(Object)) {
        const auto Nested = StoredNames(*Sub, Prefix + Prop->Name + ".");
        Names.insert(Names.end(), Nested.begin(), Nested.end());
      }
    } else if (Prop->Kind != TPropKind::Collection || Prop->Peek(Object)) {
      Names.push_back(Prefix + Prop->Name);
    }
  }
  return Names;
}

}  // namespace kiv::test
