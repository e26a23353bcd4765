#pragma once
// Bounds of the values a stored form may give a control. Inside them every
// coordinate, size and product the drawing code forms stays far from the
// limits of int and of Qt's fixed-point text and rectangle arithmetic; the
// reader refuses a file beyond them, naming the line.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "kiv/platform/KivMath.h"

namespace kiv {

// Diagram positions (node rectangles, points, view offsets, page sides):
// ±2^28 pixels.
constexpr int MaxCoordinate = 1 << 28;
// A control's width and height, and its place in its parent (Qt's widget
// limit); also the place and size of what a chart holds (tool boxes, texts,
// callout points, its back image).
constexpr int MaxControlSide = 16777215;
// View zoom and font zoom, in percent.
constexpr double MaxZoomPercent = 100000;
// Font sizes, in points (a negative size is a legacy pixel height).
constexpr double MaxFontSize = 4096;
// Pen widths, in pixels.
constexpr double MaxPenWidth = 10000;
// Sizes and offsets of the parts of a shape or a panel, in pixels: shadows
// and embosses (either way), pictures, cross boxes, selection handles,
// arrows, callouts, rounded corners, margins, the gaps of a dotted pen, grid
// steps, a text's depth and letter spacing. A few dozen pixels are usual;
// sums and products of a few of them with a coordinate stay inside int.
constexpr int MaxPartSize = 10000;
// Angles, in degrees: a full turn either way.
constexpr int MaxAngle = 360;
// A panel's bevel and border widths, in pixels: each pixel is one band its
// frame draws.
constexpr int MaxBevelWidth = 100;
// Steps of an animated zoom or scroll: each one is a repaint.
constexpr int MaxAnimatedSteps = 1000;
// Cursors: the platform's 16-bit cursor numbers.
constexpr int MinCursorId = std::numeric_limits<std::int16_t>::min();
constexpr int MaxCursorId = std::numeric_limits<std::int16_t>::max();
// Numbers that nothing adds up in int: a tag of the user's own, an index
// into the user's image list, a scroll bar's ends and page (worked out from
// the view at any zoom, and handed to Qt's scroll bar in 64 bits): any int.
constexpr int MinAnyInt = std::numeric_limits<int>::min();
constexpr int MaxAnyInt = std::numeric_limits<int>::max();

// A size measured from content that a file can make as large as it likes
// (the lines of a text, margins in percent of it), in whole pixels and at
// most a coordinate's span: a shape sized to it keeps its rectangle, and the
// sums over it, inside int.
inline int ContentSide(double Size) { return Round(std::min(Size, double(MaxCoordinate))); }

}  // namespace kiv
