#pragma once
// Every number a stored form can give an object of a creatable class. The
// object is placed in a host form (a diagram, a chart) by its class, and each
// number property reachable from it, through nested objects and collection
// items, is written at the ends of int, at zero, at the ends of the range its
// class declares and just beyond them, and, for a floating property, as NaN
// and as infinities; once as it is and once with every switch (boolean
// property) of the objects on its way turned on, so that what they show is
// drawn too. A value in the range must be read and the host laid out and
// painted; a value outside must be refused with the line it stands on. The
// extra entries an object reads (legacy properties of older forms) get the
// ends of int and zero, and must be refused with their line or read and
// painted. Under the sanitizers the paint is where an overflow shows.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "kiv/component/ClassRegistry.h"
#include "kiv/component/Collection.h"
#include "kiv/component/Component.h"
#include "kiv/component/StoredForm.h"
#include "kiv/component/StoredText.h"
#include "kiv/platform/KivExceptions.h"

namespace kiv::test {

// A stored form holding objects of the classes probed, and how a program
// reads and draws one.
struct TNumberHost {
  // The form. An object of a class is probed in the first block of that
  // class (the root's included); a class with no block gets one, named
  // Probe, at the end of the root.
  std::string Scene;
  // Reads a form as a program would, lays it out and paints it; raises
  // EReadError for a refused form.
  std::function<void(const std::string& Form)> ReadAndPaint;
};

namespace number_detail {

// One number a form can give: the dotted path to it or, inside the items of
// collections, the path of each collection and then the path inside the
// innermost item; beside each level, the switches on its way. Prop is the
// published property, null for an extra entry.
struct TNumberSite {
  std::vector<std::string> Levels;
  std::vector<std::vector<std::string>> Switches;
  const TPropInfo* Prop = nullptr;

  std::string Name() const {
    std::string Text;
    for (const std::string& Level : Levels) Text += (Text.empty() ? "" : " > ") + Level;
    return Text;
  }
};

inline std::string Join(const std::string& Prefix, const std::string& Name) {
  return Prefix.empty() ? Name : Prefix + "." + Name;
}

// The switches of Object, named under Prefix.
inline std::vector<std::string> SwitchesOf(const TPersistent& Object, const std::string& Prefix) {
  std::vector<std::string> Names;
  for (const TPropInfo* Prop : Object.ClassInfo().AllProperties())
    if (Prop->Kind == TPropKind::Boolean && Prop->Write) Names.push_back(Join(Prefix, Prop->Name));
  return Names;
}

// The names of the extra entries an object reads.
class TEntryNames : public TFiler {
 public:
  std::vector<std::string> Names;

  void DefineProperty(const std::string& Name, TReadProc ReadData, TWriteProc) override {
    if (ReadData) Names.push_back(Name);
  }
};

// Every number of Object and of what it holds. Site carries the levels above
// Object, its last level being Object's path so far; Items, the classes of
// the collection items on the way: an item of one of them (a shape among a
// shape's children) holds nothing new.
inline void CollectSites(TPersistent& Object, const TNumberSite& Site, std::vector<const TClassInfo*> Items,
                         std::vector<TNumberSite>& Sites) {
  const std::string Prefix = Site.Levels.back();
  TEntryNames Entries;
  Object.DefineProperties(Entries);
  for (const std::string& Name : Entries.Names) {
    TNumberSite Entry = Site;
    Entry.Levels.back() = Join(Prefix, Name);
    Sites.push_back(std::move(Entry));
  }
  for (const TPropInfo* Prop : Object.ClassInfo().AllProperties()) {
    TNumberSite Next = Site;
    Next.Levels.back() = Join(Prefix, Prop->Name);
    if ((Prop->Kind == TPropKind::Integer || Prop->Kind == TPropKind::Float) && Prop->Write) {
      Next.Prop = Prop;
      Sites.push_back(std::move(Next));
    } else if (Prop->Kind == TPropKind::Object || Prop->Kind == TPropKind::Collection) {
      TPersistent& Sub = Prop->Access(Object);
      if (auto* Collection = dynamic_cast<TCollection*>(&Sub)) {
        TPersistent& Item = Collection->AddItem();
        if (std::find(Items.begin(), Items.end(), &Item.ClassInfo()) != Items.end()) continue;
        Next.Levels.emplace_back();
        Next.Switches.push_back(SwitchesOf(Item, ""));
        std::vector<const TClassInfo*> Inside = Items;
        Inside.push_back(&Item.ClassInfo());
        CollectSites(Item, Next, std::move(Inside), Sites);
      } else {
        const std::vector<std::string> Own = SwitchesOf(Sub, Next.Levels.back());
        Next.Switches.back().insert(Next.Switches.back().end(), Own.begin(), Own.end());
        CollectSites(Sub, Next, Items, Sites);
      }
    }
  }
}

struct TProbeValue {
  std::string Text;
  bool InRange;  // the reader must take it; otherwise it must refuse it
};

inline std::string IntegerText(std::int64_t Value) {
  std::string Text;
  AppendInteger(Text, Value);
  return Text;
}

// The values tried for a site: the ends of int, zero, and for a published
// property the ends of its range with their neighbours outside, and NaN and
// infinities for a floating one. An extra entry's values all may be refused.
inline std::vector<TProbeValue> ProbeValues(const TNumberSite& Site) {
  constexpr double IntMin = std::numeric_limits<std::int32_t>::min();
  constexpr double IntMax = std::numeric_limits<std::int32_t>::max();
  std::vector<TProbeValue> Values;
  const TPropInfo* Prop = Site.Prop;
  if (!Prop) {
    for (const double V : {IntMin, IntMax, 0.0}) Values.push_back({IntegerText(std::int64_t(V)), false});
    return Values;
  }
  const bool Integer = Prop->Kind == TPropKind::Integer;
  std::vector<double> Numbers{IntMin, IntMax, 0, Prop->Lowest, Prop->Highest};
  if (Integer) {
    Numbers.insert(Numbers.end(), {Prop->Lowest - 1, Prop->Highest + 1});
  } else {
    constexpr double Infinity = std::numeric_limits<double>::infinity();
    Numbers.insert(Numbers.end(),
                   {std::nextafter(Prop->Lowest, -Infinity), std::nextafter(Prop->Highest, Infinity),
                    -std::numeric_limits<double>::max(), std::numeric_limits<double>::max(),
                    std::numeric_limits<double>::quiet_NaN(), Infinity, -Infinity});
  }
  for (const double V : Numbers) {
    std::string Text;
    if (Integer)
      AppendInteger(Text, std::int64_t(V));
    else
      AppendFloat(Text, V);
    const bool InRange = std::isfinite(V) && V >= Prop->Lowest && V <= Prop->Highest;
    if (std::none_of(Values.begin(), Values.end(),
                     [&](const TProbeValue& Seen) { return Seen.Text == Text; }))
      Values.push_back({Text, InRange});
  }
  return Values;
}

// The lines that give the site Value: top-level switches one a line, then
// the value on one line (inside its collection items, if any), which is
// Line lines after the first.
inline std::string SiteLines(const TNumberSite& Site, const std::string& Value, bool Switched,
                             const std::string& Indent, int& Line) {
  std::string Lines;
  Line = 0;
  if (Switched)
    for (const std::string& Switch : Site.Switches.front()) {
      Lines += Indent + Switch + " = True\n";
      ++Line;
    }
  std::string Inner = Site.Levels.back() + " = " + Value;
  for (std::size_t Level = Site.Levels.size() - 1; Level > 0; --Level) {
    std::string Item = "item ";
    if (Switched)
      for (const std::string& Switch : Site.Switches[Level]) Item += Switch + " = True ";
    Inner = Site.Levels[Level - 1] + " = < " + Item + Inner + " end >";
  }
  return Lines + Indent + Inner + "\n";
}

// Where the probed object's lines go in the scene.
struct TScenePlace {
  std::string Before, After;  // the scene around them
  std::string Name;           // the probed object's name
  std::string Indent;         // of its lines
  int FirstLine = 0;          // the line they start on
};

inline TScenePlace PlaceIn(const std::string& Scene, const std::string& ClassName) {
  std::vector<std::string> Lines;
  std::istringstream In(Scene);
  for (std::string Line; std::getline(In, Line);) Lines.push_back(Line);
  TScenePlace Place;
  const std::string Tail = ": " + ClassName;
  std::size_t At = Lines.size() - 1;  // before the root's end
  for (std::size_t I = 0; I < Lines.size() && Place.Name.empty(); ++I) {
    const std::size_t Start = Lines[I].find_first_not_of(' ');
    const std::string Line = Start == std::string::npos ? "" : Lines[I].substr(Start);
    if (Line.rfind("object ", 0) != 0 || !Line.ends_with(Tail)) continue;
    Place.Name = Line.substr(7, Line.size() - 7 - Tail.size());
    Place.Indent = std::string(Start + 2, ' ');
    At = I + 1;
  }
  for (std::size_t I = 0; I < At; ++I) Place.Before += Lines[I] + "\n";
  for (std::size_t I = At; I < Lines.size(); ++I) Place.After += Lines[I] + "\n";
  if (Place.Name.empty()) {
    Place.Name = "Probe";
    Place.Indent = "    ";
    Place.Before += "  object Probe: " + ClassName + "\n";
    Place.After = "  end\n" + Place.After;
  }
  Place.FirstLine = int(std::count(Place.Before.begin(), Place.Before.end(), '\n')) + 1;
  return Place;
}

}  // namespace number_detail

// The registered classes that a stored form can create, by name.
inline std::vector<std::string> CreatableClassNames() {
  std::vector<std::string> Names;
  for (const TClassInfo* Class : RegisteredClasses())
    if (Class->Create) Names.push_back(Class->Name);
  return Names;
}

// A line for each way the host mishandles a number of the class: a value in
// range refused, a value out of range read, a refusal without its line, a
// failed paint. Empty when every number is bounded.
inline std::vector<std::string> NumberBoundFaults(const TNumberHost& Host, const std::string& ClassName) {
  using namespace number_detail;
  const TScenePlace Place = PlaceIn(Host.Scene, ClassName);
  const std::string Bare = Place.Before + Place.After;
  try {
    Host.ReadAndPaint(Bare);
  } catch (const EKivError& E) {
    return {"the scene holds no " + ClassName + " that reads: " + E.what() + "\n" + Bare};
  }
  // The probed object as read, for its properties and what it holds.
  const std::unique_ptr<TComponent> Sample = ReadComponentFromString(Bare);
  TComponent* Object = Sample->Name() == Place.Name ? Sample.get() : Sample->FindComponent(Place.Name);
  if (!Object) return {"no object " + Place.Name + " read from the scene"};
  std::vector<TNumberSite> Sites;
  CollectSites(*Object, TNumberSite{{""}, {{}}, nullptr}, {}, Sites);
  std::vector<std::string> Faults;
  for (const TNumberSite& Site : Sites)
    for (const TProbeValue& Value : ProbeValues(Site))
      for (const bool Switched : {false, true}) {
        if (Switched && Site.Levels.size() == 1 && Site.Switches.front().empty()) continue;
        int Offset = 0;
        const std::string Form =
            Place.Before + SiteLines(Site, Value.Text, Switched, Place.Indent, Offset) + Place.After;
        const std::string What =
            ClassName + " " + Site.Name() + " = " + Value.Text + (Switched ? " (switches on)" : "");
        const std::string LinePrefix = "line " + std::to_string(Place.FirstLine + Offset) + ": ";
        try {
          Host.ReadAndPaint(Form);
          if (Site.Prop && !Value.InRange) Faults.push_back(What + ": read, although out of range");
        } catch (const EReadError& E) {
          if (Value.InRange)
            Faults.push_back(What + ": refused, although in range: " + E.what());
          else if (std::string(E.what()).rfind(LinePrefix, 0) != 0)
            Faults.push_back(What + ": refused without its line: " + E.what());
        } catch (const EKivError& E) {
          Faults.push_back(What + ": " + E.what());
        }
      }
  return Faults;
}

}  // namespace kiv::test
