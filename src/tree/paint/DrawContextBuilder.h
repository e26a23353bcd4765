#pragma once
// Builds the draw context of one paint of a tree from the tree's settings.
#include "kiv/tree/draw/TreeDrawContext.h"

namespace kiv {

class ITreeHost;
class TTreeDetail;

// What every element needs to draw in this paint of Tree, at Detail (full
// detail outside a paint).
TTreeDrawContext BuildDrawContext(ITreeHost& Tree, const TTreeDetail& Detail);

}  // namespace kiv
