#pragma once
// Drawing a tree's diagram somewhere other than on the tree: the whole of it
// or a part, at any scale, into a painter or a new image (the navigator's
// map, thumbnails, pictures). The tree is not scrolled or zoomed for it: its
// view, its canvas, its scroll bars and what its last paint measured stay as
// they are.
#include <QImage>
#include <QSize>

#include "kiv/platform/KivTypes.h"

class QPainter;

namespace kiv {

class TCustomTree;

/// A part of a diagram as a picture shows it.
struct TDiagramArea {
  // The diagram point drawn at the painter's origin.
  TPointF Origin;
  // How far the part reaches right and down from Origin, in diagram units.
  TKivSize Size;
  // Painter pixels per diagram unit, across and down.
  TPointF Scale{1, 1};
};

// Draws Area of the diagram into Painter as the tree draws itself at 100 %,
// whatever its zoom. The pass lays out what changed and measures the total
// bounds, and OnBeforeDraw, OnAfterDraw and the after-draw listeners hear of
// it as of any paint; but the tree's view options, canvas transform, visible
// bounds, pass metrics and scroll bars are as before, and no scroll or zoom
// event fires.
void DrawTreeDiagram(TCustomTree& Tree, QPainter& Painter, const TDiagramArea& Area);
// Area (diagram units, not empty) of the diagram stretched over a new
// transparent image of Pixels.
QImage TreeDiagramImage(TCustomTree& Tree, const TRectF& Area, const QSize& Pixels);

}  // namespace kiv
