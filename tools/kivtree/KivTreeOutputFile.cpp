// kivtree's output files, written through QSaveFile.
#include "KivTreeOutputFile.h"

#include <QDir>
#include <QSaveFile>

#include "kiv/platform/KivExceptions.h"

namespace kivtree {

namespace {

[[noreturn]] void FailWriting(const QString& FileName, const QString& Reason) {
  throw kiv::EFileError("cannot write " + QDir::toNativeSeparators(FileName).toStdString() + ": " +
                        Reason.toStdString());
}

}  // namespace

void WriteFileWhole(const QString& FileName, const std::function<QString(QIODevice& Device)>& Write) {
  QSaveFile File(FileName);
  if (!File.open(QIODevice::WriteOnly)) FailWriting(FileName, File.errorString());
  QString Error = Write(File);
  // A writer that returned no error may still have hit a device failure, so the file's own error
  // is checked too, and nothing half written is committed.
  if (Error.isEmpty() && File.error() != QFileDevice::NoError) Error = File.errorString();
  if (!Error.isEmpty()) {
    // cancelWriting drops the temporary file, so an existing FileName keeps its old contents.
    File.cancelWriting();
    FailWriting(FileName, Error);
  }
  // commit replaces FileName; if that fails, the old file also stays.
  if (!File.commit()) FailWriting(FileName, File.errorString());
}

}  // namespace kivtree
