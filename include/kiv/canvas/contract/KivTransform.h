#pragma once
// TKivTransform: an optional scale, rotation and translation applied to a whole
// drawing pass, e.g. to render a drawing into a bitmap of another size.
#include "kiv/platform/KivTypes.h"

namespace kiv {

// A new transform is all zero, Scale included: its creator sets the scale.
// The canvas reads Enabled, Origin, Translate, Rotate and the x and y of Scale;
// Clip and Bounds are kept for the caller.
struct TKivTransform {
  bool Enabled = false;
  TPoint3D Origin;
  TPoint3D Translate;
  float Rotate = 0;  // degrees
  TPoint3D Scale;
  bool Clip = false;
  TRectF Bounds;
};

}  // namespace kiv
