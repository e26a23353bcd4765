#pragma once
// The elements of a diagram alone as stored-form text (every shape and
// connection, none of the tree's own properties nor its global format), and
// putting such a text back: what undo and the clipboard keep of a diagram.
#include <memory>
#include <string>
#include <string_view>

namespace kiv {

class TCustomTree;

// "object Tree1: TTree", the shapes in Shapes order, the connections in
// Connections order, "end".
std::string WriteTreeElementsToString(const TCustomTree& Tree);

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
