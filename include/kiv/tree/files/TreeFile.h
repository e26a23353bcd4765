#pragma once
// Whole diagrams in stored-form files: the tree's own properties, its global
// format, every node shape and every connection, in one "object" block:
//
//   object Tree1: TTree
//     Designing = True
//     object GlobalFormat: TTreeGlobalFormat
//       Border.Width = 2
//     end
//     object Shape1: TTreeNodeShape
//       ...
//     end
//     object Connection1: TTreeConnection
//       FromShape = Shape1
//       ...
//     end
//   end
//
// Shapes are written in Shapes order, connections in Connections order.
// Elements without a name (or with one already used by another element) are
// named for the time of the write, Shape1, Connection1 and so on, so that
// parents and connection ends can refer to them; their names are put back.
#include <QString>
#include <string>
#include <string_view>

namespace kiv {

class TCustomTree;

std::string WriteTreeToString(const TCustomTree& Tree);
// Written atomically: on failure (EFileError) an existing file is untouched.
// The tree's undo stack, if it has one, is clean afterwards.
void SaveTreeToFile(const TCustomTree& Tree, const QString& FileName);

// Replaces the tree's content and formats by the diagram in Text, which must
// be of the tree's class. A malformed text raises EReadError naming the line
// and leaves the tree as it was. The elements read are owned by the tree.
void ReadTreeFromString(TCustomTree& Tree, std::string_view Text);
// EFileError when the file cannot be read; EReadError for its content.
void LoadTreeFromFile(TCustomTree& Tree, const QString& FileName);

}  // namespace kiv
