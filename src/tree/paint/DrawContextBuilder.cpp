// Gathers what every element needs to draw in one paint of a tree.
#include "tree/paint/DrawContextBuilder.h"

#include "kiv/canvas/contract/View3DOptions.h"
#include "kiv/panel/control/KivPanelExtended.h"
#include "kiv/tree/base/TreeHost.h"
#include "kiv/tree/format/TreeHotTrack.h"
#include "kiv/tree/node/TreeLists.h"
#include "kiv/tree/node/TreeSelection.h"
#include "kiv/tree/node/TreeShapeBrush.h"

namespace kiv {

// In design mode the context returns before the selection and hot-track fields are set, so they
// keep their defaults.
TTreeDrawContext BuildDrawContext(ITreeHost& Tree, const TTreeDetail& Detail) {
  TCustomKivPanelExtended& Panel = Tree.Panel();
  TTreeDrawContext Context{.Tree = Tree,
                           .Canvas = Panel.Canvas(),
                           .Detail = Detail,
                           .View = Tree.VisibleBounds(),
                           .Zoom = double(Panel.View3DOptions().Zoom()),
                           .ShowImages = Tree.ShowImages(),
                           .ShowText = Tree.ShowText(),
                           .ShowShapes = Tree.Shapes().Visible(),
                           .Printing = Panel.Printing(),
                           .Designing = Tree.Designing(),
                           .DefaultBorder = Tree.DefaultBorder(),
                           .DefaultBrush = Tree.DefaultBrush(),
                           .DefaultFont = Tree.DefaultFont()};
  if (Context.Designing) return Context;
  TSelectedShapeList& Selection = Tree.Selected();
  // A selection colour of zero turns the selected fill off. The fill colour follows whether the
  // selection has focus.
  Context.FillSelected = Selection.Color() != 0;
  Context.SelectedColor = Selection.Focused() ? Selection.Color() : Selection.ColorUnFocused();
  Context.SelectedTextColor = Selection.TextColor();
  // Only the focused Border's visibility decides whether any selection border is drawn. Printing
  // never gets one.
  if (!Context.Printing && Selection.Border().Visible())
    Context.SelectedBorder = Selection.Focused() ? static_cast<const TKivPen*>(&Selection.Border())
                                                 : static_cast<const TKivPen*>(&Selection.BorderUnFocused());
  // The hot-track pointer is set only while hot tracking is active, and it stays null otherwise.
  if (Tree.HotTrack().Active()) Context.HotTrack = &Tree.HotTrack();
  return Context;
}

}  // namespace kiv
