#pragma once
// Reading a diagram from a file of either kind a user may have: a stored-form
// diagram or an outline (indented by tabs or spaces, bullets allowed), told
// apart by the file's first line. The errors say why a file cannot be read.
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
// outline: its indentation unit found (tabs, or the spaces of its first
// indented line), bullets ("- ", "* ", "+ ", "1. ", "1) ") and blank lines
// left out. EFileError when the file cannot be read (missing, unreadable,
// larger than 1 GiB), EEmptyDiagramFile when it holds nothing, and
// EReadError naming the file when it holds no text, a malformed diagram or
// an outline whose indentation contradicts itself ("line N: ..."), all
// leaving the tree as it was.
void LoadDiagramFile(TCustomTree& Tree, const QString& FileName);
// The same from a file's bytes; the errors without a file name.
void LoadDiagramBytes(TCustomTree& Tree, const QByteArray& Bytes);

}  // namespace kiv
