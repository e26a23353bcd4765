#pragma once
// The tree's view as a mapping between diagram points and control pixels at
// depth 0, in double precision and with the view options as they are now:
// what zooming and scrolling compute with, so that no rounding to whole
// diagram units shifts the view at large zooms.
namespace kiv {

class TCustomKivPanel;

/// A point in diagram coordinates, in double precision.
struct TViewPoint {
  double X = 0;
  double Y = 0;
};

/// The tree's view as a mapping between diagram points and control pixels.
class TTreeViewProjection {
 public:
  // Sets up the tree canvas's projection for the chart bounds and takes its
  // centre; zoom and offsets are read from the view options.
  explicit TTreeViewProjection(TCustomKivPanel& Tree);
  // The same at another zoom (a zoom about to be stored).
  TTreeViewProjection(TCustomKivPanel& Tree, double ZoomPercent);

  TViewPoint ToScreen(TViewPoint Diagram) const;
  // Where the canvas puts a whole diagram point: the scaled distance from the
  // centre rounded (halves to even), then the centre and offsets added.
  TViewPoint ToScreenRounded(TViewPoint Diagram) const;
  // A zoom of 0 leaves the point unchanged, as the canvas does.
  TViewPoint ToDiagram(TViewPoint Screen) const;
  // The offsets that show the diagram point at the screen point when the
  // zoom is NewZoom percent, rounded as the offsets are stored.
  TViewPoint OffsetsShowing(TViewPoint Diagram, TViewPoint Screen, double NewZoom) const;

  // The projection's centre and the offsets it applies (whole pixels).
  double XCenter() const { return FXC; }
  double YCenter() const { return FYC; }
  double HorizOffset() const { return FHO; }
  double VertOffset() const { return FVO; }

 private:
  double FXC = 0, FYC = 0;
  double FHO = 0, FVO = 0;
  double FZoom = 1;
};

}  // namespace kiv
