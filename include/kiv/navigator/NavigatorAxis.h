#pragma once
// One axis of the navigator's mapping between the tree's view (zoom and
// offset) and the frame on the map. Both directions come from the tree's
// projection, so they are exact inverses at every zoom.
namespace kiv {

/// One axis of the mapping between the tree's view and the navigator's frame.
struct TNavigatorAxis {
  // The projection's centre on this axis, relative to the start of the
  // tree's drawing area (device pixels at zoom 100 %).
  double Centre = 0;
  // The tree's visible length in device pixels.
  double ViewLength = 0;
  // Zoom factor (percent / 100), above 0.
  double Zoom = 1;
  // The diagram's extent the map was made for, in diagram units.
  double Total = 0;
  // Where the map starts on the navigator, in its pixels (whole), and its
  // length.
  int MapStart = 0;
  double MapLength = 0;

  // The diagram coordinate shown at the view's start for an offset.
  double ViewStart(double Offset) const;
  // The frame's start and length on the map for an offset.
  int FrameStart(double Offset) const;
  int FrameLength() const;
  // The offset that shows the diagram from a frame start on. Kept fractional
  // (the view's offsets are floating), so that at small zooms, where one
  // offset pixel spans several map pixels, the frame still comes back exact.
  double OffsetFor(int Frame) const;
  // The offset that shows the diagram from diagram coordinate Start on.
  double OffsetForStart(double Start) const;
  // The diagram coordinate at the middle of the view for an offset.
  double ViewCentre(double Offset) const;
  // The diagram coordinate at a map pixel.
  double DiagramAt(double MapPixel) const;
  // The zoom factor at which the frame is Length map pixels long.
  double ZoomFor(double Length) const;
  // The offset nearest to Offset that keeps the view inside the diagram; when
  // the diagram is shorter than the view, the offset showing it from its start.
  double Clamp(double Offset) const;
};

}  // namespace kiv
