// Text files of trees: the encodings the reader accepts, the round trip of
// SaveToTextFile, atomic saving and the errors for files that cannot be used.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "kiv/platform/KivExceptions.h"
#include "kiv/tree/Tree.h"
#include "kiv/tree/node/TreeNodeShape.h"
#include "tree/text/TreeTextLoad.h"

namespace kiv::test {
namespace {

// Latin, accented and non-Latin text, so that a wrong decoding shows.
const QString SampleText = QString::fromUtf8("root\r\n caf\xC3\xA9\r\n  \xE6\x97\xA5\xE6\x9C\xAC\r\n end");
// The lines SampleText must split into. The blanks at line starts are kept, because reading a text
// file's lines does not strip indentation.
const QStringList SampleLines{"root", QString::fromUtf8(" caf\xC3\xA9"),
                              QString::fromUtf8("  \xE6\x97\xA5\xE6\x9C\xAC"), " end"};

// Encodes SampleText in Encoding. A byte-order mark is put in front only when Bom is set, since
// the Default flag writes none.
QByteArray Encode(QStringConverter::Encoding Encoding, bool Bom) {
  QStringEncoder Encoder(Encoding, Bom ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
  return Encoder(SampleText);
}

// Dir is a fresh temporary folder per test. Write stores Bytes in a file there and returns its
// path, and Read returns a whole file. Both use EXPECT rather than ASSERT, so a failed open is
// recorded and the helper still returns.
class TextFileTest : public ::testing::Test {
 protected:
  QString Write(const QByteArray& Bytes, const QString& Name = "tree.txt") {
    const QString Path = Dir.filePath(Name);
    QFile File(Path);
    EXPECT_TRUE(File.open(QIODevice::WriteOnly));
    File.write(Bytes);
    return Path;
  }

  QByteArray Read(const QString& Path) {
    QFile File(Path);
    EXPECT_TRUE(File.open(QIODevice::ReadOnly));
    return File.readAll();
  }

  QTemporaryDir Dir;
  std::unique_ptr<TTree> Tree = std::make_unique<TTree>(nullptr);
};

// ReadTextFileLines gets no hint of the encoding, so the unmarked UTF-16 LE and BE files must be
// told apart from the bytes alone. All six encodings must give the same four lines.
TEST_F(TextFileTest, EveryAcceptedEncodingReadsTheSameLines) {
  struct Case {
    const char* Name;
    QByteArray Bytes;
  };
  const Case Cases[] = {
      {"UTF-8", Encode(QStringConverter::Utf8, false)},
      {"UTF-8 with BOM", Encode(QStringConverter::Utf8, true)},
      {"UTF-16 LE", Encode(QStringConverter::Utf16LE, false)},
      {"UTF-16 LE with BOM", Encode(QStringConverter::Utf16LE, true)},
      {"UTF-16 BE", Encode(QStringConverter::Utf16BE, false)},
      {"UTF-16 BE with BOM", Encode(QStringConverter::Utf16BE, true)},
  };
  for (const Case& C : Cases) EXPECT_EQ(ReadTextFileLines(Write(C.Bytes)), SampleLines) << C.Name;
}

TEST_F(TextFileTest, UnmarkedUtf16WithoutLatinTextIsStillRecognised) {
  // No zero byte and not valid UTF-8: what SaveToTextFile writes for such text.
  const QString Text = QString::fromUtf8("\xE6\x97\xA5\xE6\x9C\xAC");
  QStringEncoder Encoder(QStringConverter::Utf16LE);
  // DecodeTextFile works on bytes directly, with no file in between, and must return the text
  // unchanged.
  EXPECT_EQ(DecodeTextFile(Encoder(Text)), Text);
}

// What DecodeTextFile gives for Bytes: the text, or "refused: " and the
// error (UTF-16 strings, which a failed check prints readably).
std::u16string DecodedOrRefused(const QByteArray& Bytes) {
  // Only EReadError becomes a "refused" string; any other exception escapes and fails the test.
  try {
    return DecodeTextFile(Bytes).toStdU16String();
  } catch (const EReadError& E) {
    return u"refused: " + QString::fromUtf8(E.what()).toStdU16String();
  }
}

TEST_F(TextFileTest, OnlyTheFilesOwnMarkIsDroppedAndInvalidUtf16IsRefused) {
  struct Case {
    const char* Name;
    QByteArray Bytes;
    std::u16string Expected;
  };
  // A mark is dropped once, at the start: any further U+FEFF stays as text. A high-low surrogate
  // pair joins into one character, while a lone surrogate or a low before a high is refused with
  // its UTF-16 unit index (the surrogate after "a" is character 1). Without a mark, the bytes with
  // a zero byte are refused for the NUL at byte 1 rather than as invalid UTF-16. Literals that
  // hold zero bytes are given explicit lengths.
  const Case Cases[] = {
      {"UTF-16 LE mark, then U+FEFF", QByteArray("\xFF\xFE\xFF\xFE"), u"\uFEFF"},
      {"UTF-16 LE mark, then two U+FEFF", QByteArray("\xFF\xFE\xFF\xFE\xFF\xFE"), u"\uFEFF\uFEFF"},
      {"UTF-16 BE mark, then U+FEFF and a", QByteArray("\xFE\xFF\xFE\xFF\x00\x61", 6), u"\uFEFFa"},
      {"UTF-8 mark, then U+FEFF and a", QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF\x61"), u"\uFEFFa"},
      {"UTF-16 LE mark, then a surrogate pair", QByteArray("\xFF\xFE\x3C\xD8\x33\xDF"), u"\U0001F333"},
      {"UTF-16 LE mark, then a and a lone high surrogate", QByteArray("\xFF\xFE\x61\x00\x3C\xD8", 6),
       u"refused: not a text file: invalid UTF-16 (a lone surrogate at character 1)"},
      {"UTF-16 BE mark, then a lone low surrogate and a", QByteArray("\xFE\xFF\xDF\x33\x00\x61", 6),
       u"refused: not a text file: invalid UTF-16 (a lone surrogate at character 0)"},
      {"UTF-16 LE mark, then a pair in the wrong order", QByteArray("\xFF\xFE\x33\xDF\x3C\xD8"),
       u"refused: not a text file: invalid UTF-16 (a lone surrogate at character 0)"},
      {"UTF-16 LE mark, then a and an odd final byte", QByteArray("\xFF\xFE\x61\x00\x62", 5),
       u"refused: not a text file: invalid UTF-16 (an odd number of bytes)"},
      {"UTF-16 BE mark, then a and an odd final byte", QByteArray("\xFE\xFF\x00\x61\x00", 5),
       u"refused: not a text file: invalid UTF-16 (an odd number of bytes)"},
      {"unmarked UTF-16 LE, a lone high surrogate between a and b", QByteArray("\x61\x00\x3C\xD8\x62\x00", 6),
       u"refused: not a text file: a NUL byte at byte 1"},
      {"unmarked, no zero byte, a lone high surrogate", QByteArray("\x3C\xD8"),
       u"refused: not a text file: invalid UTF-8 (and no byte-order mark)"},
  };
  for (const Case& C : Cases) EXPECT_EQ(DecodedOrRefused(C.Bytes), C.Expected) << C.Name;
}

TEST_F(TextFileTest, LinesBreakAtEveryKindOfLineEnd) {
  // CRLF, LF and a lone CR each end exactly one line. A final line end adds no empty last line,
  // but an empty line between two ends is kept, and empty input gives no lines at all.
  EXPECT_EQ(SplitTextLines("a\r\nb\nc\rd"), (QStringList{"a", "b", "c", "d"}));
  EXPECT_EQ(SplitTextLines("a\r\n"), QStringList{"a"});
  EXPECT_EQ(SplitTextLines("a\n\nb"), (QStringList{"a", "", "b"}));
  EXPECT_TRUE(SplitTextLines("").isEmpty());
}

TEST_F(TextFileTest, ASavedSubTreeReadsBackUnchanged) {
  // The indentation makes "root" the root, the accented line and " end" its children, and the next
  // line a child of the accented line.
  TTreeNodeShape* Root = Tree->LoadFromStrings(SampleLines);
  const QString Emoji = QString::fromUtf8("\xF0\x9F\x8C\xB3 tree");  // outside the BMP
  // The new child sits under the accented line at level 2, after its existing child. It lies
  // outside the BMP, so it needs a surrogate pair in UTF-16 and shows whether such text survives
  // the round trip.
  Root->Children()[0]->AddChild(Emoji);
  const QString Path = Dir.filePath("saved.txt");
  Root->SaveToTextFile(Path);
  const QByteArray Saved = Read(Path);
  // Only the first two bytes are compared, so this shows that no UTF-16 LE mark is written.
  EXPECT_NE(Saved.left(2), QByteArray("\xFF\xFE", 2)) << "no byte-order mark";
  // Depth first, children in order.
  const QStringList Expected{SampleLines[0], SampleLines[1], SampleLines[2], "  " + Emoji, SampleLines[3]};
  EXPECT_EQ(ReadTextFileLines(Path), Expected);
  TTree Other(nullptr);
  TTreeNodeShape* Copy = Other.LoadFromTextFile(Path);
  ASSERT_NE(Copy, nullptr);
  // The four sample lines plus the added child give five shapes. The added child comes back as
  // shape 3, two levels below the root at level 0.
  EXPECT_EQ(Other.Shapes().Count(), 5);
  EXPECT_EQ(Other.GetShape(3)->SimpleText(), Emoji);
  EXPECT_EQ(Other.GetShape(3)->Level(), 2);
  // Saving the copy gives the same bytes.
  const QString Again = Dir.filePath("again.txt");
  Copy->SaveToTextFile(Again);
  // Identical bytes from the copy show that saving and loading undo each other for this tree.
  EXPECT_EQ(Read(Again), Saved);
}

TEST_F(TextFileTest, AShapeWithoutTextIsWrittenByItsName) {
  // A shape with empty text is written by its Name. Its child follows one blank deeper.
  TTreeNodeShape* Root = Tree->AddRoot("");
  Root->SetName("Unnamed");
  Root->AddChild("child");
  const QString Path = Dir.filePath("names.txt");
  Root->SaveToTextFile(Path);
  EXPECT_EQ(ReadTextFileLines(Path), (QStringList{"Unnamed", " child"}));
}

TEST_F(TextFileTest, AFailedSaveLeavesTheOldFile) {
  // A name of the longest length allowed: the file exists, but the save's
  // temporary file beside it (a longer name) cannot be created.
  const QString Path = Write("old content", QString(255, u'a'));
  TTreeNodeShape* Root = Tree->AddRoot("new");
  // The save must fail with EFileError before it touches the existing file.
  EXPECT_THROW(Root->SaveToTextFile(Path), EFileError);
  EXPECT_EQ(Read(Path), "old content");
  // A single entry left in the folder shows that the failed save cleans up the temporary file it
  // tried.
  EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files).size(), 1) << "no temporary file left";
}

// The message must carry "Cannot open " followed by the full path, and the tree must stay empty. A
// folder's path is refused with the same exception type.
TEST_F(TextFileTest, AMissingFileRaisesAClearErrorAndAddsNothing) {
  const QString Missing = Dir.filePath("missing.txt");
  try {
    Tree->LoadFromTextFile(Missing);
    FAIL() << "no error";
  } catch (const EFileError& E) {
    EXPECT_NE(std::string(E.what()).find("Cannot open " + Missing.toStdString()), std::string::npos)
        << E.what();
  }
  EXPECT_EQ(Tree->Shapes().Count(), 0);
  EXPECT_THROW(Tree->LoadFromTextFile(Dir.path()), EFileError) << "a folder is no text file";
}

}  // namespace
}  // namespace kiv::test
