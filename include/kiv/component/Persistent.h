#pragma once
// TPersistent: the base of every object with published, streamable properties.
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kiv/component/StoredValue.h"

namespace kiv {

class TPersistent;
class TComponent;
struct TClassInfo;

enum class TPropKind {
  Integer,
  Float,
  Boolean,
  Enum,
  Set,
  String,
  StringList,  // ('a' 'b')
  Object,      // nested persistent, written with dotted names
  Collection,  // < item ... end >
  Component    // reference to a component by name
};

// One published property of a class.
struct TPropInfo {
  std::string Name;
  TPropKind Kind = TPropKind::Integer;

  // Scalars (Integer .. StringList): current value, and assignment from a stored
  // value (raises EPropertyValueError for a wrong kind or an out-of-range value).
  std::function<TStoredValue(const TPersistent&)> Read;
  std::function<void(TPersistent&, const TStoredValue&)> Write;
  // Scalars: appends the current value as stored-form text, as the writer
  // would write what Read gives, without building a TStoredValue.
  std::function<void(const TPersistent&, std::string&)> AppendText;

  // Integer and Float: the lowest and the highest value the reader accepts.
  double Lowest = 0;
  double Highest = 0;

  // Whether the writer writes the property (the stored rule with its default).
  std::function<bool(const TPersistent&)> Stored;

  // Enum and Set: the value names, in declared order (for editors and probes).
  std::span<const std::string_view> Names;

  // Object and Collection: the existing sub-object or null (never creates), and
  // access that creates a lazy sub-object on demand.
  std::function<const TPersistent*(const TPersistent&)> Peek;
  std::function<TPersistent&(TPersistent&)> Access;

  // Component: the referenced component or null, and assignment (raises
  // EPropertyValueError when the component has the wrong class).
  std::function<const TComponent*(const TPersistent&)> ReadComponent;
  std::function<void(TPersistent&, TComponent*)> WriteComponent;
};

// Run-time class description: name, parent, published properties, factory.
struct TClassInfo {
  std::string Name;
  const TClassInfo* Parent = nullptr;
  std::vector<TPropInfo> Properties;  // this class's own, in declaration order
  // Set for component classes that a stored form can create.
  std::function<TComponent*(TComponent* Owner)> Create;

  // Searches this class, then its ancestors.
  const TPropInfo* FindProperty(std::string_view PropName) const;
  // Ancestors' properties first, then this class's; a redeclared name replaces
  // the ancestor's entry in place.
  std::vector<const TPropInfo*> AllProperties() const;
  bool InheritsFrom(const TClassInfo& Other) const;
};

// The hook through which a class streams extra (unpublished) properties, such as
// a connection's point list, or reads legacy entries that are never written.
class TFiler {
 public:
  using TReadProc = std::function<void(const TStoredValue&)>;
  // Returns no value when there is nothing to write.
  using TWriteProc = std::function<std::optional<TStoredValue>()>;

  virtual ~TFiler() = default;
  // WriteData may be empty: a legacy property that is read but never written.
  virtual void DefineProperty(const std::string& Name, TReadProc ReadData, TWriteProc WriteData) = 0;
};

class TPersistent {
 public:
  TPersistent() = default;
  TPersistent(const TPersistent&) = delete;
  TPersistent& operator=(const TPersistent&) = delete;
  virtual ~TPersistent() = default;

  static const TClassInfo& StaticClassInfo();
  virtual const TClassInfo& ClassInfo() const { return StaticClassInfo(); }
  const std::string& ClassName() const { return ClassInfo().Name; }

  // Copies Source into this object; by default asks Source to AssignTo this,
  // which raises EConvertError "Cannot assign a <Source> to a <this>".
  virtual void Assign(const TPersistent& Source);

  // Extra properties beyond the published ones (see TFiler).
  virtual void DefineProperties(TFiler& Filer);

 protected:
  virtual void AssignTo(TPersistent& Dest) const;
};

}  // namespace kiv

// Declares the class-information members of a persistent class.
#define KIV_PERSISTENT(Class)                        \
 public:                                             \
  static const ::kiv::TClassInfo& StaticClassInfo(); \
  const ::kiv::TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
