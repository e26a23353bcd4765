// The tree view's exact mapping between diagram points and control pixels.
#include "tree/base/ViewProjection.h"

#include <cmath>

#include "kiv/canvas/contract/Canvas3D.h"
#include "kiv/canvas/contract/View3DOptions.h"
#include "kiv/panel/control/KivPanel.h"

namespace kiv {

TTreeViewProjection::TTreeViewProjection(TCustomKivPanel& Tree)
    : TTreeViewProjection(Tree, Tree.View3DOptions().ZoomFloat()) {}

TTreeViewProjection::TTreeViewProjection(TCustomKivPanel& Tree, double ZoomPercent) {
  TCanvas3D& Canvas = Tree.Canvas();
  // The canvas projection is set up at 100 and over the chart bounds before its centre is read, so
  // the centre matches the current bounds.
  Canvas.Projection(100, Tree.ChartBounds(), Tree.ChartBounds());
  const TView3DOptions& View = Tree.View3DOptions();
  FXC = Canvas.XCenter();
  FYC = Canvas.YCenter();
  // The canvas shifts by the offsets rounded to whole pixels.
  FHO = View.HorizOffset();
  FVO = View.VertOffset();
  // Converts a percentage to a factor: 150 becomes 1.5.
  FZoom = ZoomPercent * 0.01;
}

// The point is scaled about the centre and then shifted by the offsets. Example: XC 200, zoom 2,
// HO 10 and diagram X 250 give (250-200)*2+200+10 = 310.
TViewPoint TTreeViewProjection::ToScreen(TViewPoint Diagram) const {
  return {(Diagram.X - FXC) * FZoom + FXC + FHO, (Diagram.Y - FYC) * FZoom + FYC + FVO};
}

TViewPoint TTreeViewProjection::ToScreenRounded(TViewPoint Diagram) const {
  return {std::nearbyint((Diagram.X - FXC) * FZoom) + FXC + FHO,
          std::nearbyint((Diagram.Y - FYC) * FZoom) + FYC + FVO};
}

// This is the inverse of ToScreen: (310-200-10)/2+200 gives back 250.
TViewPoint TTreeViewProjection::ToDiagram(TViewPoint Screen) const {
  if (FZoom == 0) return Screen;
  return {(Screen.X - FXC - FHO) / FZoom + FXC, (Screen.Y - FYC - FVO) / FZoom + FYC};
}

// Solves Screen = (D-XC)*Z+XC+O for O. Example: screen 310, XC 200, D 250 and a new zoom of 300
// give 310-200-3*(50) = -40.
TViewPoint TTreeViewProjection::OffsetsShowing(TViewPoint Diagram, TViewPoint Screen, double NewZoom) const {
  const double Z = NewZoom * 0.01;
  return {std::nearbyint(Screen.X - FXC - Z * (Diagram.X - FXC)),
          std::nearbyint(Screen.Y - FYC - Z * (Diagram.Y - FYC))};
}

}  // namespace kiv
