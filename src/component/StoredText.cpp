/*
 * Formats integers, floats and strings as stored-form text, appending to a caller's string. The
 * QStringView form of AppendQuotedString converts the text to bytes, either directly for short
 * ASCII strings or through UTF-8, and then hands it to the byte-string overload.
 */
#include "kiv/component/StoredText.h"

#include <QByteArray>
#include <charconv>
#include <cmath>

#include "kiv/component/StoredFormLexer.h"

namespace kiv {

namespace {

// Short ASCII strings, the usual labels, are quoted without a conversion buffer.
constexpr qsizetype MaxDirectAscii = 64;

}  // namespace

std::string_view BooleanName(bool Value) { return Value ? "True" : "False"; }

void AppendInteger(std::string& Out, std::int64_t Value) {
  // An int64 in decimal takes at most 20 characters including its sign, so 24 is always enough.
  char Buffer[24];
  const auto Result = std::to_chars(Buffer, Buffer + sizeof Buffer, Value);
  Out.append(Buffer, static_cast<std::size_t>(Result.ptr - Buffer));
}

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
  // to_chars without a format gives the shortest text that reads back to the same double.
  const auto Result = std::to_chars(Buffer, Buffer + sizeof Buffer, Value);
  const std::string_view Text(Buffer, static_cast<std::size_t>(Result.ptr - Buffer));
  Out += Text;
  // Whole numbers get ".0", so 3.0 is written as "3.0" and is not read back as an integer; "1e+20"
  // already has an "e" and is left alone.
  if (Text.find_first_of(".e") == std::string_view::npos) Out += ".0";
}

void AppendQuotedString(std::string& Out, QStringView Value) {
  // Strings of up to 64 units are copied one unit per byte while every unit stays below 0x80. The
  // first other unit stops the copy and sends the string down the UTF-8 path.
  if (Value.size() <= MaxDirectAscii) {
    char Ascii[MaxDirectAscii];
    qsizetype Length = 0;
    for (const QChar C : Value) {
      if (C.unicode() >= 0x80) break;
      Ascii[Length++] = static_cast<char>(C.unicode());
    }
    // Length reaches the full size only when no non-ASCII unit broke the loop.
    if (Length == Value.size()) {
      AppendQuotedString(Out, std::string_view(Ascii, static_cast<std::size_t>(Length)));
      return;
    }
  }
  const QByteArray Utf8 = Value.toUtf8();
  AppendQuotedString(Out, std::string_view(Utf8.constData(), static_cast<std::size_t>(Utf8.size())));
}

}  // namespace kiv
