// The storage of an element's text: a short line inside it, a longer line or
// a text object on the heap, and every change between them.
#include <gtest/gtest.h>

#include <memory>

#include "kiv/tree/element/ElementText.h"
#include "kiv/tree/element/TreeStrings.h"

namespace kiv::test {
namespace {

// The lines cover empty, one character, seven and eight characters either side of the short-line
// size, a string built from UTF-8 bytes, and a long line.
const QString Lines[] = {QString(),
                         QStringLiteral("1"),
                         QStringLiteral("1234567"),
                         QStringLiteral("12345678"),
                         QString::fromUtf8("\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80x"),
                         QStringLiteral("a line of text longer than seven characters")};

// Every pair of lines is tried, so each move between the empty, short and heap forms is covered.
// SetSingle never creates a text object, so Strings() stays null.
TEST(ElementTextStorageTest, EveryLineReadsBackAfterEveryOther) {
  for (const QString& From : Lines)
    for (const QString& To : Lines) {
      TElementText Text;
      Text.SetSingle(From);
      EXPECT_EQ(Text.Single(), From);
      Text.SetSingle(To);
      EXPECT_EQ(Text.Single(), To) << From.toStdString() << " -> " << To.toStdString();
      EXPECT_EQ(Text.Strings(), nullptr);
    }
}

TEST(ElementTextStorageTest, ALineSetFromItselfStays) {
  for (const QString& Line : Lines) {
    TElementText Text;
    Text.SetSingle(Line);
    // The value passed in is read from the same storage it overwrites, so this checks that the
    // line survives being set from itself.
    Text.SetSingle(Text.Single());
    EXPECT_EQ(Text.Single(), Line);
  }
}

// SetStrings takes ownership of the moved object and hides the single line. A later SetSingle
// drops the object again, and Clear leaves an empty line whatever form was held.
TEST(ElementTextStorageTest, ATextObjectAndASingleLineReplaceEachOther) {
  for (const QString& Line : Lines) {
    TElementText Text;
    Text.SetSingle(Line);
    auto Strings = std::make_unique<TTreeStrings>();
    Strings->SetLines({"first", "second"});
    TTreeStrings* Made = Strings.get();
    Text.SetStrings(std::move(Strings));
    EXPECT_EQ(Text.Strings(), Made);
    EXPECT_TRUE(Text.Single().isEmpty());
    Text.SetSingle(Line);
    EXPECT_EQ(Text.Strings(), nullptr);
    EXPECT_EQ(Text.Single(), Line);
    Text.Clear();
    EXPECT_TRUE(Text.Single().isEmpty());
  }
}

}  // namespace
}  // namespace kiv::test
