// Tokens, entities, colours, attribute lists and the bounded stacks of the mark-up.
#include <gtest/gtest.h>

#include <vector>

#include "html/RichTextAttributes.h"
#include "html/RichTextColor.h"
#include "html/RichTextStacks.h"
#include "html/RichTextText.h"
#include "kiv/html/RichTextTokenizer.h"

namespace kiv {
namespace {

// Collects the text and tag flag of each token in order until Next reports no more.
std::vector<std::pair<QString, bool>> Tokens(const QString& Text) {
  std::vector<std::pair<QString, bool>> Result;
  TRichTextTokenizer Tokenizer(Text);
  TRichTextToken Token;
  while (Tokenizer.Next(Token)) Result.emplace_back(Token.Text, Token.IsTag);
  return Result;
}

using TokenList = std::vector<std::pair<QString, bool>>;

// A tag runs from its first "<" to the first ">" after it, even across another "<". A "<" with no
// later ">" makes the rest of the text one plain token. Line breaks stay inside plain runs, and a
// lone ">" is plain.
TEST(RichTextTokenizer, SplitsTagsAndPlainRuns) {
  const struct {
    const char* Text;
    TokenList Expected;
  } Cases[] = {
      {"", {}},
      {"plain", {{"plain", false}}},
      {"<B>bold</B>", {{"<B>", true}, {"bold", false}, {"</B>", true}}},
      {"a<b<c>d", {{"a", false}, {"<b<c>", true}, {"d", false}}},
      {"x<y z", {{"x", false}, {"<y z", false}}},
      {"x<", {{"x", false}, {"<", false}}},
      {"<<FONT a", {{"<<FONT a", false}}},
      {"a\r\n<BR>\r\nb", {{"a\r\n", false}, {"<BR>", true}, {"\r\nb", false}}},
      {">", {{">", false}}},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Text);
    EXPECT_EQ(Tokens(QString::fromLatin1(Case.Text)), Case.Expected);
  }
}

TEST(RichTextText, ReplacesEntitiesInOrder) {
  EXPECT_EQ(ReplaceEntities("&lt;b&gt;"), "<b>");
  EXPECT_EQ(ReplaceEntities("&quot;Tom &amp; Jerry&quot;"), "\"Tom & Jerry\"");
  // "&amp;lt;" becomes "&lt;" and stays so: "&lt;" is replaced before "&amp;".
  EXPECT_EQ(ReplaceEntities("&amp;lt;"), "&lt;");
  // Unknown entities and a bare "&" pass through unchanged.
  EXPECT_EQ(ReplaceEntities("&nbsp; &"), "&nbsp; &");
}

TEST(RichTextText, FoldsOnlyAsciiLettersAndStripsMatchingQuotes) {
  // Only a–z are folded, so dotless ı and ß are unchanged.
  EXPECT_EQ(AsciiUpper(u"<font ıß>"), u"<FONT ıß>");
  EXPECT_EQ(Unquoted(u"\"Courier New\""), "Courier New");
  EXPECT_EQ(Unquoted(u"'Arial'"), "Arial");
  // Quotes are stripped only as a matching pair at both ends; mismatched quotes or a single quote
  // character stay.
  EXPECT_EQ(Unquoted(u"'Arial\""), "'Arial\"");
  EXPECT_EQ(Unquoted(u"\""), "\"");
}

// Accepted are Qt colour names in any case, #RGB, #RRGGBB and #AARRGGBB. A decimal is read as a
// signed 32-bit int and reused as the bits, so -16777216 is opaque black, 255 has zero alpha and
// 2147483648 is rejected. Names such as clRed, 0x hex, five hex digits, empty text and trailing
// junk are rejected.
TEST(RichTextColor, AcceptsQtColoursAndSignedIntegersOnly) {
  const struct {
    const char* Value;
    std::optional<TAlphaColor> Expected;
  } Cases[] = {
      {"RED", 0xFFFF0000},          {"navy", 0xFF000080},      {"#0F0", 0xFF00FF00},
      {"#123456", 0xFF123456},      {"#80123456", 0x80123456}, {"-16777216", 0xFF000000},
      {"-65536", 0xFFFF0000},       {"255", 0x000000FF},       {"2147483647", 0x7FFFFFFF},
      {"2147483648", std::nullopt}, {"clRed", std::nullopt},   {"0xFF0000", std::nullopt},
      {"#12345", std::nullopt},     {"", std::nullopt},        {"12abc", std::nullopt},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Value);
    EXPECT_EQ(ParseRichTextColor(QString::fromLatin1(Case.Value)), Case.Expected);
  }
}

using AttributeList = std::vector<std::pair<QString, QString>>;

AttributeList Attributes(const char* Text) {
  AttributeList Result;
  for (const TRichTextAttribute& A : SplitRichTextAttributes(QString::fromLatin1(Text)))
    Result.emplace_back(A.Name, A.Value);
  return Result;
}

// Names are upper-cased, and values keep their case and quotes. A value runs to the last space
// before the next "name=", so "12 bold" stays one value. A name without "=" gets an empty value,
// "=5" gives an empty name, and spaces around "=" are dropped.
TEST(RichTextAttributes, ValuesRunToTheLastSpaceBeforeTheNextName) {
  const struct {
    const char* Text;
    AttributeList Expected;
  } Cases[] = {
      {"", {}},
      {"  ", {}},
      {"size=12", {{"SIZE", "12"}}},
      {"size=10 name=Courier New color=-16777216 weight=BOLD, ITALIC",
       {{"SIZE", "10"}, {"NAME", "Courier New"}, {"COLOR", "-16777216"}, {"WEIGHT", "BOLD, ITALIC"}}},
      {" Face = 'Arial'  size=+2 ", {{"FACE", "'Arial'"}, {"SIZE", "+2"}}},
      {"name=a=b size=3", {{"NAME", "a=b"}, {"SIZE", "3"}}},
      {"a= b=c", {{"A", ""}, {"B", "c"}}},
      {"=5", {{"", "5"}}},
      {"bold", {{"BOLD", ""}}},
      {"size=12 bold", {{"SIZE", "12 bold"}}},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Text);
    EXPECT_EQ(Attributes(Case.Text), Case.Expected);
  }
}

TEST(RichTextStacks, PopsInReverseOrderAndEmptyYieldsEmptyString) {
  TBoundedStringStack Stack(3);
  Stack.Push("a");
  Stack.Push("b");
  EXPECT_EQ(Stack.Pop(), "b");
  EXPECT_EQ(Stack.Pop(), "a");
  // Popping an empty stack returns an empty string instead of failing, and the count stays 0.
  EXPECT_EQ(Stack.Pop(), "");
  EXPECT_EQ(Stack.Count(), 0u);
}

TEST(RichTextStacks, AFullStackForgetsItsOldestEntry) {
  TBoundedStringStack Stack(3);
  // With capacity 3, pushing five items drops "1" and "2", the oldest.
  for (const char* Item : {"1", "2", "3", "4", "5"}) Stack.Push(Item);
  EXPECT_EQ(Stack.Count(), 3u);
  EXPECT_EQ(Stack.Pop(), "5");
  EXPECT_EQ(Stack.Pop(), "4");
  EXPECT_EQ(Stack.Pop(), "3");
  EXPECT_EQ(Stack.Pop(), "");
}

}  // namespace
}  // namespace kiv
