#pragma once
// Where a drawable item can paint or be hit, in diagram units, and how far
// beyond that it reaches in screen pixels (a shadow, a pen), so that culling
// never cuts off what an item draws.
#include "kiv/platform/KivTypes.h"

namespace kiv {

class ITreeHost;
class TConnectionArrow;
class TKivPen;
class TTreeConnection;
class TTreeNodeShape;

// Screen pixels beyond a pen's width that antialiasing and rounding may touch.
inline constexpr float PenSpill = 2;
// An extent that meets every area (a connection with text).
inline constexpr float Anywhere = 3.0e38f;

/// An item's extent in diagram units and its reach beyond it in screen pixels.
struct TItemExtent {
  TRectF Area;
  float ScreenSlack = 0;
};

// The body's rectangle with the room a line style is hit in, its text and
// the picture's, where a hit test looks for it.
TItemExtent ShapeExtent(ITreeHost& Tree, TTreeNodeShape& Shape);

// Brings a connection's route up to date: its own route, or the child
// manager's placement of it.
void PrepareConnection(ITreeHost& Tree, TTreeConnection& Connection);

// A connection with its own route draws only when its points' bounds meet
// the visible area. One drawn by the child manager draws around its points
// (arrow heads and the pen's width around them), and anywhere with text.
// The route must be up to date.
TItemExtent ConnectionExtent(const TTreeConnection& Connection);

// Whether a connection of From draws: shown, with a target that shows.
bool ConnectionDrawn(const TTreeNodeShape& From, const TTreeConnection& Connection);

// The square a shape's cross box draws in.
TRectF CrossBoxExtent(ITreeHost& Tree, TTreeNodeShape& Shape);

// The size of an arrow and the width of a pen, or their defaults when they
// do not exist yet.
int ArrowSize(const TConnectionArrow* Arrow);
float PenWidth(const TKivPen* Pen);

}  // namespace kiv
