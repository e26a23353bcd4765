#pragma once
// Builds components and fills persistents from stored-form text.
//
// Properties are assigned as they are read. Nested "object" blocks are created
// through their registered class with the root as owner, named, and handed the
// enclosing component (SetParentComponent) before their own properties are
// read. References to components are resolved by name once the whole text is
// read: the root (by its name in the text or its own), the components the root
// owns, then those of the outer owner. Then every component read gets Loaded(),
// in reading order, and leaves the loading state.
//
// Every failure is an EReadError naming the line. The reader itself does not
// undo anything: callers destroy or discard what it built (see StoredForm.cpp).
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "component/StoredFormParser.h"
#include "kiv/component/StoredValue.h"

namespace kiv {

class TPersistent;
class TComponent;
struct TClassInfo;
struct TPropInfo;

// Where names given in the text are resolved or checked.
struct TReadScope {
  std::vector<std::string> RootAliases;  // names that mean the root besides its own
  // Components whose names the text may refer to but must not take for a new
  // component (when reading into a stand-in for an existing root).
  const TComponent* ReservedNames = nullptr;
  const TComponent* Outer = nullptr;  // the root's owner
};

class TStoredFormReader {
 public:
  TStoredFormReader(std::string_view Text, TReadScope Scope);

  TStoredFormParser& Parser() { return FParser; }

  // The class named by a header: registered and creatable.
  static const TClassInfo& CreatableClass(const TObjectHeader& Header);
  // Creates an instance of Info, turning any failure into EReadError.
  static TComponent* Create(const TClassInfo& Info, TComponent* Owner, int Line);

  // Reads the rest of the root's block, after its header (read through
  // Parser()), up to the end of the text; then references and Loaded.
  void ReadRootBody(TComponent& Root, const TObjectHeader& Header);
  // Property lines up to the end of the text, all parsed before any is
  // assigned; then references (resolvable only when Object is a component).
  void ReadPropertyLines(TPersistent& Object);

  // Assigns property lines already parsed; then references, as above.
  void ApplyProperties(TPersistent& Object, const std::vector<TStoredProperty>& Properties);

  // The root's own property lines, as read by ReadRootBody.
  const std::vector<TStoredProperty>& RootProperties() const { return FRootProperties; }

  // Components created for nested blocks, in reading order.
  const std::vector<TComponent*>& Created() const { return FCreated; }

 private:
  struct TPendingReference {
    TPersistent* Object;
    const TPropInfo* Prop;
    std::string ComponentName;
    std::string PropertyName;
    int Line;
  };

  void ReadBody(TComponent& Component, const TObjectHeader& Header);
  // One property line of Component; the root's are kept.
  void ApplyLine(TComponent& Component);
  void ReadChild(TComponent& Parent);
  void Apply(TPersistent& Object, const TStoredProperty& Property);
  void AssignProperty(TPersistent& Object, const TStoredProperty& Property);
  void AssignCollection(TPersistent& Object, const TPropInfo& Prop, const TStoredProperty& Property);
  void ResolveReferences();
  void FinishLoading();
  TComponent* FindReferenced(std::string_view Name) const;

  TStoredFormParser FParser;
  TReadScope FScope;
  TComponent* FRoot = nullptr;
  std::vector<TComponent*> FCreated;
  std::vector<int> FCreatedLines;
  int FRootLine = 0;
  std::vector<TPendingReference> FReferences;
  std::vector<TStoredProperty> FRootProperties;
  // A collection filled twice would destroy items that pending references
  // point into; a second assignment is refused.
  std::unordered_set<const TPersistent*> FFilledCollections;
};

}  // namespace kiv
