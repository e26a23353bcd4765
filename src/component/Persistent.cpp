/*
 * Gives classes a chain of property tables walked from a class up through its Parent links. Gives
 * TPersistent a default assignment that asks the source to copy itself into the destination, which
 * fails with EConvertError unless a subclass overrides AssignTo.
 */
#include "kiv/component/Persistent.h"

#include "kiv/platform/KivExceptions.h"

namespace kiv {

const TPropInfo* TClassInfo::FindProperty(std::string_view PropName) const {
  for (const TClassInfo* C = this; C; C = C->Parent)
    for (const TPropInfo& P : C->Properties)
      if (P.Name == PropName) return &P;
  return nullptr;
}

std::vector<const TPropInfo*> TClassInfo::AllProperties() const {
  // Parent entries come first. A property redeclared here replaces the inherited pointer in place,
  // so the order follows the base class and each name appears once.
  std::vector<const TPropInfo*> Result = Parent ? Parent->AllProperties() : std::vector<const TPropInfo*>{};
  for (const TPropInfo& P : Properties) {
    bool Replaced = false;
    for (const TPropInfo*& Existing : Result)
      if (Existing->Name == P.Name) {
        Existing = &P;
        Replaced = true;
      }
    if (!Replaced) Result.push_back(&P);
  }
  return Result;
}

bool TClassInfo::InheritsFrom(const TClassInfo& Other) const {
  for (const TClassInfo* C = this; C; C = C->Parent)
    if (C == &Other) return true;
  return false;
}

const TClassInfo& TPersistent::StaticClassInfo() {
  static const TClassInfo Info{"TPersistent", nullptr, {}, {}};
  return Info;
}

void TPersistent::Assign(const TPersistent& Source) { Source.AssignTo(*this); }

void TPersistent::DefineProperties(TFiler&) {}

void TPersistent::AssignTo(TPersistent& Dest) const {
  throw EConvertError("Cannot assign a " + ClassName() + " to a " + Dest.ClassName());
}

}  // namespace kiv
