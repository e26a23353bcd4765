#pragma once
// Writes components and persistents as stored-form text (see StoredFormParser.h
// for the grammar). Only stored properties are written: published ones whose
// stored rule allows it, lazily created sub-objects that exist, and extra
// properties whose WriteData returns a value.
#include <string>

namespace kiv {

class TPersistent;
class TComponent;
struct TStoredValue;

class TStoredFormWriter {
 public:
  // An "object Name: Class ... end" block with the component's children
  // (TComponent::GetChildren) nested inside.
  void WriteComponent(const TComponent& Component, int Indent = 0);
  // The "Name = value" lines of one object; Prefix leads every name (dotted
  // names of nested objects).
  void WriteProperties(const TPersistent& Object, const std::string& Prefix, int Indent);

  const std::string& Text() const { return FOut; }
  // Forgets the text written so far, once a caller has passed it on.
  void ClearText() { FOut.clear(); }

 private:
  void WriteDefinedProperties(const TPersistent& Object, const std::string& Prefix, int Indent);
  void BeginProperty(const std::string& Name, int Indent);
  void WriteValue(const TStoredValue& Value, int Indent);
  template <class F>
  void WriteItems(int Count, int Indent, F WriteItem);

  std::string FOut;
};

}  // namespace kiv
