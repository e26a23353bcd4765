#pragma once
// How values are spelled in stored-form text: numbers, booleans, sets, lists
// and strings. The writer and the property tables append through these, so
// that a value reads the same whichever path wrote it.
#include <QStringView>
#include <cstdint>
#include <string>
#include <string_view>

namespace kiv {

// "True" or "False".
std::string_view BooleanName(bool Value);

void AppendInteger(std::string& Out, std::int64_t Value);

// The shortest text that reads back as the same double, always recognisable
// as a float (never as an integer); NaN, Inf and -Inf by name.
void AppendFloat(std::string& Out, double Value);

// A string token (see StoredFormLexer.h), from UTF-16.
void AppendQuotedString(std::string& Out, QStringView Value);

// "[a, b]": the names, in the order given.
template <class R>
void AppendSet(std::string& Out, R&& Names) {
  Out += '[';
  bool First = true;
  for (const std::string_view Name : Names) {
    if (!First) Out += ", ";
    First = false;
    Out += Name;
  }
  Out += ']';
}

// "(a b)": each item appended by AppendItem(Out, Item).
template <class R, class F>
void AppendList(std::string& Out, R&& Items, F AppendItem) {
  Out += '(';
  bool First = true;
  for (const auto& Item : Items) {
    if (!First) Out += ' ';
    First = false;
    AppendItem(Out, Item);
  }
  Out += ')';
}

}  // namespace kiv
