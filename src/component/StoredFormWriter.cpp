/*
 * Turns components and persistents into stored-form text, all appended to one string, FOut.
 * WriteComponent writes a block header, then the component's properties through WriteProperties,
 * then each child one level deeper, then "end". WriteProperties walks the class's property list,
 * which is cached per class for the writer's lifetime. It turns sub-objects into dotted names,
 * collections into angle-bracketed item lists, component references into names, and other kinds
 * into their own text. After those it adds the extra properties the object declares through
 * DefineProperties. Each nesting level is indented two more spaces.
 */
#include "component/StoredFormWriter.h"

#include <utility>

#include "kiv/component/Collection.h"
#include "kiv/component/Component.h"
#include "kiv/component/StoredFormLexer.h"
#include "kiv/component/StoredText.h"
#include "kiv/component/StoredValue.h"
#include "kiv/platform/KivExceptions.h"

namespace kiv {

namespace {

// Collects the extra properties that have something to write.
class TWritingFiler : public TFiler {
 public:
  // Only names that come with a write procedure are kept, in the order the object defines them.
  std::vector<std::pair<std::string, TWriteProc>> Entries;

  // The read procedure is ignored because this filer is used only to collect values for writing.
  void DefineProperty(const std::string& Name, TReadProc, TWriteProc WriteData) override {
    if (WriteData) Entries.emplace_back(Name, std::move(WriteData));
  }
};

// Prefix is either empty or already ends with a dot, so "Font." and "Size" give "Font.Size", and
// an empty prefix gives the bare name.
std::string DottedName(std::string_view Prefix, std::string_view Name) {
  std::string Dotted(Prefix);
  Dotted += Name;
  return Dotted;
}

}  // namespace

// The cache is keyed by class-info address, so all objects of one class share one list. The
// returned reference stays valid when later classes are added, because unordered_map keeps its
// elements in place when it rehashes.
const std::vector<const TPropInfo*>& TStoredFormWriter::PropertiesOf(const TClassInfo& Class) {
  auto Found = FProperties.find(&Class);
  if (Found == FProperties.end()) Found = FProperties.emplace(&Class, Class.AllProperties()).first;
  return Found->second;
}

// An empty FNameOf falls back to the component's own name.
const std::string& TStoredFormWriter::NameOf(const TComponent& Component) const {
  return FNameOf ? FNameOf(Component) : Component.Name();
}

void TStoredFormWriter::WriteComponent(const TComponent& Component, int Indent) {
  FOut.append(static_cast<std::size_t>(Indent), ' ');
  FOut += "object ";
  // An unnamed component gets the header "object Class", without the "Name: " part.
  if (const std::string& Name = NameOf(Component); !Name.empty()) (FOut += Name) += ": ";
  (FOut += Component.ClassName()) += '\n';
  WriteProperties(Component, std::string_view(), Indent + 2);
  // Children come after all of the component's own property lines, two spaces deeper.
  Component.GetChildren([this, Indent](TComponent& Child) { WriteComponent(Child, Indent + 2); });
  FOut.append(static_cast<std::size_t>(Indent), ' ');
  FOut += "end\n";
}

void TStoredFormWriter::WriteProperties(const TPersistent& Object, std::string_view Prefix, int Indent) {
  for (const TPropInfo* Prop : PropertiesOf(Object.ClassInfo())) {
    // A property with no Stored rule is always written; one that has a rule is written only when
    // the rule returns true.
    if (Prop->Stored && !Prop->Stored(Object)) continue;
    switch (Prop->Kind) {
      // A sub-object gets no line of its own. Its properties follow at the same indent under a
      // dotted prefix, such as "Font.Size = 10", and a sub-object not yet created writes nothing.
      case TPropKind::Object:
        if (const TPersistent* Sub = Prop->Peek(Object))
          WriteProperties(*Sub, DottedName(Prefix, Prop->Name) + '.', Indent);
        break;
      case TPropKind::Collection:
        if (const TPersistent* Sub = Prop->Peek(Object)) {
          const auto* Items = dynamic_cast<const TCollection*>(Sub);
          if (!Items)
            throw EAssertionFailed("Property " + DottedName(Prefix, Prop->Name) + " is not a TCollection");
          BeginProperty(Prefix, Prop->Name, Indent);
          // Each item's properties start with an empty prefix and sit four spaces deeper than the
          // property line, between "item" and "end".
          WriteItems(Items->Count(), Indent, [&](int I, int ItemIndent) {
            WriteProperties(Items->Item(I), std::string_view(), ItemIndent);
          });
          FOut += '\n';
        }
        break;
      case TPropKind::Component:
        // A reference that FLeftOut leaves out is treated like an empty one, so no line is written
        // for it.
        if (const TComponent* Target = Prop->ReadComponent(Object);
            Target && !(FLeftOut && FLeftOut(*Target))) {
          const std::string& TargetName = NameOf(*Target);
          // A reference is written only as a name, so a target whose name is empty is refused
          // instead of producing a line with no name in it.
          if (TargetName.empty())
            throw EComponentError("Property " + DottedName(Prefix, Prop->Name) +
                                  " refers to a component without a name");
          BeginProperty(Prefix, Prop->Name, Indent);
          (FOut += TargetName) += '\n';
        }
        break;
      default:
        BeginProperty(Prefix, Prop->Name, Indent);
        // Any other kind appends its own text form straight onto the output.
        Prop->AppendText(Object, FOut);
        FOut += '\n';
    }
  }
  // Extra properties always follow the published ones and take the same prefix, so a sub-object's
  // extras are also dotted.
  WriteDefinedProperties(Object, Prefix, Indent);
}

void TStoredFormWriter::WriteDefinedProperties(const TPersistent& Object, std::string_view Prefix,
                                               int Indent) {
  TWritingFiler Filer;
  // DefineProperties is the one hook for reading and writing; writing only asks
  // the object for values.
  const_cast<TPersistent&>(Object).DefineProperties(Filer);
  for (const auto& [Name, WriteData] : Filer.Entries)
    if (const std::optional<TStoredValue> Value = WriteData()) {
      BeginProperty(Prefix, Name, Indent);
      WriteValue(*Value, Indent);
      FOut += '\n';
    }
}

// Every property line starts as "indent, prefix, name, ' = '"; each caller then adds the value and
// the newline.
void TStoredFormWriter::BeginProperty(std::string_view Prefix, std::string_view Name, int Indent) {
  FOut.append(static_cast<std::size_t>(Indent), ' ');
  ((FOut += Prefix) += Name) += " = ";
}

template <class F>
void TStoredFormWriter::WriteItems(int Count, int Indent, F WriteItem) {
  // At indent 2 with two items, this gives "<", then "    item", the item lines at indent 6, "
  // end", then "    item" and so on, ending with "    end>". An empty collection gives "<>".
  FOut += '<';
  for (int I = 0; I < Count; ++I) {
    FOut += '\n';
    FOut.append(static_cast<std::size_t>(Indent) + 2, ' ');
    FOut += "item\n";
    WriteItem(I, Indent + 4);
    FOut.append(static_cast<std::size_t>(Indent) + 2, ' ');
    FOut += "end";
  }
  FOut += '>';
}

// Nested lists and collection values reuse the same Indent, so their items are placed relative to
// the property line that holds them.
void TStoredFormWriter::WriteValue(const TStoredValue& Value, int Indent) {
  switch (Value.Kind) {
    case TStoredValue::TKind::Integer:
      AppendInteger(FOut, Value.Integer);
      break;
    case TStoredValue::TKind::Float:
      AppendFloat(FOut, Value.Float);
      break;
    case TStoredValue::TKind::String:
      AppendQuotedString(FOut, Value.Text);
      break;
    case TStoredValue::TKind::Ident:
      FOut += Value.Text;
      break;
    case TStoredValue::TKind::Set:
      AppendSet(FOut, Value.Set);
      break;
    case TStoredValue::TKind::List:
      AppendList(FOut, Value.List,
                 [this, Indent](std::string&, const TStoredValue& Item) { WriteValue(Item, Indent); });
      break;
    case TStoredValue::TKind::Collection:
      // A collection value holds plain name/value pairs for each item, and they are laid out like
      // the items of a published collection.
      WriteItems(static_cast<int>(Value.Items.size()), Indent, [&](int I, int ItemIndent) {
        for (const TStoredProperty& Property : Value.Items[static_cast<std::size_t>(I)]) {
          BeginProperty(std::string_view(), Property.Name, ItemIndent);
          WriteValue(Property.Value, ItemIndent);
          FOut += '\n';
        }
      });
      break;
  }
}

}  // namespace kiv
