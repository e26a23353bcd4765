// Randomly damaged forms (fixed seed): reading raises EReadError or succeeds,
// never anything else, and never leaves a half-built component behind.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "TestClasses.h"
#include "kiv/component/StoredForm.h"
#include "kiv/platform/KivExceptions.h"

namespace kiv::test {
namespace {

// The form touches every property kind of the diagram's options, the legacy OldSize, the extra
// Points, a forward reference (N1 links to N2 before N2 appears) and a reference to the root
// (Watch = D). It is read once before any mutation, so every failure below comes from the damage.
const char* const ValidForm =
    "object D: TTestDiagram\n"
    "  Buffered = False\n"
    "  Options.Integer = -12\n"
    "  Options.Color = $FF00FF\n"
    "  Options.Ratio = 0.25\n"
    "  Options.Tint = tcBlue\n"
    "  Options.Style = [tsBold, tsItalic]\n"
    "  Options.Caption = 'it''s'#13#10'two'\n"
    "  Options.Lines = ('a' 'b' '')\n"
    "  Options.Sub.Size = 3\n"
    "  Options.Items = <\n"
    "    item\n"
    "      Value = 1\n"
    "      Caption = 'x'\n"
    "    end\n"
    "    item\n"
    "    end>\n"
    "  Options.Points = (1 2 3)\n"
    "  Options.OldSize = 2\n"
    "  Selected = N2\n"
    "  object N1: TTestNode\n"
    "    X = 5\n"
    "    Link = N2\n"
    "    Watch = D\n"
    "  end\n"
    "  object N2: TTestNode\n"
    "    Link = N1\n"
    "  end\n"
    "end\n";

// Applies one to four random edits to a copy of the text. Each edit picks one of five cases with
// equal odds: truncate, flip a byte, insert junk, duplicate a slice, or delete a slice.
std::string Mutate(std::string Text, std::mt19937& Random) {
  // The range is inclusive, so Pick(N) gives 0..N. Pick(Text.size()) can therefore name the
  // position just past the end.
  const auto Pick = [&Random](std::size_t N) {
    return std::uniform_int_distribution<std::size_t>(0, N)(Random);
  };
  // Pick(3) gives 0..3, so there are 1 to 4 edits.
  const int Mutations = 1 + static_cast<int>(Pick(3));
  for (int M = 0; M < Mutations; ++M) {
    const std::size_t At = Pick(Text.size());
    // Pick(4) gives 0..4, and the value 4 falls to the default case.
    switch (Pick(4)) {
      case 0:  // truncate
        Text.resize(At);
        break;
      case 1:  // flip a byte
        // At may equal Text.size(). The guard skips that case. Any byte value 0..255, NUL
        // included, can land here.
        if (At < Text.size()) Text[At] = static_cast<char>(Pick(255));
        break;
      case 2: {  // insert random bytes
        std::string Junk;
        // The count is 0..8, so the junk may be empty and the insert then changes nothing.
        for (std::size_t I = Pick(8); I > 0; --I) Junk += static_cast<char>(Pick(255));
        Text.insert(At, Junk);
        break;
      }
      case 3: {  // duplicate a piece of the form elsewhere
        const std::size_t From = Pick(Text.size());
        // From is never past the end, so substr does not throw. With From equal to the size, the
        // slice is empty. A length past the end is clamped.
        Text.insert(At, Text.substr(From, Pick(40)));
        break;
      }
      default: {  // delete a piece
        // At is at most the size, so erase does not throw. A count past the end erases up to the
        // end.
        Text.erase(At, Pick(20));
        break;
      }
    }
  }
  return Text;
}

// Any outcome other than success or EReadError fails the test. After each read, the owner must
// hold no component.
TEST(StoredFormFuzzTest, DamagedFormsOnlyEverRaiseReadErrors) {
  RegisterTestClasses();
  ASSERT_NO_THROW(ReadComponentFromString(ValidForm));
  // The seed is fixed, so the same 3000 forms are tried on every run and any failure can be
  // reproduced.
  std::mt19937 Random(20240611);
  int Errors = 0;
  for (int I = 0; I < 3000; ++I) {
    const std::string Text = Mutate(ValidForm, Random);
    TComponent Owner(nullptr);
    try {
      // On success the returned root is discarded at the end of this statement. The owner is
      // expected to be empty in both outcomes.
      ReadComponentFromString(Text, &Owner);
    } catch (const EReadError&) {
      ++Errors;
    } catch (const std::exception& E) {
      ADD_FAILURE() << "unexpected " << E.what() << " for:\n" << Text;
    }
    // ASSERT stops at the first leaked component, so one fault does not flood the log.
    ASSERT_EQ(Owner.ComponentCount(), 0);
  }
  // More than a third of the 3000 forms must be refused. This shows the mutations mostly hit parts
  // the reader checks.
  EXPECT_GT(Errors, 1000);  // the damage really reaches the reader
}

// Reads into a fresh root each time. On EReadError, the root must write exactly what it wrote
// before and own nothing. Successful reads are not checked.
TEST(StoredFormFuzzTest, DamagedFormsLeaveAnExistingRootAsItWas) {
  RegisterTestClasses();
  std::mt19937 Random(7);
  for (int I = 0; I < 500; ++I) {
    const std::string Text = Mutate(ValidForm, Random);
    TTestDiagram Root(nullptr);
    const std::string Before = WriteComponentToString(Root);
    try {
      ReadComponentInto(Root, Text);
    } catch (const EReadError&) {
      EXPECT_EQ(WriteComponentToString(Root), Before) << Text;
      EXPECT_EQ(Root.ComponentCount(), 0);
    }
  }
}

}  // namespace
}  // namespace kiv::test
