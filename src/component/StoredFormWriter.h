#pragma once
// Writes components and persistents as stored-form text (see StoredFormParser.h
// for the grammar). Only stored properties are written: published ones whose
// stored rule allows it, lazily created sub-objects that exist, and extra
// properties whose WriteData returns a value.
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kiv {

class TPersistent;
class TComponent;
struct TClassInfo;
struct TPropInfo;
struct TStoredValue;

class TStoredFormWriter {
 public:
  // The name a component goes by in the text: in the header of its block and
  // in references to it. By default its own name.
  using TNameOf = std::function<const std::string&(const TComponent&)>;
  void SetNameOf(TNameOf NameOf) { FNameOf = std::move(NameOf); }
  // Components the text leaves out: a reference to one is not written, as
  // if it were empty. By default none.
  using TLeftOut = std::function<bool(const TComponent&)>;
  void SetLeftOut(TLeftOut LeftOut) { FLeftOut = std::move(LeftOut); }

  // An "object Name: Class ... end" block with the component's children
  // (TComponent::GetChildren) nested inside.
  void WriteComponent(const TComponent& Component, int Indent = 0);
  // The "Name = value" lines of one object; Prefix leads every name (dotted
  // names of nested objects).
  void WriteProperties(const TPersistent& Object, std::string_view Prefix, int Indent);

  const std::string& Text() const { return FOut; }
  // Forgets the text written so far, once a caller has passed it on.
  void ClearText() { FOut.clear(); }

 private:
  // TClassInfo::AllProperties, worked out once per class for the whole write.
  const std::vector<const TPropInfo*>& PropertiesOf(const TClassInfo& Class);
  const std::string& NameOf(const TComponent& Component) const;
  void WriteDefinedProperties(const TPersistent& Object, std::string_view Prefix, int Indent);
  void BeginProperty(std::string_view Prefix, std::string_view Name, int Indent);
  void WriteValue(const TStoredValue& Value, int Indent);
  template <class F>
  void WriteItems(int Count, int Indent, F WriteItem);

  std::string FOut;
  TNameOf FNameOf;
  TLeftOut FLeftOut;
  std::unordered_map<const TClassInfo*, std::vector<const TPropInfo*>> FProperties;
};

}  // namespace kiv
