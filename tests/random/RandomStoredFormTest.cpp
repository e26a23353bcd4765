// The random diagram stays the same diagram: a seeded fill is written as a
// stored form and compared with a file checked in.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <string>

#include "kiv/tree/Tree.h"
#include "kiv/tree/files/TreeFile.h"
#include "platform/KivRandom.h"
#include "random/RandomTree.h"

namespace kiv::test {
namespace {

constexpr char GoldenName[] = "SeededRandomDiagram.kivform";

std::string ReadGolden() {
  QFile File(QStringLiteral(KIV_RANDOM_TEST_DIR "/golden/") + GoldenName);
  if (!File.open(QIODevice::ReadOnly)) return {};
  return File.readAll().toStdString();
}

TEST(RandomStoredFormTest, ASeededFillIsWrittenByteForByteAsBefore) {
  TTree Tree(nullptr);
  Tree.SetBounds(0, 0, 1600, 600);
  Tree.SetName("Random");
  RandSeed(20240607);
  FillRandomTree(Tree, 100);
  const std::string Written = WriteTreeToString(Tree);
  if (Written == ReadGolden()) return;
  // Kept for a look at the difference.
  const QString Kept = QDir::temp().filePath(QString::fromLatin1(GoldenName));
  QFile File(Kept);
  if (File.open(QIODevice::WriteOnly)) File.write(Written.data(), qint64(Written.size()));
  ADD_FAILURE() << "the text differs from golden/" << GoldenName << "; written text kept in "
                << Kept.toStdString();
}

}  // namespace
}  // namespace kiv::test
