// A node's sub-tree written as indented text (TTreeNodeShape::SaveToTextFile):
// the form the tree's text loading reads back.
#include <QSaveFile>

#include "kiv/platform/KivExceptions.h"
#include "kiv/tree/node/TreeNodeShape.h"
#include "tree/node/SubTreeWalk.h"

namespace kiv {

namespace {

// One line: the node's text (or its name) after Indent blanks.
void WriteTextLine(QString& Out, const TTreeNodeShape& Node, int Indent) {
  const QString Text = Node.SimpleText();
  Out += QString(Indent, u' ');
  Out += Text.isEmpty() ? QString::fromStdString(Node.Name()) : Text;
  Out += QStringLiteral("\r\n");
}

}  // namespace

void TTreeNodeShape::SaveToTextFile(const QString& FileName) {
  QString Out;
  WriteTextLine(Out, *this, 0);
  ForEachDescendant(this, [&Out](TTreeNodeShape* Child, int Depth) { WriteTextLine(Out, *Child, Depth); });
  QByteArray Bytes;
  Bytes.reserve(Out.size() * 2);
  for (const QChar C : Out) {
    Bytes.append(char(C.unicode() & 0xFF));
    Bytes.append(char(C.unicode() >> 8));
  }
  QSaveFile File(FileName);
  if (!File.open(QIODevice::WriteOnly) || File.write(Bytes) != Bytes.size() || !File.commit())
    throw EFileError("Cannot write file " + FileName.toStdString());
}

}  // namespace kiv
