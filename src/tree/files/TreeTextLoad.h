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
// UTF-16 (what SaveToTextFile writes) and their positions its byte order;
// bytes that are neither UTF-8 nor that are UTF-16 little endian when they
// decode to assigned characters only. Bytes that are not text raise
// EReadError "not a text file: ...": invalid UTF-8 without a mark, invalid
// UTF-16, a zero byte that is no part of UTF-16, or a NUL character.
QString DecodeTextFile(const QByteArray& Bytes);

// The lines of a text, split at CR LF, LF or CR; a final line break ends the
// last line instead of starting an empty one.
QStringList SplitTextLines(const QString& Text);

// The decoded lines of a file; EFileError when it cannot be read,
// EReadError naming the file when it is not text.
QStringList ReadTextFileLines(const QString& FileName);

}  // namespace kiv
