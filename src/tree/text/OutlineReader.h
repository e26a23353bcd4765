#pragma once
// Outlines as people write them: indented by tabs or by a steady number of
// spaces, with or without bullets ("- ", "* ", "+ ", "1. ", "1) "). The
// reader finds the file's indentation unit and turns each line into a depth
// and a text; the tree's own text rule (one blank a level, tabs are text,
// TreeTextLoad.h) stays as it is beside it.
#include <QString>
#include <QStringList>
#include <vector>

namespace kiv {

class TCustomTree;
class TTreeNodeShape;

/// One node of an outline: its depth below the roots and its text.
struct TOutlineItem {
  int Depth = 0;
  QString Text;

  friend bool operator==(const TOutlineItem&, const TOutlineItem&) = default;
};

// The nodes of an outline's lines, in order. Blank lines are skipped. The
// first indented line decides the unit: one tab, or the spaces it is
// indented by beyond the line before. A line indented deeper than one level
// below the line before becomes its child; a shallower one goes back to the
// nearest line above it that is indented less. A bullet and the blanks after
// it, and blanks at the end, are not part of the text. EReadError
// "line N: ..." at the first line whose indentation contradicts the unit:
// tabs and spaces mixed in it, the other kind than the file's, or spaces that
// are no multiple of the unit.
std::vector<TOutlineItem> ReadOutline(const QStringList& Lines);

// Adds an outline's nodes to Tree as LoadFromStrings adds indented lines;
// the first shape made, or none.
TTreeNodeShape* LoadOutline(TCustomTree& Tree, const std::vector<TOutlineItem>& Items);

}  // namespace kiv
