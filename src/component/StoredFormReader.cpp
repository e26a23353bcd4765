/*
 * Gives meaning to what TStoredFormParser reads: it creates components by registered class, names
 * and parents them, and writes property values into objects. Component-valued properties are
 * collected in FReferences and resolved after the whole body, so a reference may name a component
 * declared further down. ReadRootBody runs the full sequence: mark loading, read the body, require
 * end of text, resolve references, then call Loaded on the root and each created component and
 * clear their loading flags. OnLine wraps errors from property code with the line.
 */
#include "component/StoredFormReader.h"

#include <new>

#include "kiv/component/ClassRegistry.h"
#include "kiv/component/Collection.h"
#include "kiv/component/Component.h"
#include "kiv/component/PropertyErrors.h"
#include "kiv/platform/KivExceptions.h"

namespace kiv {

namespace {

// Finds the extra property of a given name among those an object defines.
class TReadingFiler : public TFiler {
 public:
  // FName is a view, so the filer must not outlive the name it was given.
  explicit TReadingFiler(std::string_view Name) : FName(Name) {}
  TReadProc Found;

  void DefineProperty(const std::string& Name, TReadProc ReadData, TWriteProc) override {
    // A definition without a reader is ignored, so a write-only extra property still counts as
    // unknown here.
    if (Name == FName && ReadData) Found = std::move(ReadData);
  }

 private:
  std::string_view FName;
};

// Runs Step and reports any failure other than a read error as one on Line,
// introduced by Context() (built only then: reading a large form stays cheap).
template <class F, class C>
void OnLine(int Line, F Step, C Context) {
  try {
    Step();
  } catch (const EReadError&) {
    // Read errors already carry a line, and out-of-memory is passed on unchanged. Every other
    // exception gets the line and the context.
    throw;
  } catch (const std::bad_alloc&) {
    throw;
  } catch (const std::exception& E) {
    ThrowReadError(Line, Context() + E.what());
  }
}

std::string PropertyContext(const std::string& Name) { return "property '" + Name + "': "; }

}  // namespace

TStoredFormReader::TStoredFormReader(std::string_view Text, TReadScope Scope)
    : FParser(Text), FScope(std::move(Scope)) {}

const TClassInfo& TStoredFormReader::CreatableClass(const TObjectHeader& Header) {
  const TClassInfo* Info = FindClass(Header.ClassName);
  if (!Info) ThrowReadError(Header.Line, "unknown class '" + Header.ClassName + "'");
  if (!Info->Create)
    ThrowReadError(Header.Line, "class '" + Header.ClassName + "' cannot be created from a stored form");
  return *Info;
}

TComponent* TStoredFormReader::Create(const TClassInfo& Info, TComponent* Owner, int Line) {
  TComponent* Component = nullptr;
  OnLine(
      Line, [&] { Component = Info.Create(Owner); }, [&] { return "creating a " + Info.Name + ": "; });
  // A null result from Create is reported against the header's line.
  if (!Component) ThrowReadError(Line, "class '" + Info.Name + "' created no component");
  return Component;
}

void TStoredFormReader::ReadRootBody(TComponent& Root, const TObjectHeader& Header) {
  FRoot = &Root;
  FRootLine = Header.Line;
  // The header's name becomes an alias of the root, so references by that name find the root even
  // when Root keeps a different name.
  FScope.RootAliases.push_back(Header.Name);
  Root.SetLoading(true);
  ReadBody(Root, Header);
  FParser.ExpectEndOfText();
  ResolveReferences();
  FinishLoading();
}

void TStoredFormReader::ReadPropertyLines(TPersistent& Object) {
  std::vector<TStoredProperty> Properties;
  while (!FParser.AtEndOfText()) Properties.push_back(FParser.ReadProperty());
  ApplyProperties(Object, Properties);
}

void TStoredFormReader::ApplyProperties(TPersistent& Object, const std::vector<TStoredProperty>& Properties) {
  // FRoot is null when Object is not a component, and then FindReferenced finds nothing, so every
  // component reference fails.
  FRoot = dynamic_cast<TComponent*>(&Object);
  for (const TStoredProperty& Property : Properties) Apply(Object, Property);
  ResolveReferences();
}

void TStoredFormReader::ReadBody(TComponent& Component, const TObjectHeader& Header) {
  for (;;) {
    if (FParser.AtKeyword("object"))
      ReadChild(Component);
    else if (FParser.Current().Kind == TTokenKind::Ident && !FParser.AtKeyword("end"))
      ApplyLine(Component);
    else
      break;
  }
  FParser.ReadObjectEnd(Header);
}

void TStoredFormReader::ApplyLine(TComponent& Component) {
  TStoredProperty Property = FParser.ReadProperty();
  Apply(Component, Property);
  // Root's own lines are kept after being applied, so ReadComponentFromString can hand them back.
  if (&Component == FRoot) FRootProperties.push_back(std::move(Property));
}

void TStoredFormReader::ReadChild(TComponent& Parent) {
  const TObjectHeader Header = FParser.ReadObjectHeader();
  // Each nested component is owned by the root, not by its enclosing object, which becomes only
  // its parent component.
  TComponent* Child = Create(CreatableClass(Header), FRoot, Header.Line);
  // Recorded before anything else can fail, so a caller cleaning up after an error reaches this
  // child too.
  FCreated.push_back(Child);
  FCreatedLines.push_back(Header.Line);
  Child->SetLoading(true);
  // A name Root already owns would clash. In ReadComponentInto's trial pass, this catches the
  // clash before Root is touched.
  if (FScope.ReservedNames && FScope.ReservedNames->FindComponent(Header.Name))
    ThrowReadError(Header.Line, "A component named " + Header.Name + " already exists");
  OnLine(
      Header.Line,
      [&] {
        Child->SetName(Header.Name);
        Child->SetParentComponent(&Parent);
      },
      [] { return std::string(); });
  ReadBody(*Child, Header);
}

void TStoredFormReader::Apply(TPersistent& Object, const TStoredProperty& Property) {
  OnLine(
      Property.Line, [&] { AssignProperty(Object, Property); },
      [&] { return PropertyContext(Property.Name); });
}

void TStoredFormReader::AssignProperty(TPersistent& Object, const TStoredProperty& Property) {
  // "A.B.C": A and B lead through nested objects to the owner of C.
  std::string_view Name = Property.Name;
  TPersistent* Target = &Object;
  // Each step must be an object property, and Access yields the nested object. For example,
  // Font.Size sets Size on the object that Font returns.
  for (std::size_t Dot; (Dot = Name.find('.')) != std::string_view::npos; Name.remove_prefix(Dot + 1)) {
    const std::string_view Step = Name.substr(0, Dot);
    const TPropInfo* Prop = Target->ClassInfo().FindProperty(Step);
    if (!Prop || Prop->Kind != TPropKind::Object)
      ThrowReadError(Property.Line,
                     "'" + std::string(Step) + "' is not an object property of class " + Target->ClassName());
    Target = &Prop->Access(*Target);
  }
  const TPropInfo* Prop = Target->ClassInfo().FindProperty(Name);
  if (!Prop) {
    // A name that is not a published property may still be defined through DefineProperties.
    TReadingFiler Filer(Name);
    Target->DefineProperties(Filer);
    if (!Filer.Found)
      ThrowReadError(Property.Line,
                     "unknown property '" + Property.Name + "' of class " + Target->ClassName());
    Filer.Found(Property.Value);
    return;
  }
  switch (Prop->Kind) {
    case TPropKind::Object:
      ThrowReadError(Property.Line, "'" + Property.Name + "' is an object; expected '" + Property.Name +
                                        ".<property> = <value>'");
    case TPropKind::Collection:
      AssignCollection(*Target, *Prop, Property);
      break;
    case TPropKind::Component:
      if (Property.Value.Kind != TStoredValue::TKind::Ident) throw EPropertyValueError("a component name");
      // Deferred: the target object and property are stored here and set by ResolveReferences.
      FReferences.push_back({Target, Prop, Property.Value.Text, Property.Name, Property.Line});
      break;
    default:
      Prop->Write(*Target, Property.Value);
  }
}

void TStoredFormReader::AssignCollection(TPersistent& Object, const TPropInfo& Prop,
                                         const TStoredProperty& Property) {
  if (Property.Value.Kind != TStoredValue::TKind::Collection)
    throw EPropertyValueError("a collection < item ... end >");
  auto* Items = dynamic_cast<TCollection*>(&Prop.Access(Object));
  if (!Items) throw EAssertionFailed("the property is not a TCollection");
  // The set of filled collections spans the whole reader, so giving one collection twice is an
  // error rather than a silent replacement.
  if (!FFilledCollections.insert(Items).second)
    ThrowReadError(Property.Line, "collection '" + Property.Name + "' is given twice");
  // The collection is emptied first, so the stored items replace any it had.
  Items->Clear();
  for (const std::vector<TStoredProperty>& ItemProperties : Property.Value.Items) {
    TPersistent& Item = Items->AddItem();
    for (const TStoredProperty& ItemProperty : ItemProperties) Apply(Item, ItemProperty);
  }
}

TComponent* TStoredFormReader::FindReferenced(std::string_view Name) const {
  if (!FRoot) return nullptr;
  // Lookup order is the root's own name, then its aliases, then children of the root, of
  // ReservedNames and of Outer. The first match wins.
  if (TComponent::SameName(Name, FRoot->Name())) return FRoot;
  for (const std::string& Alias : FScope.RootAliases)
    if (TComponent::SameName(Name, Alias)) return FRoot;
  for (const TComponent* Scope : {static_cast<const TComponent*>(FRoot), FScope.ReservedNames, FScope.Outer})
    if (Scope)
      if (TComponent* Found = Scope->FindComponent(Name)) return Found;
  return nullptr;
}

void TStoredFormReader::ResolveReferences() {
  for (const TPendingReference& Reference : FReferences) {
    TComponent* Target = FindReferenced(Reference.ComponentName);
    if (!Target)
      ThrowReadError(Reference.Line, PropertyContext(Reference.PropertyName) + "component '" +
                                         Reference.ComponentName + "' not found");
    OnLine(
        Reference.Line, [&] { Reference.Prop->WriteComponent(*Reference.Object, Target); },
        [&] { return PropertyContext(Reference.PropertyName); });
  }
}

void TStoredFormReader::FinishLoading() {
  const auto Load = [](TComponent& Component, int Line) {
    OnLine(
        Line, [&] { Component.Loaded(); }, [&] { return "loading " + Component.ClassName() + ": "; });
  };
  Load(*FRoot, FRootLine);
  // Loaded runs in creation order, which is text order, so each parent comes before its children.
  for (std::size_t I = 0; I < FCreated.size(); ++I) Load(*FCreated[I], FCreatedLines[I]);
  // Loading flags are cleared only after every Loaded call has run.
  FRoot->SetLoading(false);
  for (TComponent* Component : FCreated) Component->SetLoading(false);
}

}  // namespace kiv
