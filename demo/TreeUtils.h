#pragma once
// The demo's random diagram: node shapes of random position, size, style and
// colour, each labelled with its index, optionally joined by straight
// connections between nearby shapes. Draws from kiv::Random in a fixed order,
// so a seed (RandSeed) gives the same diagram every time.
#include "kiv/platform/KivTypes.h"

namespace kiv {

class TCustomTree;
class TTreeNodeShape;

// Join random pairs of nearby shapes with connections; off unless a caller
// switches it on before FillRandomTree.
extern bool RandomConnections;

// What the demo shows: 4000 shapes over 16000 x 20000 diagram pixels.
constexpr int RandomTreeShapes = 4000;
constexpr int RandomTreeWidth = 16000;
constexpr int RandomTreeHeight = 20000;
// Connections made when RandomConnections is on.
constexpr int RandomTreeConnections = 666;

// Replaces the tree's content with the demo's random diagram.
void FillRandomTree(TCustomTree& Tree);
// The same with ShapeCount shapes over an area scaled with the shape count,
// 16000 x 20000 times sqrt(ShapeCount / 4000), so the density stays.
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
