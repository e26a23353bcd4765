// Outlines read in: each line's indentation measured in the file's unit,
// its bullet taken off, and the depths handed to the tree's own text rule.
#include "tree/text/OutlineReader.h"

#include <string>

#include "kiv/platform/KivExceptions.h"
#include "kiv/tree/Tree.h"

namespace kiv {

namespace {

bool IsBlank(QChar C) { return C == u' ' || C == u'\t'; }

// A line's leading tabs and spaces.
struct TIndent {
  qsizetype Tabs = 0;
  qsizetype Spaces = 0;
  qsizetype Length() const { return Tabs + Spaces; }
};

TIndent IndentOf(const QString& Line) {
  TIndent Indent;
  for (const QChar C : Line) {
    if (C == u'\t')
      ++Indent.Tabs;
    else if (C == u' ')
      ++Indent.Spaces;
    else
      break;
  }
  return Indent;
}

std::string LineName(qsizetype Index) { return "line " + std::to_string(Index + 1); }

[[noreturn]] void Contradicts(qsizetype Index, const std::string& What) {
  throw EReadError(LineName(Index) + ": " + What);
}

// The length of a bullet at the start of Text ("-", "*", "+", digits and "."
// or ")") when a blank follows it; 0 otherwise.
qsizetype BulletLength(QStringView Text) {
  qsizetype Length = 0;
  if (!Text.isEmpty() && (Text[0] == u'-' || Text[0] == u'*' || Text[0] == u'+')) {
    Length = 1;
  } else {
    while (Length < Text.size() && Text[Length] >= u'0' && Text[Length] <= u'9') ++Length;
    if (Length == 0 || Length == Text.size() || (Text[Length] != u'.' && Text[Length] != u')')) return 0;
    ++Length;
  }
  return Length < Text.size() && IsBlank(Text[Length]) ? Length : 0;
}

// A node's text: the line after its indentation and bullet, without the
// blanks around it.
QString ItemText(QStringView Rest) {
  Rest = Rest.sliced(BulletLength(Rest));
  while (!Rest.isEmpty() && IsBlank(Rest.front())) Rest = Rest.sliced(1);
  while (!Rest.isEmpty() && IsBlank(Rest.back())) Rest.chop(1);
  return Rest.toString();
}

// The file's indentation unit, fixed by its first indented line, and the
// level of each line's indentation in it.
class TIndentUnit {
 public:
  qsizetype Level(const TIndent& Indent, qsizetype Index) {
    if (Indent.Tabs > 0 && Indent.Spaces > 0) Contradicts(Index, "the indentation mixes tabs and spaces");
    if (Indent.Length() == 0) return 0;
    if (FSize == 0) {
      FTabs = Indent.Tabs > 0;
      FSize = FTabs ? 1 : Indent.Spaces;
      FLine = Index;
    }
    if (FTabs != (Indent.Tabs > 0))
      Contradicts(Index, FTabs ? "indented with spaces where " + LineName(FLine) + " indents with tabs"
                               : "indented with tabs where " + LineName(FLine) + " indents with spaces");
    if (Indent.Spaces % FSize != 0)
      Contradicts(Index, "indented by " + std::to_string(Indent.Spaces) + " spaces, no multiple of the " +
                             std::to_string(FSize) + " that " + LineName(FLine) + " indents by");
    return Indent.Length() / FSize;
  }

 private:
  bool FTabs = false;
  // Characters a level; 0 until a line is indented.
  qsizetype FSize = 0;
  qsizetype FLine = 0;
};

}  // namespace

std::vector<TOutlineItem> ReadOutline(const QStringList& Lines) {
  std::vector<TOutlineItem> Items;
  TIndentUnit Unit;
  // The levels of the current line's ancestors, outermost first.
  std::vector<qsizetype> Open;
  for (qsizetype I = 0; I < Lines.size(); ++I) {
    const QString& Line = Lines[I];
    const TIndent Indent = IndentOf(Line);
    if (Indent.Length() == Line.size()) continue;
    const qsizetype Level = Unit.Level(Indent, I);
    while (!Open.empty() && Open.back() >= Level) Open.pop_back();
    Items.push_back({int(Open.size()), ItemText(QStringView(Line).sliced(Indent.Length()))});
    Open.push_back(Level);
  }
  return Items;
}

TTreeNodeShape* LoadOutline(TCustomTree& Tree, const std::vector<TOutlineItem>& Items) {
  // Depths never jump by more than one and texts never start with a blank,
  // so the tree's own rule of one blank a level reads them exactly.
  QStringList Indented;
  for (const TOutlineItem& Item : Items) Indented << QString(Item.Depth, u' ') + Item.Text;
  return Tree.LoadFromStrings(Indented);
}

}  // namespace kiv
