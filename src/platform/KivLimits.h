#pragma once
// Bounds of the values a stored form may give a control. Inside them every
// coordinate, size and product the drawing code forms stays far from the
// limits of int and of Qt's fixed-point text and rectangle arithmetic; the
// reader refuses a file beyond them, naming the line.
namespace kiv {

// Diagram positions (node rectangles, points, view offsets): ±2^28 pixels.
constexpr int MaxCoordinate = 1 << 28;
// A control's width and height, and its place in its parent (Qt's widget limit).
constexpr int MaxControlSide = 16777215;
// View zoom, in percent.
constexpr double MaxZoomPercent = 100000;
// Font sizes, in points (a negative size is a legacy pixel height).
constexpr double MaxFontSize = 4096;
// Pen widths, in pixels.
constexpr double MaxPenWidth = 10000;

}  // namespace kiv
