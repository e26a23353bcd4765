/*
 * Recursive-descent reading of the stored-form grammar on top of the lexer, with exactly one
 * lookahead token held in FCurrent. Each Read method expects FCurrent at the start of its
 * construct and leaves it on the first token after it. Fail reports what was expected against what
 * was found. Objects, lists, collections and collection items each take one depth level through
 * Enter and give it back through Leave. ReadObjectHeader keeps its level open until ReadObjectEnd.
 */
#include "component/StoredFormParser.h"

#include <cstdint>
#include <limits>

namespace kiv {

namespace {

// The largest int64 magnitude. The lexer's unsigned magnitude is checked against it, with one more
// allowed after a minus sign.
constexpr std::uint64_t MaxPositive = std::numeric_limits<std::int64_t>::max();

// NaN and Inf arrive as identifiers, because the lexer has no token for non-finite numbers.
bool IsNonFinite(const TFormToken& Token) { return Token.IsKeyword("NaN") || Token.IsKeyword("Inf"); }

}  // namespace

// Primes FCurrent so the first token is ready before any Read call.
TStoredFormParser::TStoredFormParser(std::string_view Text) : FLexer(Text) { Advance(); }

void TStoredFormParser::Advance() { FCurrent = FLexer.Next(); }

void TStoredFormParser::Fail(std::string_view Expected) const {
  ThrowReadError(FCurrent.Line, "expected " + std::string(Expected) + ", found " + FCurrent.Describe());
}

std::string TStoredFormParser::ReadIdent(std::string_view Expected) {
  if (FCurrent.Kind != TTokenKind::Ident) Fail(Expected);
  // The token's text is moved out, and Advance replaces the token at once, so the emptied text is
  // never seen.
  std::string Text = std::move(FCurrent.Text);
  Advance();
  return Text;
}

void TStoredFormParser::Expect(char Symbol, std::string_view Context) {
  if (!FCurrent.Is(Symbol)) Fail(std::string("'") + Symbol + "' " + std::string(Context));
  Advance();
}

void TStoredFormParser::Enter() {
  // Depth is raised before the check, so MaxDepth levels are allowed and the next one fails.
  if (++FDepth > MaxDepth)
    ThrowReadError(FCurrent.Line, "nesting deeper than " + std::to_string(MaxDepth) + " levels");
}

TObjectHeader TStoredFormParser::ReadObjectHeader() {
  if (!AtKeyword("object")) Fail("'object'");
  TObjectHeader Header;
  Header.Line = FCurrent.Line;
  Enter();
  Advance();
  Header.ClassName = ReadIdent("a component name or a class name after 'object'");
  // "object Form1: TForm" names the component, while "object TForm" leaves Name empty.
  if (FCurrent.Is(':')) {
    Advance();
    Header.Name = std::move(Header.ClassName);
    Header.ClassName = ReadIdent("a class name after ':'");
  }
  return Header;
}

void TStoredFormParser::ReadObjectEnd(const TObjectHeader& Header) {
  if (!AtKeyword("end"))
    Fail("a property, 'object' or 'end' to close the object " +
         (Header.Name.empty() ? Header.ClassName : Header.Name) + " of line " + std::to_string(Header.Line));
  Advance();
  Leave();
}

TStoredProperty TStoredFormParser::ReadProperty() {
  TStoredProperty Property;
  Property.Line = FCurrent.Line;
  Property.Name = ReadIdent("a property name");
  // Dotted names are joined back into one string, e.g. Font.Style, and the reader splits them
  // again.
  while (FCurrent.Is('.')) {
    Advance();
    Property.Name += '.';
    Property.Name += ReadIdent("a property name after '.'");
  }
  // The message is made only for a fault: a large form has many lines.
  if (!FCurrent.Is('=')) Fail("'=' after property name '" + Property.Name + "'");
  Advance();
  Property.Value = ReadValue();
  return Property;
}

void TStoredFormParser::ExpectEndOfText() {
  if (!AtEndOfText()) Fail("end of text after the last 'end'");
}

TStoredValue TStoredFormParser::ReadValue() {
  TStoredValue Value;
  switch (FCurrent.Kind) {
    case TTokenKind::Integer:
      // Without a sign, the largest integer is 9223372036854775807, and anything larger fails
      // here.
      if (FCurrent.Magnitude > MaxPositive) ThrowReadError(FCurrent.Line, "integer out of range");
      Value = TStoredValue::FromInteger(static_cast<std::int64_t>(FCurrent.Magnitude));
      break;
    case TTokenKind::Float:
      Value = TStoredValue::FromFloat(FCurrent.Float);
      break;
    case TTokenKind::String:
      Value = TStoredValue::FromString(std::move(FCurrent.Text));
      break;
    case TTokenKind::Ident:
      if (IsNonFinite(FCurrent))
        Value = TStoredValue::FromFloat(FCurrent.Text == "NaN" ? std::numeric_limits<double>::quiet_NaN()
                                                               : std::numeric_limits<double>::infinity());
      else
        Value = TStoredValue::FromIdent(std::move(FCurrent.Text));
      break;
    case TTokenKind::Symbol:
      if (FCurrent.Is('-')) return ReadNegative();
      if (FCurrent.Is('[')) return ReadSet();
      if (FCurrent.Is('(')) return ReadList();
      if (FCurrent.Is('<')) return ReadCollection();
      // Any other symbol cannot start a value and falls through to the failure below.
      [[fallthrough]];
    case TTokenKind::EndOfText:
      Fail("a value");
  }
  Advance();
  return Value;
}

TStoredValue TStoredFormParser::ReadNegative() {
  Advance();  // '-'
  TStoredValue Value;
  if (FCurrent.Kind == TTokenKind::Integer) {
    if (FCurrent.Magnitude > MaxPositive + 1) ThrowReadError(FCurrent.Line, "integer out of range");
    // -9223372036854775808 is built directly, because its magnitude does not fit int64 before
    // negation.
    Value = TStoredValue::FromInteger(FCurrent.Magnitude == MaxPositive + 1
                                          ? std::numeric_limits<std::int64_t>::min()
                                          : -static_cast<std::int64_t>(FCurrent.Magnitude));
  } else if (FCurrent.Kind == TTokenKind::Float) {
    Value = TStoredValue::FromFloat(-FCurrent.Float);
  } else if (FCurrent.IsKeyword("Inf")) {
    Value = TStoredValue::FromFloat(-std::numeric_limits<double>::infinity());
  } else {
    Fail("a number after '-'");
  }
  Advance();
  return Value;
}

TStoredValue TStoredFormParser::ReadSet() {
  Advance();  // '['
  std::vector<std::string> Names;
  // Empty brackets give an empty set. Otherwise names are separated by commas, and a trailing
  // comma fails.
  if (!FCurrent.Is(']')) {
    Names.push_back(ReadIdent("a value name or ']' in a set"));
    while (FCurrent.Is(',')) {
      Advance();
      Names.push_back(ReadIdent("a value name after ',' in a set"));
    }
  }
  Expect(']', "to close the set");
  return TStoredValue::FromSet(std::move(Names));
}

TStoredValue TStoredFormParser::ReadList() {
  const int Line = FCurrent.Line;
  Enter();
  Advance();  // '('
  std::vector<TStoredValue> Items;
  while (!FCurrent.Is(')')) {
    // An unclosed list reports the line where it began, not just that a value was expected.
    if (AtEndOfText()) Fail("')' to close the list of line " + std::to_string(Line));
    Items.push_back(ReadValue());
  }
  Advance();
  Leave();
  return TStoredValue::FromList(std::move(Items));
}

TStoredValue TStoredFormParser::ReadCollection() {
  Enter();
  Advance();  // '<'
  TStoredValue Value;
  Value.Kind = TStoredValue::TKind::Collection;
  while (!FCurrent.Is('>')) {
    if (!AtKeyword("item")) Fail("'item' or '>' in a collection");
    const int ItemLine = FCurrent.Line;
    Enter();
    Advance();
    std::vector<TStoredProperty>& Item = Value.Items.emplace_back();
    // Items hold only property lines, never nested objects, and keep them in text order.
    while (!AtKeyword("end")) {
      if (FCurrent.Kind != TTokenKind::Ident)
        Fail("a property or 'end' to close the item of line " + std::to_string(ItemLine));
      Item.push_back(ReadProperty());
    }
    Advance();
    Leave();
  }
  Advance();
  Leave();
  return Value;
}

}  // namespace kiv
