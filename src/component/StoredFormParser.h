#pragma once
// The grammar of stored forms, one construct at a time; the reader decides what
// the constructs mean.
//
//   form       = object
//   object     = "object" [Name ":"] Class { property | object } "end"
//   property   = Ident { "." Ident } "=" value
//   value      = ["-"] number | string | Ident | "[" [Ident {"," Ident}] "]"
//              | "(" {value} ")" | "<" {"item" {property} "end"} ">"
//
// Nesting of objects, lists and collections is limited (MaxDepth) so that no
// input can exhaust the stack.
#include <string>
#include <string_view>

#include "kiv/component/StoredFormLexer.h"
#include "kiv/component/StoredValue.h"

namespace kiv {

struct TObjectHeader {
  std::string Name;  // empty when the block names only the class
  std::string ClassName;
  int Line = 0;
};

class TStoredFormParser {
 public:
  static constexpr int MaxDepth = 100;

  explicit TStoredFormParser(std::string_view Text);

  const TFormToken& Current() const { return FCurrent; }
  bool AtKeyword(std::string_view Word) const { return FCurrent.IsKeyword(Word); }
  bool AtEndOfText() const { return FCurrent.Kind == TTokenKind::EndOfText; }

  // "object [Name:] Class"; enters one nesting level until ReadObjectEnd.
  TObjectHeader ReadObjectHeader();
  // The "end" of the object opened by Header; leaves its nesting level.
  void ReadObjectEnd(const TObjectHeader& Header);
  // "Name.Sub = value".
  TStoredProperty ReadProperty();
  void ExpectEndOfText();

 private:
  void Advance();
  std::string ReadIdent(std::string_view Expected);
  void Expect(char Symbol, std::string_view Context);
  void Enter();
  void Leave() { --FDepth; }
  TStoredValue ReadValue();
  TStoredValue ReadNegative();
  TStoredValue ReadSet();
  TStoredValue ReadList();
  TStoredValue ReadCollection();
  [[noreturn]] void Fail(std::string_view Expected) const;

  TStoredFormLexer FLexer;
  TFormToken FCurrent;
  int FDepth = 0;
};

}  // namespace kiv
