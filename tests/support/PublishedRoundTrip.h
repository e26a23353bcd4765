#pragma once
// Probes every published scalar property of an object, nested objects
// included: each value the property accepts that differs from a fresh
// object's is set, written to a stored form, read back into another fresh
// object and compared. A stored rule that compares with another class's
// default loses exactly those values.
#include <QString>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kiv/component/Collection.h"
#include "kiv/component/Persistent.h"

namespace kiv::test {

struct TPublishedSubject {
  // A fresh holder (a tree, a panel) with the object to probe in it.
  std::function<std::unique_ptr<TPersistent>()> Create;
  // The probed object inside a holder.
  std::function<TPersistent&(TPersistent&)> Target;
  // A new holder read from the stored form of this one.
  std::function<std::unique_ptr<TPersistent>(const TPersistent&)> RoundTrip;
};

namespace published_detail {

using TPath = std::vector<const TPropInfo*>;

inline std::string Describe(const TStoredValue& Value) {
  switch (Value.Kind) {
    case TStoredValue::TKind::Integer:
      return std::to_string(Value.Integer);
    case TStoredValue::TKind::Float:
      return QString::number(Value.Float).toStdString();
    case TStoredValue::TKind::Set: {
      std::string Text = "[";
      for (const std::string& Name : Value.Set) Text += Name + " ";
      return Text + "]";
    }
    case TStoredValue::TKind::List: {
      std::string Text = "(";
      for (const TStoredValue& Item : Value.List) Text += Describe(Item) + " ";
      return Text + ")";
    }
    default:
      return Value.Text;
  }
}

inline bool SameValue(const TStoredValue& A, const TStoredValue& B) { return Describe(A) == Describe(B); }

// Values worth trying for a property: the usual defaults of every class
// (small margins, sizes, the standard colours) and neighbours of its own.
inline std::vector<TStoredValue> Candidates(const TPropInfo& Prop, const TStoredValue& Current) {
  std::vector<TStoredValue> Values;
  switch (Prop.Kind) {
    case TPropKind::Integer:
      for (const std::int64_t V : {-1, 0, 1, 2, 3, 4, 5, 8, 10, 16, 100})
        Values.push_back(TStoredValue::FromInteger(V));
      for (const std::int64_t V : {0xFF000000LL, 0xFFFFFFFFLL, 0x00FFFFFFLL, 0xFF808080LL, 0xFFC0C0C0LL,
                                   0xFFA9A9A9LL, 0xFFF0F0F0LL, 0xFFFFFF00LL, 0xFF0000FFLL, 0xFFFF0000LL})
        Values.push_back(TStoredValue::FromInteger(V));
      Values.push_back(TStoredValue::FromInteger(Current.Integer + 1));
      break;
    case TPropKind::Float:
      for (const double V : {-1.0, 0.0, 0.5, 1.0, 2.0, 3.0, 4.0, 10.0, 100.0})
        Values.push_back(TStoredValue::FromFloat(V));
      Values.push_back(TStoredValue::FromFloat(Current.Float + 1));
      break;
    case TPropKind::Boolean:
      Values.push_back(TStoredValue::FromBoolean(true));
      Values.push_back(TStoredValue::FromBoolean(false));
      break;
    case TPropKind::Enum:
      for (const std::string_view Name : Prop.Names)
        Values.push_back(TStoredValue::FromIdent(std::string(Name)));
      break;
    case TPropKind::Set:
      Values.push_back(TStoredValue::FromSet({}));
      for (const std::string_view Name : Prop.Names)
        Values.push_back(TStoredValue::FromSet({std::string(Name)}));
      break;
    case TPropKind::String:
      for (const char* Text : {"", "x", "two words"}) Values.push_back(TStoredValue::FromString(Text));
      break;
    case TPropKind::StringList:
      Values.push_back(TStoredValue::FromList({}));
      Values.push_back(TStoredValue::FromList({TStoredValue::FromString("a")}));
      Values.push_back(
          TStoredValue::FromList({TStoredValue::FromString("a"), TStoredValue::FromString("b")}));
      break;
    default:
      break;
  }
  return Values;
}

// The object that holds the last property of Path (nested objects created).
inline TPersistent& Holder(TPersistent& Root, const TPath& Path) {
  TPersistent* Object = &Root;
  for (std::size_t I = 0; I + 1 < Path.size(); ++I) Object = &Path[I]->Access(*Object);
  return *Object;
}

inline std::string PathName(const TPath& Path) {
  std::string Name;
  for (const TPropInfo* Prop : Path) Name += (Name.empty() ? "" : ".") + Prop->Name;
  return Name;
}

// Every scalar property reachable through nested objects (not collections).
inline void CollectPaths(const TClassInfo& Class, TPath& Prefix, std::vector<TPath>& Paths,
                         TPersistent& Sample) {
  for (const TPropInfo* Prop : Class.AllProperties()) {
    Prefix.push_back(Prop);
    if (Prop->Kind == TPropKind::Object) {
      TPersistent& Sub = Prop->Access(Holder(Sample, Prefix));
      if (!dynamic_cast<TCollection*>(&Sub)) CollectPaths(Sub.ClassInfo(), Prefix, Paths, Sample);
    } else if (Prop->Read && Prop->Write) {
      Paths.push_back(Prefix);
    }
    Prefix.pop_back();
  }
}

}  // namespace published_detail

// Lines "Path = value: read back as other" for every value that does not
// survive a stored form; empty when all do.
inline std::vector<std::string> PublishedRoundTripFaults(const TPublishedSubject& Subject) {
  using namespace published_detail;
  std::vector<TPath> Paths;
  {
    const std::unique_ptr<TPersistent> Sample = Subject.Create();
    TPath Prefix;
    TPersistent& Target = Subject.Target(*Sample);
    CollectPaths(Target.ClassInfo(), Prefix, Paths, Target);
  }
  std::vector<std::string> Faults;
  for (const TPath& Path : Paths) {
    const TPropInfo& Prop = *Path.back();
    TStoredValue Fresh;
    {
      const std::unique_ptr<TPersistent> Probe = Subject.Create();
      Fresh = Prop.Read(Holder(Subject.Target(*Probe), Path));
    }
    for (const TStoredValue& Value : Candidates(Prop, Fresh)) {
      const std::unique_ptr<TPersistent> Original = Subject.Create();
      TPersistent& Object = Holder(Subject.Target(*Original), Path);
      try {
        Prop.Write(Object, Value);
      } catch (const std::exception&) {
        continue;  // a value this property refuses
      }
      const TStoredValue Set = Prop.Read(Object);
      if (SameValue(Set, Fresh)) continue;
      const std::unique_ptr<TPersistent> Copy = Subject.RoundTrip(*Original);
      const TStoredValue Got = Prop.Read(Holder(Subject.Target(*Copy), Path));
      if (!SameValue(Got, Set))
        Faults.push_back(PathName(Path) + " = " + Describe(Set) + ": read back as " + Describe(Got));
    }
  }
  return Faults;
}

}  // namespace kiv::test
