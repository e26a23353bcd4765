#pragma once
// The parts of a node shape that few nodes of a large diagram have (own
// border, fill, gradient, shadow, picture, several parents),
// kept together behind one pointer that stays empty until one is needed.
#include <memory>

#include "kiv/canvas/attributes/KivGradient.h"
#include "kiv/canvas/attributes/KivPen.h"
#include "kiv/canvas/attributes/KivShadow.h"
#include "kiv/tree/base/TreeTypes.h"
#include "kiv/tree/node/ShapeAutoPosition.h"
#include "kiv/tree/node/TreeLists.h"
#include "kiv/tree/node/TreeShapeBrush.h"
#include "kiv/tree/picture/TreePicture.h"

namespace kiv {

/// The rarely used parts of a node shape.
struct TNodeShapeExtras {
  std::unique_ptr<TTreeShapeAutoPosition> AutoPosition;
  std::unique_ptr<TKivPen> Border;
  std::unique_ptr<TTreeShapeBrush> Brush;
  std::unique_ptr<TKivGradient> Gradient;
  std::unique_ptr<TTreePicture> Image;
  std::unique_ptr<TKivShadow> Shadow;
  std::unique_ptr<TNodeShapeList> Parents;
  int ImageListIndex = -1;
  int ImageWidth = 0;
  int ImageHeight = 0;
  int RoundSize = 3;
};

}  // namespace kiv
