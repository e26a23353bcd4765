// Reading a diagram file of either kind: the bytes, the kind from the first
// line, then the stored-form reader or the outline reader.
#include "kiv/tree/files/DiagramFileReader.h"

#include <QFile>
#include <QRegularExpression>
#include <string_view>

#include "kiv/platform/KivExceptions.h"
#include "kiv/tree/Tree.h"
#include "kiv/tree/files/TreeFile.h"
#include "tree/text/OutlineReader.h"
#include "tree/text/TreeTextLoad.h"

namespace kiv {

namespace {

// Larger inputs are refused rather than loaded into memory.
constexpr qint64 MaxInputSize = qint64(1) << 30;

QByteArray ReadInput(const QString& FileName) {
  QFile File(FileName);
  if (!File.open(QIODevice::ReadOnly))
    throw EFileError("Cannot open " + FileName.toStdString() + ": " + File.errorString().toStdString());
  if (File.size() > MaxInputSize)
    throw EFileError(FileName.toStdString() + ": input larger than 1 GiB is refused");
  QByteArray Bytes = File.readAll();
  if (File.error() != QFileDevice::NoError)
    throw EFileError("Cannot read " + FileName.toStdString() + ": " + File.errorString().toStdString());
  return Bytes;
}

}  // namespace

bool IsStoredFormText(const QString& Text) {
  static const QRegularExpression Header(
      QStringLiteral("^\\s*object\\s+([A-Za-z_]\\w*\\s*:\\s*)?[A-Za-z_]\\w*\\s*(\\r?\\n|$)"));
  return Header.match(Text).hasMatch();
}

void LoadDiagramBytes(TCustomTree& Tree, const QByteArray& Bytes) {
  const QString Text = DecodeTextFile(Bytes);
  if (Text.trimmed().isEmpty()) throw EEmptyDiagramFile("the file is empty");
  if (IsStoredFormText(Text)) {
    const QByteArray Utf8 = Text.toUtf8();
    ReadTreeFromString(Tree, std::string_view(Utf8.constData(), std::size_t(Utf8.size())));
  } else {
    // Read before the diagram goes, so that an outline that cannot be read
    // leaves it as it was.
    const std::vector<TOutlineItem> Items = ReadOutline(SplitTextLines(Text));
    Tree.Clear();
    LoadOutline(Tree, Items);
  }
}

void LoadDiagramFile(TCustomTree& Tree, const QString& FileName) {
  const QByteArray Bytes = ReadInput(FileName);
  try {
    LoadDiagramBytes(Tree, Bytes);
  } catch (const EEmptyDiagramFile& E) {
    throw EEmptyDiagramFile(FileName.toStdString() + ": " + E.what());
  } catch (const EReadError& E) {
    throw EReadError(FileName.toStdString() + ": " + E.what());
  }
}

}  // namespace kiv
