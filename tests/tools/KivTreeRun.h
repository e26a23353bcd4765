/*
 * Helpers that start a program with QProcess, wait for it and hand back its exit code with both
 * outputs, plus whole-file reads and writes for test inputs and results.
 */
#pragma once
// Running the kivtree command as a user does, and reading what it wrote.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QStringList>

namespace kiv::test {

struct TRun {
  int ExitCode = -1;
  QString Out, Err;
};

inline TRun RunProgram(const QString& Program, const QStringList& Arguments) {
  QProcess Process;
  Process.start(Program, Arguments);
  // Waits up to 300000 ms, five minutes; a timeout or crash fails the test, but the helper still
  // returns whatever the process reports.
  EXPECT_TRUE(Process.waitForFinished(300000)) << Arguments.join(' ').toStdString();
  EXPECT_EQ(Process.exitStatus(), QProcess::NormalExit) << "crashed: " << Arguments.join(' ').toStdString();
  return {Process.exitCode(), QString::fromLocal8Bit(Process.readAllStandardOutput()),
          QString::fromLocal8Bit(Process.readAllStandardError())};
}

inline TRun RunKivTree(const QStringList& Arguments) {
  return RunProgram(QStringLiteral(KIVTREE_PATH), Arguments);
}

inline QByteArray ReadAll(const QString& Path) {
  QFile File(Path);
  // A file that cannot be opened reads as an empty array, so a comparison against it fails instead
  // of the test stopping.
  return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

inline void WriteAll(const QString& Path, const QByteArray& Bytes) {
  QFile File(Path);
  // ASSERT_TRUE here returns only from this helper; the calling test goes on.
  ASSERT_TRUE(File.open(QIODevice::WriteOnly));
  File.write(Bytes);
}

}  // namespace kiv::test
