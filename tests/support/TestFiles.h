#pragma once
// Files that tests write for the code under test to read.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace kiv::test {

// Writes Bytes to the file Name in Dir and returns its path.
inline QString WriteTestFile(const QTemporaryDir& Dir, const QString& Name, const QByteArray& Bytes) {
  const QString Path = Dir.filePath(Name);
  QFile File(Path);
  EXPECT_TRUE(File.open(QIODevice::WriteOnly)) << Path.toStdString();
  File.write(Bytes);
  return Path;
}

}  // namespace kiv::test
