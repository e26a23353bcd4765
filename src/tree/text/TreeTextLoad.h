#pragma once
// Trees as indented text: one node per line, one leading blank per level.
// The tree reads them with LoadFromStrings and LoadFromTextFile (through
// AddTextLines); a node writes its sub-tree with SaveToTextFile
// (NodeTextFile.cpp). The other helpers decode the files.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace kiv {

class ITreeHost;
class TTreeNodeShape;

// The text of a file's bytes: UTF-16 little or big endian and UTF-8, each
// with or without a byte-order mark. Without a mark, zero bytes reveal
// UTF-16 (what SaveToTextFile writes) when they are a quarter of the bytes or
// more or the bytes are no UTF-8, and their positions its byte order; bytes
// with no zero that are no UTF-8 are UTF-16 little endian when they decode
// to assigned characters. Unmarked UTF-16 must decode to assigned characters
// and no control but tab and line breaks. Only the file's own mark is taken
// off: a U+FEFF after it is the text's first character. Anything else raises
// EReadError "not a text file: ..." (a NUL byte, invalid UTF-8, or UTF-16
// with an odd number of bytes or a lone surrogate).
QString DecodeTextFile(const QByteArray& Bytes);

// The lines of a text, split at CR LF, LF or CR; a final line break ends the
// last line instead of starting an empty one.
QStringList SplitTextLines(const QString& Text);

// The decoded lines of a file; EFileError when it cannot be read,
// EReadError naming the file when it is not text.
QStringList ReadTextFileLines(const QString& FileName);

// Adds the nodes of indented lines to Tree: the first line is a root, a line
// one blank deeper than the one before is its child (a deeper jump is still
// one level), a shallower one goes back up. The first shape made, or none
// for no lines. New shapes take their format from the tree as AddShape
// gives it.
TTreeNodeShape* AddTextLines(ITreeHost& Tree, const QStringList& Strings);

}  // namespace kiv
