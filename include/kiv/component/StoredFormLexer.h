#pragma once
// Tokens of the stored-form text.
//
// Strings are quoted with single quotes; a quote inside is doubled ('it''s').
// Control characters never appear raw inside quotes: they are written as
// #<decimal code point> right after or between quoted parts, e.g.
// 'first'#13#10'second' or #9 alone. Other characters, including non-ASCII
// ones, are written as they are (the text is UTF-8).
#include <cstdint>
#include <string>
#include <string_view>

namespace kiv {

// Raises EReadError "line <Line>: <What>".
[[noreturn]] void ThrowReadError(int Line, const std::string& What);

enum class TTokenKind {
  Ident,    // Text
  Integer,  // Magnitude (the sign is a '-' symbol before it)
  Float,    // Float (not negative)
  String,   // Text, unescaped
  Symbol,   // Text: one of = . : , [ ] ( ) < > -
  EndOfText
};

struct TFormToken {
  TTokenKind Kind = TTokenKind::EndOfText;
  std::string Text;
  std::uint64_t Magnitude = 0;
  double Float = 0;
  int Line = 1;

  bool Is(char Symbol) const { return Kind == TTokenKind::Symbol && Text.size() == 1 && Text[0] == Symbol; }
  bool IsKeyword(std::string_view Word) const { return Kind == TTokenKind::Ident && Text == Word; }
  // How the token reads in an error message, e.g. "'Width'" or "end of text".
  std::string Describe() const;
};

class TStoredFormLexer {
 public:
  explicit TStoredFormLexer(std::string_view Text) : FText(Text) {}

  // Reads the next token; raises EReadError for characters that start none.
  TFormToken Next();

 private:
  void SkipBlanks();
  TFormToken ReadIdent();
  TFormToken ReadNumber();
  TFormToken ReadString();
  void ReadQuoted(std::string& Out);
  void ReadCharCode(std::string& Out);
  char Peek(std::size_t Ahead = 0) const;

  std::string_view FText;
  std::size_t FPos = 0;
  int FLine = 1;
};

// Writes Value as a string token in the scheme above.
void AppendQuotedString(std::string& Out, std::string_view Value);

}  // namespace kiv
