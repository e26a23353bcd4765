#pragma once
// The values the tree's view keeps besides its view options: the home view
// and the direction of a touch pan.
namespace kiv {

/// The home view: zoom in percent and view offsets.
struct TTreeZoomDefault {
  int ZoomPercent = 100;
  int HorizOffset = 0;
  int VertOffset = 0;
};

// The direction a touch pan moves the view in, decided by its first move.
enum TPanDirection { pdUndecided, pdHorizontal, pdVertical, pdArbitrary };

}  // namespace kiv
