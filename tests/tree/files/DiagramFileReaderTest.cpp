// Diagram files of either kind: stored forms and indented text trees told
// apart by the first line, and the errors that say why a file cannot be read,
// each leaving the tree's diagram as it was.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "kiv/platform/KivExceptions.h"
#include "kiv/tree/Tree.h"
#include "kiv/tree/files/DiagramFileReader.h"
#include "kiv/tree/files/TreeFile.h"
#include "kiv/tree/node/TreeNodeShape.h"

namespace kiv::test {
namespace {

// Each test gets its own temporary directory and an unowned tree to load into.
class DiagramFileReaderTest : public ::testing::Test {
 protected:
  // Writes the bytes to a file in the temporary directory and returns its path. A failed open is
  // recorded but the path is still returned.
  QString WriteFile(const QString& Name, const QByteArray& Bytes) {
    const QString Path = Dir.filePath(Name);
    QFile File(Path);
    EXPECT_TRUE(File.open(QIODevice::WriteOnly));
    File.write(Bytes);
    return Path;
  }

  // The texts of the shapes in Shapes order.
  QStringList Texts() const {
    QStringList Result;
    for (int I = 0; I < Tree->Shapes().Count(); ++I) Result << Tree->GetShape(I)->SimpleText();
    return Result;
  }

  QTemporaryDir Dir;
  std::unique_ptr<TTree> Tree = std::make_unique<TTree>(nullptr);
};

// A stored form is recognised by its first line alone: "object", an optional "name:" and a class
// name. Leading spaces, CRLF and a space before the colon are accepted. A trailing extra word, a
// bare "object", "objects", an object line after another line, and empty text are not.
TEST(DiagramFileKind, TheFirstLineTellsAStoredFormFromATextTree) {
  struct Case {
    const char* Text;
    bool StoredForm;
  };
  for (const Case& C : {Case{"object Tree1: TTree\nend\n", true}, Case{"  object TTree\r\nend", true},
                        Case{"object Tree1 : TTree", true}, Case{"objects\n one", false},
                        Case{"object", false}, Case{"object Tree1: TTree extra\nend", false},
                        Case{"top\nobject Tree1: TTree", false}, Case{"", false}})
    EXPECT_EQ(IsStoredFormText(QString::fromUtf8(C.Text)), C.StoredForm) << C.Text;
}

TEST_F(DiagramFileReaderTest, ReadsEitherKindInPlaceOfTheDiagram) {
  TTree Source(nullptr);
  Source.AddRoot("stored")->AddChild("child");
  const QString Stored = WriteFile("tree.kiv", QByteArray::fromStdString(WriteTreeToString(Source)));
  const QString Text = WriteFile("tree.txt", "top\n one\n two\nother\n");
  Tree->AddRoot("old");
  // Each load replaces the whole diagram, first the "old" root, then the stored tree.
  LoadDiagramFile(*Tree, Stored);
  EXPECT_EQ(Texts(), (QStringList{"stored", "child"}));
  LoadDiagramFile(*Tree, Text);
  EXPECT_EQ(Texts(), (QStringList{"top", "one", "two", "other"}));
  // The text file has two unindented lines, so it gives two roots.
  EXPECT_EQ(Tree->Roots().Count(), 2);
}

TEST_F(DiagramFileReaderTest, AFileThatCannotBeReadSaysWhyAndLeavesTheDiagram) {
  struct Case {
    const char* Name;
    QByteArray Bytes;  // no file is written for a null array
    bool FileError;    // else a read error
    const char* Says;
  };
  // Every case must fail. Only the missing file fails to open; the rest are refused as content.
  // Text that holds nothing but whitespace and marker bytes counts as empty too.
  const Case Cases[] = {
      {"missing.txt", QByteArray(), true, "Cannot open"},
      {"nul.txt", QByteArray("a\0b", 3), false, "not a text file: a NUL byte"},
      {"latin1.txt", "caf\xe9 au lait\n", false, "not a text file: invalid UTF-8"},
      {"broken.kiv", "object Tree1: TTree\n  Nonsense = 1\nend\n", false, "line 2"},
      {"empty.txt", "", false, "the file is empty"},
      {"blank.txt", "\xEF\xBB\xBF \r\n\t\n", false, "the file is empty"},
  };
  Tree->AddRoot("kept");
  for (const Case& C : Cases) {
    // A null byte array means no file is written, so the path names a file that does not exist.
    const QString Path = C.Bytes.isNull() ? Dir.filePath(C.Name) : WriteFile(C.Name, C.Bytes);
    try {
      LoadDiagramFile(*Tree, Path);
      ADD_FAILURE() << C.Name << " was read";
    } catch (const EFileError& E) {
      EXPECT_TRUE(C.FileError) << C.Name << ": " << E.what();
      EXPECT_TRUE(QString::fromUtf8(E.what()).contains(C.Says)) << C.Name << ": " << E.what();
    } catch (const EReadError& E) {
      EXPECT_FALSE(C.FileError) << C.Name << ": " << E.what();
      const QString Message = QString::fromUtf8(E.what());
      // Read errors begin with the file's path and ": ", so the message tells which file failed.
      EXPECT_TRUE(Message.startsWith(Path + ": ")) << C.Name << ": " << E.what();
      EXPECT_TRUE(Message.contains(C.Says)) << C.Name << ": " << E.what();
    }
    // After each failed load the tree still holds only "kept".
    EXPECT_EQ(Texts(), QStringList{"kept"}) << C.Name;
  }
  // The loop caught this same file as an EReadError, so the test needs EEmptyDiagramFile to be
  // catchable that way as well as by its own type.
  EXPECT_THROW(LoadDiagramFile(*Tree, Dir.filePath("empty.txt")), EEmptyDiagramFile);
}

}  // namespace
}  // namespace kiv::test
