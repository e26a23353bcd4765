#include "kiv/component/StoredFormWriter.h"

#include <charconv>
#include <cmath>
#include <utility>

#include "kiv/component/Collection.h"
#include "kiv/component/Component.h"
#include "kiv/component/StoredFormLexer.h"
#include "kiv/component/StoredValue.h"
#include "kiv/platform/KivExceptions.h"

namespace kiv {

namespace {

// Collects the extra properties that have something to write.
class TWritingFiler : public TFiler {
 public:
  std::vector<std::pair<std::string, TWriteProc>> Entries;

  void DefineProperty(const std::string& Name, TReadProc, TWriteProc WriteData) override {
    if (WriteData) Entries.emplace_back(Name, std::move(WriteData));
  }
};

// The shortest text that reads back as the same double, always recognisable as
// a float (never as an integer).
void AppendFloat(std::string& Out, double Value) {
  if (std::isnan(Value)) {
    Out += "NaN";
    return;
  }
  if (std::isinf(Value)) {
    Out += Value < 0 ? "-Inf" : "Inf";
    return;
  }
  char Buffer[32];
  const auto Result = std::to_chars(Buffer, Buffer + sizeof Buffer, Value);
  const std::string_view Text(Buffer, static_cast<std::size_t>(Result.ptr - Buffer));
  Out += Text;
  if (Text.find_first_of(".e") == std::string_view::npos) Out += ".0";
}

}  // namespace

void TStoredFormWriter::WriteComponent(const TComponent& Component, int Indent) {
  FOut.append(static_cast<std::size_t>(Indent), ' ');
  FOut += "object ";
  if (!Component.Name().empty()) (FOut += Component.Name()) += ": ";
  (FOut += Component.ClassName()) += '\n';
  WriteProperties(Component, std::string(), Indent + 2);
  Component.GetChildren([this, Indent](TComponent& Child) { WriteComponent(Child, Indent + 2); });
  FOut.append(static_cast<std::size_t>(Indent), ' ');
  FOut += "end\n";
}

void TStoredFormWriter::WriteProperties(const TPersistent& Object, const std::string& Prefix, int Indent) {
  for (const TPropInfo* Prop : Object.ClassInfo().AllProperties()) {
    if (Prop->Stored && !Prop->Stored(Object)) continue;
    const std::string Name = Prefix + Prop->Name;
    switch (Prop->Kind) {
      case TPropKind::Object:
        if (const TPersistent* Sub = Prop->Peek(Object)) WriteProperties(*Sub, Name + '.', Indent);
        break;
      case TPropKind::Collection:
        if (const TPersistent* Sub = Prop->Peek(Object)) {
          const auto* Items = dynamic_cast<const TCollection*>(Sub);
          if (!Items) throw EAssertionFailed("Property " + Name + " is not a TCollection");
          BeginProperty(Name, Indent);
          WriteItems(Items->Count(), Indent, [&](int I, int ItemIndent) {
            WriteProperties(Items->Item(I), std::string(), ItemIndent);
          });
          FOut += '\n';
        }
        break;
      case TPropKind::Component:
        if (const TComponent* Target = Prop->ReadComponent(Object)) {
          if (Target->Name().empty())
            throw EComponentError("Property " + Name + " refers to a component without a name");
          BeginProperty(Name, Indent);
          (FOut += Target->Name()) += '\n';
        }
        break;
      default:
        BeginProperty(Name, Indent);
        WriteValue(Prop->Read(Object), Indent);
        FOut += '\n';
    }
  }
  WriteDefinedProperties(Object, Prefix, Indent);
}

void TStoredFormWriter::WriteDefinedProperties(const TPersistent& Object, const std::string& Prefix,
                                               int Indent) {
  TWritingFiler Filer;
  // DefineProperties is the one hook for reading and writing; writing only asks
  // the object for values.
  const_cast<TPersistent&>(Object).DefineProperties(Filer);
  for (const auto& [Name, WriteData] : Filer.Entries)
    if (const std::optional<TStoredValue> Value = WriteData()) {
      BeginProperty(Prefix + Name, Indent);
      WriteValue(*Value, Indent);
      FOut += '\n';
    }
}

void TStoredFormWriter::BeginProperty(const std::string& Name, int Indent) {
  FOut.append(static_cast<std::size_t>(Indent), ' ');
  (FOut += Name) += " = ";
}

template <class F>
void TStoredFormWriter::WriteItems(int Count, int Indent, F WriteItem) {
  FOut += '<';
  for (int I = 0; I < Count; ++I) {
    FOut += '\n';
    FOut.append(static_cast<std::size_t>(Indent + 2), ' ');
    FOut += "item\n";
    WriteItem(I, Indent + 4);
    FOut.append(static_cast<std::size_t>(Indent + 2), ' ');
    FOut += "end";
  }
  FOut += '>';
}

void TStoredFormWriter::WriteValue(const TStoredValue& Value, int Indent) {
  switch (Value.Kind) {
    case TStoredValue::TKind::Integer:
      FOut += std::to_string(Value.Integer);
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
      FOut += '[';
      for (std::size_t I = 0; I < Value.Set.size(); ++I) {
        if (I > 0) FOut += ", ";
        FOut += Value.Set[I];
      }
      FOut += ']';
      break;
    case TStoredValue::TKind::List:
      FOut += '(';
      for (std::size_t I = 0; I < Value.List.size(); ++I) {
        if (I > 0) FOut += ' ';
        WriteValue(Value.List[I], Indent);
      }
      FOut += ')';
      break;
    case TStoredValue::TKind::Collection:
      WriteItems(static_cast<int>(Value.Items.size()), Indent, [&](int I, int ItemIndent) {
        for (const TStoredProperty& Property : Value.Items[static_cast<std::size_t>(I)]) {
          BeginProperty(Property.Name, ItemIndent);
          WriteValue(Property.Value, ItemIndent);
          FOut += '\n';
        }
      });
      break;
  }
}

}  // namespace kiv
