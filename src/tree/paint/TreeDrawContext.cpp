/*
 * Reads a tree's paint settings once into a context: the view, zoom, what is shown, the default
 * formats and, outside design mode, the selection and hot-tracking look.
 */
#include "kiv/tree/paint/TreeDrawContext.h"

#include "kiv/canvas/contract/View3DOptions.h"
#include "kiv/tree/Tree.h"
#include "kiv/tree/node/TreeShapeBrush.h"

namespace kiv {

TTreeDrawContext::TTreeDrawContext(TCustomTree& ATree, const TTreeDetail& ADetail)
    : Tree(ATree),
      Canvas(ATree.Canvas()),
      Detail(ADetail),
      View(ATree.VisibleBounds()),
      Zoom(ATree.View3DOptions().Zoom()),
      ShowImages(ATree.ShowImages()),
      ShowText(ATree.ShowText()),
      ShowShapes(ATree.Shapes().Visible()),
      Printing(ATree.Printing()),
      Designing(ATree.Designing()),
      DefaultBorder(ATree.GlobalFormat().Border()),
      DefaultBrush(ATree.GlobalFormat().Brush()),
      DefaultFont(ATree.GlobalFormat().Font()) {
  // In design mode the selection and hot-tracking fields keep their defaults.
  if (Designing) return;
  TSelectedShapeList& Selection = ATree.Selected();
  // A selection colour of 0 means selected shapes are not filled.
  FillSelected = Selection.Color() != 0;
  SelectedColor = Selection.Focused() ? Selection.Color() : Selection.ColorUnFocused();
  SelectedTextColor = Selection.TextColor();
  // When printing, SelectedBorder stays unset. Otherwise focus decides between the focused and the
  // unfocused pen.
  if (!Printing && Selection.Border().Visible())
    SelectedBorder = Selection.Focused() ? static_cast<const TKivPen*>(&Selection.Border())
                                         : static_cast<const TKivPen*>(&Selection.BorderUnFocused());
  // HotTrack is set only while tracking is active.
  if (ATree.HotTrack().Active()) HotTrack = &ATree.HotTrack();
}

}  // namespace kiv
