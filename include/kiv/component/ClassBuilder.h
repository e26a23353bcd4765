#pragma once
// TClassBuilder: declares the published properties of a class in one expression.
//
//   const TClassInfo& TKivPen::StaticClassInfo() {
//     static const TClassInfo Info =
//         TClassBuilder<TKivPen>("TKivPen", &TPersistent::StaticClassInfo())
//             .Float("Width", &TKivPen::Width, &TKivPen::SetWidth,
//                    [](const TKivPen& P) { return P.Width() != P.DefaultWidth(); }, 0, 10000)
//             .Build();
//     return Info;
//   }
//
// Getters and setters are any callables (member pointers or lambdas); an empty
// stored rule means "always stored". A number property names the range a
// file may give it.
#include <QString>
#include <QStringList>
#include <algorithm>
#include <concepts>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "kiv/component/EnumNames.h"
#include "kiv/component/Persistent.h"
#include "kiv/component/PropertyErrors.h"
#include "kiv/component/StoredFormLexer.h"
#include "kiv/component/StoredText.h"
#include "kiv/platform/EnumSet.h"

namespace kiv {

class TComponent;

template <class T>
class TClassBuilder {
 public:
  using TStoredRule = std::function<bool(const T&)>;

  TClassBuilder(std::string Name, const TClassInfo* Parent) {
    FInfo.Name = std::move(Name);
    FInfo.Parent = Parent;
  }

  // Integer property; the reader refuses values outside Min..Max. Every
  // number a file can give is bounded, so that the layout and drawing
  // arithmetic built on it cannot overflow: the range is part of the
  // declaration.
  template <class G, class S>
  TClassBuilder& Integer(std::string Name, G Get, S Set, TStoredRule Stored, std::int64_t Min,
                         std::int64_t Max) {
    Scalar(
        std::move(Name), TPropKind::Integer,
        [Get](const T& O) {
          return TStoredValue::FromInteger(static_cast<std::int64_t>(std::invoke(Get, O)));
        },
        [Set, Min, Max](T& O, const TStoredValue& V) {
          using TArg = std::remove_cvref_t<decltype(std::invoke(Get, std::declval<const T&>()))>;
          std::invoke(Set, O, static_cast<TArg>(V.AsIntegerIn(Min, Max)));
        },
        [Get](const T& O, std::string& Out) {
          AppendInteger(Out, static_cast<std::int64_t>(std::invoke(Get, O)));
        },
        std::move(Stored));
    return WithRange(double(Min), double(Max));
  }

  // Unsigned 32-bit property such as a TAlphaColor.
  template <class G, class S>
  TClassBuilder& Color(std::string Name, G Get, S Set, TStoredRule Stored = {}) {
    return Integer(std::move(Name), Get, Set, std::move(Stored), 0,
                   std::numeric_limits<std::uint32_t>::max());
  }
  // The same with a setter that has Qt colour overloads beside it: the
  // integer one is the property's.
  template <class G>
  TClassBuilder& Color(std::string Name, G Get, void (T::*Set)(std::uint32_t), TStoredRule Stored = {}) {
    return Color<G, void (T::*)(std::uint32_t)>(std::move(Name), Get, Set, std::move(Stored));
  }

  // Floating property. The reader refuses values outside Min..Max (and, for
  // a single-precision property, outside what single precision holds), NaN
  // and infinities.
  template <class G, class S>
  TClassBuilder& Float(std::string Name, G Get, S Set, TStoredRule Stored, double Min, double Max) {
    using TArg = std::remove_cvref_t<decltype(std::invoke(Get, std::declval<const T&>()))>;
    const double TypeMax = double(std::numeric_limits<TArg>::max());
    const double Low = std::max(Min, -TypeMax), High = std::min(Max, TypeMax);
    Scalar(
        std::move(Name), TPropKind::Float,
        [Get](const T& O) { return TStoredValue::FromFloat(static_cast<double>(std::invoke(Get, O))); },
        [Set, Low, High](T& O, const TStoredValue& V) {
          std::invoke(Set, O, static_cast<TArg>(V.AsFloatIn(Low, High)));
        },
        [Get](const T& O, std::string& Out) { AppendFloat(Out, static_cast<double>(std::invoke(Get, O))); },
        std::move(Stored));
    return WithRange(Low, High);
  }

  template <class G, class S>
  TClassBuilder& Boolean(std::string Name, G Get, S Set, TStoredRule Stored = {}) {
    return Scalar(
        std::move(Name), TPropKind::Boolean,
        [Get](const T& O) { return TStoredValue::FromBoolean(std::invoke(Get, O)); },
        [Set](T& O, const TStoredValue& V) { std::invoke(Set, O, V.AsBoolean()); },
        [Get](const T& O, std::string& Out) { Out += BooleanName(std::invoke(Get, O)); }, std::move(Stored));
  }

  template <class E, class G, class S>
  TClassBuilder& Enum(std::string Name, G Get, S Set, TStoredRule Stored = {}) {
    return Scalar(
        std::move(Name), TPropKind::Enum,
        [Get](const T& O) { return TStoredValue::FromIdent(std::string(EnumName<E>(std::invoke(Get, O)))); },
        [Set](T& O, const TStoredValue& V) {
          const int I = EnumIndexOf<E>(V.AsIdent());
          if (I < 0) throw EPropertyValueError(EnumExpectation<E>());
          std::invoke(Set, O, static_cast<E>(I));
        },
        [Get](const T& O, std::string& Out) { Out += EnumName<E>(std::invoke(Get, O)); }, std::move(Stored),
        TEnumNames<E>::Names());
  }

  template <class E, class G, class S>
  TClassBuilder& Set(std::string Name, G Get, S Set, TStoredRule Stored = {}) {
    return Scalar(
        std::move(Name), TPropKind::Set,
        [Get](const T& O) {
          std::vector<std::string> Names;
          for (const std::string_view Name : SetNames<E>(std::invoke(Get, O))) Names.emplace_back(Name);
          return TStoredValue::FromSet(std::move(Names));
        },
        [Set](T& O, const TStoredValue& V) {
          if (V.Kind != TStoredValue::TKind::Set) throw EPropertyValueError("a set [ ... ]");
          TEnumSet<E> Value;
          for (const std::string& N : V.Set) {
            const int I = EnumIndexOf<E>(N);
            if (I < 0) throw EPropertyValueError(EnumExpectation<E>());
            Value.Include(static_cast<E>(I));
          }
          std::invoke(Set, O, Value);
        },
        [Get](const T& O, std::string& Out) { AppendSet(Out, SetNames<E>(std::invoke(Get, O))); },
        std::move(Stored), TEnumNames<E>::Names());
  }

  // QString property, stored as UTF-8.
  template <class G, class S>
  TClassBuilder& String(std::string Name, G Get, S Set, TStoredRule Stored = {}) {
    return Scalar(
        std::move(Name), TPropKind::String,
        [Get](const T& O) { return TStoredValue::FromString(QString(std::invoke(Get, O)).toStdString()); },
        [Set](T& O, const TStoredValue& V) { std::invoke(Set, O, QString::fromStdString(V.AsString())); },
        [Get](const T& O, std::string& Out) {
          const QString Value(std::invoke(Get, O));
          AppendQuotedString(Out, QStringView(Value));
        },
        std::move(Stored));
  }

  // QStringList property, stored as ('a' 'b').
  template <class G, class S>
  TClassBuilder& StringList(std::string Name, G Get, S Set, TStoredRule Stored = {}) {
    return Scalar(
        std::move(Name), TPropKind::StringList,
        [Get](const T& O) {
          std::vector<TStoredValue> Items;
          for (const QString& Line : QStringList(std::invoke(Get, O)))
            Items.push_back(TStoredValue::FromString(Line.toStdString()));
          return TStoredValue::FromList(std::move(Items));
        },
        [Set](T& O, const TStoredValue& V) {
          if (V.Kind != TStoredValue::TKind::List) throw EPropertyValueError("a list ( ... )");
          QStringList Lines;
          for (const TStoredValue& Item : V.List) Lines.append(QString::fromStdString(Item.AsString()));
          std::invoke(Set, O, Lines);
        },
        [Get](const T& O, std::string& Out) {
          AppendList(Out, std::invoke(Get, O), [](std::string& Text, const QString& Line) {
            AppendQuotedString(Text, QStringView(Line));
          });
        },
        std::move(Stored));
  }

  // Nested persistent: Peek returns the existing sub-object or null; Access
  // creates it. Without a stored rule it is stored when it exists.
  template <class P, class A>
  TClassBuilder& Object(std::string Name, P Peek, A Access, TStoredRule Stored = {}) {
    return Nested(std::move(Name), TPropKind::Object, Peek, Access, std::move(Stored));
  }

  // Collection sub-object (a TCollection).
  template <class P, class A>
  TClassBuilder& Collection(std::string Name, P Peek, A Access, TStoredRule Stored = {}) {
    return Nested(std::move(Name), TPropKind::Collection, Peek, Access, std::move(Stored));
  }

  // Reference to a component of class C (or derived), written by name.
  template <class C, class G, class S>
  TClassBuilder& Component(std::string Name, G Get, S Set, TStoredRule Stored = {}) {
    TPropInfo P;
    P.Name = std::move(Name);
    P.Kind = TPropKind::Component;
    P.ReadComponent = [Get](const TPersistent& O) -> const TComponent* {
      return std::invoke(Get, static_cast<const T&>(O));
    };
    P.WriteComponent = [Set](TPersistent& O, TComponent* Value) {
      C* Typed = nullptr;
      if (Value) {
        Typed = dynamic_cast<C*>(Value);
        if (!Typed) throw EPropertyValueError("a component of class " + C::StaticClassInfo().Name);
      }
      std::invoke(Set, static_cast<T&>(O), Typed);
    };
    P.Stored = Adapt(std::move(Stored));
    FInfo.Properties.push_back(std::move(P));
    return *this;
  }

  // Component classes that a stored form can create by class name.
  TClassBuilder& Creatable(std::function<TComponent*(TComponent* Owner)> Factory) {
    FInfo.Create = std::move(Factory);
    return *this;
  }

  TClassInfo Build() { return std::move(FInfo); }

 private:
  template <class E>
  static std::string EnumExpectation() {
    std::string Text = "one of";
    for (std::string_view N : TEnumNames<E>::Names()) (Text += ' ') += N;
    return Text;
  }

  // The names of the members of a set, in declared order.
  template <class E>
  static std::vector<std::string_view> SetNames(TEnumSet<E> Value) {
    const auto All = TEnumNames<E>::Names();
    std::vector<std::string_view> Names;
    for (std::size_t I = 0; I < All.size(); ++I)
      if (Value.Contains(static_cast<E>(I))) Names.push_back(All[I]);
    return Names;
  }

  static std::function<bool(const TPersistent&)> Adapt(TStoredRule Rule) {
    if (!Rule) return {};
    return [Rule = std::move(Rule)](const TPersistent& O) { return Rule(static_cast<const T&>(O)); };
  }

  template <class R, class W, class A>
  TClassBuilder& Scalar(std::string Name, TPropKind Kind, R Read, W Write, A AppendText, TStoredRule Stored,
                        std::span<const std::string_view> Names = {}) {
    TPropInfo P;
    P.Name = std::move(Name);
    P.Kind = Kind;
    P.Names = Names;
    P.Read = [Read](const TPersistent& O) { return Read(static_cast<const T&>(O)); };
    P.Write = [Write](TPersistent& O, const TStoredValue& V) { Write(static_cast<T&>(O), V); };
    P.AppendText = [AppendText](const TPersistent& O, std::string& Out) {
      AppendText(static_cast<const T&>(O), Out);
    };
    P.Stored = Adapt(std::move(Stored));
    FInfo.Properties.push_back(std::move(P));
    return *this;
  }

  // The range of the number property just declared, for editors and probes.
  TClassBuilder& WithRange(double Lowest, double Highest) {
    FInfo.Properties.back().Lowest = Lowest;
    FInfo.Properties.back().Highest = Highest;
    return *this;
  }

  template <class P, class A>
  TClassBuilder& Nested(std::string Name, TPropKind Kind, P Peek, A Access, TStoredRule Stored) {
    TPropInfo Info;
    Info.Name = std::move(Name);
    Info.Kind = Kind;
    Info.Peek = [Peek](const TPersistent& O) -> const TPersistent* {
      return std::invoke(Peek, static_cast<const T&>(O));
    };
    Info.Access = [Access](TPersistent& O) -> TPersistent& {
      return std::invoke(Access, static_cast<T&>(O));
    };
    Info.Stored = Adapt(std::move(Stored));
    FInfo.Properties.push_back(std::move(Info));
    return *this;
  }

  TClassInfo FInfo;
};

}  // namespace kiv
