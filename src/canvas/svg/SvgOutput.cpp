// Buffered UTF-8 output of the SVG writer, with its number and escape forms.
#include "canvas/svg/SvgOutput.h"

#include <array>
#include <charconv>
#include <cmath>

namespace kiv {

namespace {

// Large enough that a device sees few writes, small next to a document.
constexpr qsizetype ChunkSize = qsizetype(64) * 1024;

// U+FFFD stands in for every code point XML cannot carry and for lone surrogates.
constexpr char32_t Replacement = 0xFFFD;

// Room for any number TSvgOutput writes.
using TNumberText = std::array<char, 32>;

// The shortest text of Value rounded to three decimals.
std::size_t FormatNumber(double Value, TNumberText& Text) {
  // NaN and infinities are written as 0.
  if (!std::isfinite(Value)) Value = 0;
  // Rounds to thousandths, with ties following the current rounding mode: 1.23456 becomes 1234.56,
  // then 1235, then 1.235.
  const double Rounded = std::nearbyint(Value * 1000) / 1000;
  char* const First = Text.data();
  char* Last;
  // Whole values below 1e15 are printed as integers, so 12.0 becomes "12".
  if (Rounded == std::trunc(Rounded) && std::fabs(Rounded) < 1e15) {
    Last = std::to_chars(First, First + Text.size(), static_cast<long long>(Rounded)).ptr;
  } else {
    // Others are printed with three fixed decimals and then trimmed: 0.5 gives "0.500", then
    // "0.5". A whole value of 1e15 or more loses its ".000" in the same way.
    Last = std::to_chars(First, First + Text.size(), Rounded, std::chars_format::fixed, 3).ptr;
    while (Last[-1] == '0') --Last;
    if (Last[-1] == '.') --Last;
  }
  // "-0" reads as 0 but says nothing.
  if (Last - First == 2 && First[0] == '-' && First[1] == '0') {
    First[0] = '0';
    --Last;
  }
  return std::size_t(Last - First);
}

bool AllowedInXml(char32_t Code) {
  // The character ranges of XML 1.0. Anything outside them is replaced in AppendEscaped.
  return Code == 0x9 || Code == 0xA || Code == 0xD || (Code >= 0x20 && Code <= 0xD7FF) ||
         (Code >= 0xE000 && Code <= 0xFFFD) || (Code >= 0x10000 && Code <= 0x10FFFF);
}

// Encodes one code point as one to four UTF-8 bytes, chosen by its range. Callers pass only code
// points up to 0x10FFFF.
void AppendUtf8(QByteArray& Out, char32_t Code) {
  if (Code < 0x80) {
    Out += char(Code);
  } else if (Code < 0x800) {
    Out += char(0xC0 | (Code >> 6));
    Out += char(0x80 | (Code & 0x3F));
  } else if (Code < 0x10000) {
    Out += char(0xE0 | (Code >> 12));
    Out += char(0x80 | ((Code >> 6) & 0x3F));
    Out += char(0x80 | (Code & 0x3F));
  } else {
    Out += char(0xF0 | (Code >> 18));
    Out += char(0x80 | ((Code >> 12) & 0x3F));
    Out += char(0x80 | ((Code >> 6) & 0x3F));
    Out += char(0x80 | (Code & 0x3F));
  }
}

void AppendEscaped(QByteArray& Out, char32_t Code) {
  switch (Code) {
    case '&':
      Out += "&amp;";
      return;
    case '<':
      Out += "&lt;";
      return;
    case '>':
      Out += "&gt;";
      return;
    case '"':
      Out += "&quot;";
      return;
    default:
      AppendUtf8(Out, AllowedInXml(Code) ? Code : Replacement);
  }
}

}  // namespace

void AppendXmlEscaped(QByteArray& Out, QStringView Text) {
  for (qsizetype I = 0; I < Text.size(); ++I) {
    const char16_t Unit = Text[I].unicode();
    // Fast path: printable ASCII other than the four escaped characters is copied as is. Control
    // characters go on to AppendEscaped, which keeps tab, newline and carriage return and replaces
    // the rest.
    if (Unit >= 0x20 && Unit < 0x80 && Unit != '&' && Unit != '<' && Unit != '>' && Unit != '"') {
      Out += char(Unit);
      continue;
    }
    char32_t Code = Unit;
    // A high surrogate followed by a low one is combined into one code point, and the low unit is
    // consumed. A surrogate without its partner becomes U+FFFD.
    if (QChar::isHighSurrogate(Unit) && I + 1 < Text.size() && QChar::isLowSurrogate(Text[I + 1].unicode()))
      Code = QChar::surrogateToUcs4(Unit, Text[++I].unicode());
    else if (QChar::isSurrogate(Unit))
      Code = Replacement;
    AppendEscaped(Out, Code);
  }
}

QByteArray SvgNumber(double Value) {
  TNumberText Text;
  return QByteArray(Text.data(), qsizetype(FormatNumber(Value, Text)));
}

// The buffer is flushed only once it reaches ChunkSize, so the reserve covers a full chunk plus up
// to 1024 bytes of the append that crosses it.
TSvgOutput::TSvgOutput(QIODevice& Device) : FDevice(Device) { FBuffer.reserve(ChunkSize + 1024); }

TSvgOutput& TSvgOutput::operator<<(QByteArrayView Text) {
  FBuffer.append(Text);
  FlushIfFull();
  return *this;
}

TSvgOutput& TSvgOutput::operator<<(char Character) {
  FBuffer.append(Character);
  FlushIfFull();
  return *this;
}

TSvgOutput& TSvgOutput::operator<<(double Value) {
  TNumberText Text;
  FBuffer.append(Text.data(), qsizetype(FormatNumber(Value, Text)));
  FlushIfFull();
  return *this;
}

TSvgOutput& TSvgOutput::operator<<(int Value) {
  TNumberText Text;
  // to_chars writes the integer in decimal, and the length is its end pointer minus the start.
  FBuffer.append(Text.data(), std::to_chars(Text.data(), Text.data() + Text.size(), Value).ptr - Text.data());
  FlushIfFull();
  return *this;
}

void TSvgOutput::Escaped(QStringView Text) {
  AppendXmlEscaped(FBuffer, Text);
  FlushIfFull();
}

void TSvgOutput::FlushIfFull() {
  // Smaller remainders stay buffered until an explicit Flush.
  if (FBuffer.size() >= ChunkSize) Flush();
}

bool TSvgOutput::Flush() {
  // After a failure the rest of the document has nowhere to go.
  if (!FFailed && !FBuffer.isEmpty() && FDevice.write(FBuffer) != FBuffer.size()) FFailed = true;
  // The buffer is emptied even after a failed or skipped write, so output after a failure is
  // dropped instead of piling up.
  FBuffer.resize(0);
  return !FFailed;
}

}  // namespace kiv
