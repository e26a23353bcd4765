#pragma once
// The elements of a diagram alone as stored-form text (every shape and
// connection, none of the tree's own properties nor its global format), a
// part of a diagram as stored-form text, and putting such texts back: what
// undo and the clipboard keep of a diagram.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kiv {

class TCustomTree;
class TTreeConnection;
class TTreeNodeShape;

// Some elements of a diagram, in the order they are written.
struct TDiagramPart {
  std::vector<const TTreeNodeShape*> Shapes;
  std::vector<const TTreeConnection*> Connections;
};

// "object Tree1: TTree", the shapes in Shapes order, the connections in
// Connections order, "end".
std::string WriteTreeElementsToString(const TCustomTree& Tree);

// The tree's properties, its global format and the elements of Part, as a
// whole diagram is written; the cost follows the part, not the diagram. A
// reference to an element left out is not written, so a shape whose parent
// is left out reads as a root.
std::string WriteTreePartToString(const TCustomTree& Tree, const TDiagramPart& Part);

// A new tree of the class Text names, holding what Text holds: a whole
// diagram with its formats, or its elements alone. EReadError for a text that
// fails to read or holds something else.
std::unique_ptr<TCustomTree> ReadDiagramStandIn(std::string_view Text);

// Replaces every element of Tree by those of Text (as written above), leaving
// the tree's own properties, formats and view as they are. A text that fails
// to read raises EReadError and leaves the tree as it was.
void ReplaceTreeElements(TCustomTree& Tree, std::string_view Text);

// Every element of From joins Tree after Tree's own, in From's order, owned
// as Tree's new elements are: by Tree's owner, the shapes named afresh, or by
// nothing when Tree's shapes have no owners.
void AppendTreeElements(TCustomTree& From, TCustomTree& Tree);

}  // namespace kiv
