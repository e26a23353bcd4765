/*
 * Splits stored-form text into one token at a time: identifiers, decimal or $hex integers, floats,
 * strings, one-character symbols and end of text. It tracks the current line for error messages.
 * Strings join quoted runs and #code characters into UTF-8 and must be valid UTF-8 as a whole.
 * AppendQuotedString is the writing counterpart and produces text that ReadString reads back to
 * the same bytes. Every fault throws EReadError through ThrowReadError, prefixed with the line.
 */
#include "kiv/component/StoredFormLexer.h"

#include <QByteArrayView>
#include <charconv>
#include <cstdio>

#include "kiv/platform/KivExceptions.h"

namespace kiv {

namespace {

bool IsIdentStart(char C) { return (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z') || C == '_'; }
bool IsDigit(char C) { return C >= '0' && C <= '9'; }
bool IsIdentChar(char C) { return IsIdentStart(C) || IsDigit(C); }
// Control bytes are those below space, plus DEL. They are always written as #codes and are refused
// inside quotes.
bool IsControl(unsigned char C) { return C < 0x20 || C == 0x7F; }

int HexDigit(char C) {
  if (C >= '0' && C <= '9') return C - '0';
  if (C >= 'a' && C <= 'f') return C - 'a' + 10;
  if (C >= 'A' && C <= 'F') return C - 'A' + 10;
  return -1;
}

// Encodes one code point. For example, 0xE9 is under 0x800, so it becomes the two bytes 0xC3 0xA9.
void AppendUtf8(std::string& Out, std::uint32_t Code) {
  if (Code < 0x80) {
    Out += static_cast<char>(Code);
  } else if (Code < 0x800) {
    Out += static_cast<char>(0xC0 | (Code >> 6));
    Out += static_cast<char>(0x80 | (Code & 0x3F));
  } else if (Code < 0x10000) {
    Out += static_cast<char>(0xE0 | (Code >> 12));
    Out += static_cast<char>(0x80 | ((Code >> 6) & 0x3F));
    Out += static_cast<char>(0x80 | (Code & 0x3F));
  } else {
    Out += static_cast<char>(0xF0 | (Code >> 18));
    Out += static_cast<char>(0x80 | ((Code >> 12) & 0x3F));
    Out += static_cast<char>(0x80 | ((Code >> 6) & 0x3F));
    Out += static_cast<char>(0x80 | (Code & 0x3F));
  }
}

// Longer token text is cut to this many characters in messages, so a huge identifier or number
// does not flood the error.
constexpr std::size_t MaxQuotedInMessage = 40;

}  // namespace

void ThrowReadError(int Line, const std::string& What) {
  throw EReadError("line " + std::to_string(Line) + ": " + What);
}

std::string TFormToken::Describe() const {
  switch (Kind) {
    case TTokenKind::EndOfText:
      return "end of text";
    case TTokenKind::String:
      return "a string";
    default:
      if (Text.size() > MaxQuotedInMessage) return "'" + Text.substr(0, MaxQuotedInMessage) + "...'";
      return "'" + Text + "'";
  }
}

char TStoredFormLexer::Peek(std::size_t Ahead) const {
  // Returns '\0' past the end. No token test accepts '\0', so every scan stops there.
  return FPos + Ahead < FText.size() ? FText[FPos + Ahead] : '\0';
}

void TStoredFormLexer::SkipBlanks() {
  while (FPos < FText.size()) {
    const char C = FText[FPos];
    // Lines are counted here, so FLine is the line of the token that follows.
    if (C == '\n')
      ++FLine;
    else if (C != ' ' && C != '\t' && C != '\r')
      return;
    ++FPos;
  }
}

TFormToken TStoredFormLexer::Next() {
  SkipBlanks();
  if (FPos >= FText.size()) {
    TFormToken End;
    End.Line = FLine;
    return End;
  }
  const char C = FText[FPos];
  if (IsIdentStart(C)) return ReadIdent();
  if (IsDigit(C) || C == '$') return ReadNumber();
  if (C == '\'' || C == '#') return ReadString();
  if (std::string_view("=.:,[]()<>-").find(C) != std::string_view::npos) {
    TFormToken Symbol;
    Symbol.Kind = TTokenKind::Symbol;
    Symbol.Text = std::string(1, C);
    Symbol.Line = FLine;
    ++FPos;
    return Symbol;
  }
  const auto Byte = static_cast<unsigned char>(C);
  // Printable characters are quoted in the message. Any other byte, including non-ASCII outside
  // strings, is shown in hex, e.g. 0xC3.
  if (Byte > 0x20 && Byte < 0x7F) ThrowReadError(FLine, std::string("unexpected character '") + C + "'");
  char Hex[8];
  std::snprintf(Hex, sizeof Hex, "0x%02X", Byte);
  ThrowReadError(FLine, std::string("unexpected byte ") + Hex);
}

TFormToken TStoredFormLexer::ReadIdent() {
  TFormToken Token;
  Token.Kind = TTokenKind::Ident;
  Token.Line = FLine;
  const std::size_t Start = FPos;
  while (FPos < FText.size() && IsIdentChar(FText[FPos])) ++FPos;
  Token.Text = FText.substr(Start, FPos - Start);
  return Token;
}

TFormToken TStoredFormLexer::ReadNumber() {
  TFormToken Token;
  Token.Line = FLine;
  Token.Kind = TTokenKind::Integer;
  const std::size_t Start = FPos;
  if (FText[FPos] == '$') {
    ++FPos;
    int Digits = 0;
    // Sixteen hex digits fill 64 bits, so a seventeenth digit is refused before Magnitude can
    // overflow. Leading zeros count too.
    for (int D; (D = HexDigit(Peek())) >= 0; ++FPos, ++Digits) {
      if (Digits == 16) ThrowReadError(FLine, "integer out of range");
      Token.Magnitude = Token.Magnitude * 16 + static_cast<std::uint64_t>(D);
    }
    if (Digits == 0) ThrowReadError(FLine, "expected hexadecimal digits after '$'");
    Token.Text = FText.substr(Start, FPos - Start);
    return Token;
  }
  while (IsDigit(Peek())) ++FPos;
  // A dot makes a float only when a digit follows, so "1." lexes as the integer 1 and then the
  // symbol '.'.
  if (Peek() == '.' && IsDigit(Peek(1))) {
    Token.Kind = TTokenKind::Float;
    ++FPos;
    while (IsDigit(Peek())) ++FPos;
  }
  if ((Peek() == 'e' || Peek() == 'E') &&
      (IsDigit(Peek(1)) || ((Peek(1) == '+' || Peek(1) == '-') && IsDigit(Peek(2))))) {
    Token.Kind = TTokenKind::Float;
    // Skips the 'e' and then either the sign or the first digit; the loop takes the rest.
    FPos += 2;
    while (IsDigit(Peek())) ++FPos;
  }
  Token.Text = FText.substr(Start, FPos - Start);
  const char* First = Token.Text.data();
  const char* Last = First + Token.Text.size();
  const auto Result = Token.Kind == TTokenKind::Float ? std::from_chars(First, Last, Token.Float)
                                                      : std::from_chars(First, Last, Token.Magnitude);
  // from_chars must consume the whole text. For example, a decimal above 2^64-1 fails as out of
  // range.
  if (Result.ec != std::errc() || Result.ptr != Last)
    ThrowReadError(FLine, "number out of range: " + Token.Describe());
  return Token;
}

TFormToken TStoredFormLexer::ReadString() {
  TFormToken Token;
  Token.Kind = TTokenKind::String;
  Token.Line = FLine;
  // Adjacent pieces with no blanks between them form one string, e.g. 'a'#10'b' is a, newline, b.
  while (Peek() == '\'' || Peek() == '#') {
    if (Peek() == '\'')
      ReadQuoted(Token.Text);
    else
      ReadCharCode(Token.Text);
  }
  // Checked once on the joined text, so raw bytes inside quotes must themselves form valid UTF-8.
  if (!QByteArrayView(Token.Text.data(), static_cast<qsizetype>(Token.Text.size())).isValidUtf8())
    ThrowReadError(Token.Line, "a string that is not valid UTF-8");
  return Token;
}

void TStoredFormLexer::ReadQuoted(std::string& Out) {
  ++FPos;  // opening quote
  for (;;) {
    if (FPos >= FText.size() || FText[FPos] == '\n' || FText[FPos] == '\r')
      ThrowReadError(FLine, "unterminated string: expected a closing quote before the end of the line");
    const char C = FText[FPos++];
    if (C == '\'') {
      // A doubled quote stands for one quote character, and the string goes on.
      if (Peek() != '\'') return;
      ++FPos;
    } else if (IsControl(static_cast<unsigned char>(C))) {
      ThrowReadError(FLine, "control character " + std::to_string(static_cast<int>(C)) +
                                " inside quotes; expected it written as #" +
                                std::to_string(static_cast<int>(C)));
    }
    Out += C;
  }
}

void TStoredFormLexer::ReadCharCode(std::string& Out) {
  ++FPos;  // '#'
  std::uint32_t Code = 0;
  int Digits = 0;
  for (; IsDigit(Peek()); ++FPos, ++Digits) {
    // Seven decimal digits already reach past 0x10FFFF, so an eighth digit is refused before Code
    // can overflow.
    if (Digits == 7) ThrowReadError(FLine, "character code out of range");
    Code = Code * 10 + static_cast<std::uint32_t>(Peek() - '0');
  }
  if (Digits == 0) ThrowReadError(FLine, "expected a character code after '#'");
  // Surrogate halves are refused, so AppendUtf8 only receives Unicode scalar values.
  if (Code > 0x10FFFF || (Code >= 0xD800 && Code <= 0xDFFF))
    ThrowReadError(FLine, "character code #" + std::to_string(Code) + " is not a Unicode character");
  AppendUtf8(Out, Code);
}

void AppendQuotedString(std::string& Out, std::string_view Value) {
  bool Quoted = false;
  for (const char C : Value) {
    const auto Byte = static_cast<unsigned char>(C);
    if (IsControl(Byte)) {
      if (Quoted) Out += '\'';
      Quoted = false;
      (Out += '#') += std::to_string(Byte);
      continue;
    }
    if (!Quoted) Out += '\'';
    Quoted = true;
    Out += C;
    // A quote inside the value is doubled, so it's becomes 'it''s'.
    if (C == '\'') Out += '\'';
  }
  // A value made only of control bytes needs no quotes, so a lone newline becomes #10. An empty
  // value is written as ''.
  if (Quoted)
    Out += '\'';
  else if (Value.empty())
    Out += "''";
}

}  // namespace kiv
