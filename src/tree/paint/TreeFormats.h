#pragma once
// Formats a tree owns and its elements read: the expand/collapse boxes, hot
// tracking, the page and the grid.
#include "kiv/tree/paint/TreeCrossBox.h"
#include "kiv/tree/paint/TreeGrid.h"
#include "kiv/tree/paint/TreeHotTrack.h"
#include "kiv/tree/paint/TreePage.h"
