#pragma once
// What every element needs to draw in one paint of a tree, gathered once per
// paint (BuildDrawContext, in the paint layer) so that a shape does not reach
// back into the tree for it: canvas, visible area, level of detail, selection
// and hot-track looks and the tree's default formats.
#include "kiv/platform/KivTypes.h"

namespace kiv {

class TCanvas3D;
class ITreeHost;
class TKivBrush;
class TKivFont;
class TKivPen;
class TTreeDetail;
class TTreeHotTrack;

/// What every element needs to draw in one paint of a tree.
struct TTreeDrawContext {
  ITreeHost& Tree;
  TCanvas3D& Canvas;
  const TTreeDetail& Detail;
  // The visible area in canvas coordinates.
  TRectF View;
  // The view's zoom in percent, which the canvas applies to fonts.
  double Zoom;

  bool ShowImages;
  bool ShowText;
  bool ShowShapes;
  bool Printing;
  bool Designing;

  // Formats of elements without their own.
  const TKivPen& DefaultBorder;
  const TKivBrush& DefaultBrush;
  const TKivFont& DefaultFont;

  // Whether selected shapes are filled, in which colour (the focus already
  // taken into account), their text colour (0: their own) and their frame
  // (none when hidden). Design mode shows handles instead of these.
  bool FillSelected = false;
  TAlphaColor SelectedColor = 0;
  TAlphaColor SelectedTextColor = 0;
  const TKivPen* SelectedBorder = nullptr;
  // The hot-track look of the shape under the mouse; none when inactive.
  TTreeHotTrack* HotTrack = nullptr;
};

}  // namespace kiv
