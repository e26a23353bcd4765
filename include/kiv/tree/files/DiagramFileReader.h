#pragma once
// Reading a diagram from a file of either kind a user may have: a stored-form
// diagram or an indented text tree, told apart by the file's first line. The
// errors say why a file cannot be read.
#include <QByteArray>
#include <QString>

#include "kiv/platform/KivExceptions.h"

namespace kiv {

class TCustomTree;

// A file with nothing in it but blanks (or a byte-order mark): no diagram,
// which a program may still choose to show as an empty one.
class EEmptyDiagramFile : public EReadError {
 public:
  using EReadError::EReadError;
};

// Whether a file's text is a stored-form diagram: its first line is an
// "object" header ("object Tree1: TTree" or "object TTree").
bool IsStoredFormText(const QString& Text);

// Replaces Tree's diagram by the file's: a stored-form diagram, else an
// indented text tree. EFileError when the file cannot be read (missing,
// unreadable, larger than 1 GiB), EEmptyDiagramFile when it holds nothing,
// and EReadError naming the file when it holds no text or a malformed
// diagram, all leaving the tree as it was.
void LoadDiagramFile(TCustomTree& Tree, const QString& FileName);
// The same from a file's bytes; the errors without a file name.
void LoadDiagramBytes(TCustomTree& Tree, const QByteArray& Bytes);

}  // namespace kiv
