#pragma once
// The random diagram that the demo shows and kivtree and the benchmarks
// draw: node shapes of random position, size, style and colour, each
// labelled with its index, optionally joined by straight connections between
// nearby shapes. Draws from kiv::Random in a fixed order, so a seed
// (RandSeed) gives the same diagram every time.
#include "kiv/platform/KivTypes.h"

namespace kiv {

class TCustomTree;
class TTreeNodeShape;

// What the demo shows: 4000 shapes over 16000 x 20000 diagram pixels.
constexpr int RandomTreeShapes = 4000;
constexpr int RandomTreeWidth = 16000;
constexpr int RandomTreeHeight = 20000;
// Connections made when RandomConnections is on.
constexpr int RandomTreeConnections = 666;

/// What FillRandomTree makes.
struct TRandomTreeOptions {
  // Shapes over an area scaled with their number, 16000 x 20000 times
  // sqrt(ShapeCount / 4000), so the density stays.
  int ShapeCount = RandomTreeShapes;
  // Join random pairs of nearby shapes with straight connections (the demo
  // leaves it off).
  bool RandomConnections = false;
};

// Replaces the tree's content with a random diagram; by default the demo's.
void FillRandomTree(TCustomTree& Tree, const TRandomTreeOptions& Options = {});
// The same with ShapeCount shapes and no connections.
void FillRandomTree(TCustomTree& Tree, int ShapeCount);

// Opaque black or white text for a fill colour: black exactly when the fill's
// HLS lightness (0..240, rounded) is above 128, that is when the largest plus
// the smallest of its red, green and blue is 273 or more.
TAlphaColor TextColorForFill(TAlphaColor Fill);

// The first shape of Shape's tree, in list order, other than Shape and less
// than 800 pixels away (|dLeft| + |dTop|); else a random shape of the tree,
// possibly Shape itself.
TTreeNodeShape* FindNearShape(TTreeNodeShape* Shape);

}  // namespace kiv
