#pragma once
// Trees as indented text: one node per line, one leading blank per level.
// The tree reads them with LoadFromStrings and LoadFromTextFile; a node
// writes its sub-tree with SaveToTextFile. These helpers decode the files.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace kiv {

// The text of a file's bytes: UTF-16 little or big endian and UTF-8, each
// with or without a byte-order mark. Without a mark, zero bytes reveal
// UTF-16 and their positions its byte order; bytes that are not valid UTF-8
// are read as UTF-16 little endian when their count is even (what
// SaveToTextFile writes), else as Latin-1.
QString DecodeTextFile(const QByteArray& Bytes);

// The lines of a text, split at CR LF, LF or CR; a final line break ends the
// last line instead of starting an empty one.
QStringList SplitTextLines(const QString& Text);

// The decoded lines of a file; EFileError when it cannot be read.
QStringList ReadTextFileLines(const QString& FileName);

}  // namespace kiv
